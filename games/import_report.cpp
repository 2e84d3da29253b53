#include "games/import_report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <vector>

#include "games/word_list.h"

namespace glyphmaze::games {

namespace {

// How each reason is told, in this order: "%" stands for the count of games.
struct SkipText {
  Skip why;
  std::string_view text;
  bool names;  // whether the names follow
};

constexpr SkipText kSkipTexts[] = {
    {Skip::AlreadyListed, "Skipped % already listed", true},
    {Skip::ListMark, "Skipped the entry \"games\" of its list: it ends the list for the designer and is no game",
     false},
    {Skip::FilesOwnSection, "Skipped % named like a section of the file itself", true},
    {Skip::UnkeepableCharacter, "Skipped % whose name or words hold a character the library file cannot keep", true},
    {Skip::Blank, "Skipped % with a blank name", false},
    {Skip::TooLong, "Skipped % with a name longer than the 31 characters the library file gives back", true},
    {Skip::ListFull, "Not added, the games list is full", true},
};

std::string Games(std::size_t count) { return std::to_string(count) + (count == 1 ? " game" : " games"); }

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text.append(text.empty() ? "" : ", ").append(Printable(name));
  return text;
}

// The length of the printable UTF-8 character that text begins with; 0 for a
// control character or for bytes that are no well-formed character.
std::size_t PrintableLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  std::uint32_t code = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3FU);
  }
  constexpr std::array<std::uint32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are overlong
  const bool control = code < 0xA0;  // C1, which a terminal may take as an escape
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLeast[length] || control || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view text) {
  // Printable ASCII shows as it is.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) return std::string(text);
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = PrintableLength(text);
    if (length == 0) {
      std::array<char, 5> escaped;
      std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned char>(text[0]));
      shown.append(escaped.data());
      length = 1;
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

std::vector<std::string> ImportedLines(const ImportResult& result, std::string_view library) {
  std::string added;
  for (std::size_t i = 0; i < result.added.size(); ++i) {
    added.append(i == 0 ? ": " : ", ").append(Printable(result.added[i]));
    if (i < result.wordCounts.size()) added.append(" (" + CountOfWords(result.wordCounts[i]) + ")");
  }
  std::vector<std::string> lines{"Added " + Games(result.added.size()) + " to " + std::string(library) + added + "."};
  for (const SkipText& skip : kSkipTexts) {
    const std::vector<std::string> names = result.Skipped(skip.why);
    if (names.empty()) continue;
    std::string line(skip.text);
    const std::size_t count = line.find('%');
    if (count != std::string::npos) line.replace(count, 1, Games(names.size()));
    lines.push_back(line + (skip.names ? ": " + Joined(names) : "") + ".");
  }
  for (const ChangedWord& word : result.changed) {
    std::string what = "\"";
    what.append(Printable(word.word)).append("\" of ").append(Printable(word.game));
    lines.push_back(word.stored.empty() ? "Left out: " + what + ": " + word.why + "."
                                        : "Stored " + what + " as " + word.stored + ".");
  }
  return lines;
}

void PrintImported(const ImportResult& result, std::string_view library, std::ostream& out) {
  for (const std::string& line : ImportedLines(result, library)) out << line << "\n";
}

}  // namespace glyphmaze::games
