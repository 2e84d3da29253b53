#include "games/import_report.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <vector>

#include "games/word_list.h"
#include "text/letters.h"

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
  std::string joined;
  for (const std::string& name : names) joined.append(joined.empty() ? "" : ", ").append(text::Printable(name));
  return joined;
}

}  // namespace

std::vector<std::string> ImportedLines(const ImportResult& result, std::string_view library) {
  std::string added;
  for (std::size_t i = 0; i < result.added.size(); ++i) {
    added.append(i == 0 ? ": " : ", ").append(text::Printable(result.added[i]));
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
    what.append(text::Printable(word.word)).append("\" of ").append(text::Printable(word.game));
    lines.push_back(word.stored.empty() ? "Left out: " + what + ": " + word.why + "."
                                        : "Stored " + what + " as " + word.stored + ".");
  }
  return lines;
}

}  // namespace glyphmaze::games
