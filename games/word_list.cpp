#include "games/word_list.h"

#include <algorithm>
#include <unordered_set>

#include "storage/library.h"
#include "text/letters.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze::games {

namespace {

using storage::kMaxWords;
using storage::SameName;
using text::Message;
using text::Msg;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\f\v";

std::string_view Trimmed(std::string_view text, std::string_view blanks = kBlanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// Text holds a NUL, or control characters other than line ends, tabs and
// form feeds make more than one in twenty of its bytes.
bool LooksBinary(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) return true;
  const auto controls = std::count_if(bytes.begin(), bytes.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && std::string_view("\t\n\r\f\v").find(c) == std::string_view::npos) || u == 0x7F;
  });
  return static_cast<std::size_t>(controls) * 20 > bytes.size();
}

std::optional<std::string> WhyNotAList(std::string_view bytes, std::size_t maxSize) {
  if (bytes.size() > maxSize) return Message(Msg::WordListTooLarge, {std::to_string(maxSize)});
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return Message(Msg::WordListUtf16);
  if (LooksBinary(bytes)) return Message(Msg::NotATextFile);
  return std::nullopt;
}

// Whether the text holds a well-formed character of more than one byte.
bool HoldsUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) continue;
    const text::Decoded decoded = text::DecodeAt(bytes, at);
    if (!decoded.stray) return true;
  }
  return false;
}

// How the text's lines are read: all as they are (UTF-8), all as
// Windows-1252 (a file with no UTF-8 character of more than one byte), or
// each line by itself, where a line that is not UTF-8 is read as
// Windows-1252 and told.
enum class Encoding { Utf8, Windows1252, ByLine };

Encoding EncodingOf(std::string_view bytes) {
  if (text::IsWellFormed(bytes)) return Encoding::Utf8;
  return HoldsUtf8(bytes) ? Encoding::ByLine : Encoding::Windows1252;
}

// Calls take(line) for each line of text, without its line end, while it gives true.
template <typename Take>
void EachLine(std::string_view text, Take take) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (!take(text.substr(0, end)) || end == std::string_view::npos) return;
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
}

// The name of "# Title: NAME" ("#title:NAME" too); nothing for another line.
std::optional<std::string_view> TitleOf(std::string_view line) {
  line = Trimmed(line);
  if (!line.starts_with('#')) return std::nullopt;
  line = Trimmed(line.substr(1));
  if (line.size() < 5 || !SameName(line.substr(0, 5), "title")) return std::nullopt;
  line = Trimmed(line.substr(5));
  if (!line.starts_with(':')) return std::nullopt;
  return Trimmed(line.substr(1));
}

// The file's name without its folders and its extension.
std::string_view Stem(std::string_view fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const std::size_t dot = fileName.find_last_of('.');
  return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// In capitals, control characters and runs of blanks made one blank, at
// most length characters.
std::string GameName(std::string_view raw, std::size_t length) {
  // Most names are printable ASCII with single blanks between words already.
  const auto printable = [](char c) { return c > ' ' && c < 0x7F; };
  if (!raw.empty() && raw.size() <= length && printable(raw.front()) && printable(raw.back()) &&
      raw.find("  ") == std::string_view::npos &&
      std::all_of(raw.begin(), raw.end(), [&](char c) { return c == ' ' || printable(c); })) {
    std::string capitals(raw);
    for (char& c : capitals) c = static_cast<char>(text::Capital(static_cast<unsigned char>(c)));
    return capitals;
  }
  std::u32string name;
  for (const char32_t c : text::Characters(raw)) {
    const bool blank = IsControl(c) || c == U' ' || c == 0xA0;
    if (blank && (name.empty() || name.back() == U' ')) continue;
    name += blank ? U' ' : text::Capital(c);
  }
  if (name.size() > length) name.resize(length);
  while (!name.empty() && name.back() == U' ') name.pop_back();
  return text::Utf8(name);
}

}  // namespace

namespace {

// Whether folding piece dropped a character that is no letter (a hyphen, a
// blank, an apostrophe, a digit), rather than only changing case or accents.
bool DropsCharacters(std::string_view piece) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (std::all_of(piece.begin(), piece.end(), letter)) return false;
  for (const char32_t c : text::Characters(piece)) {
    if (c >= 0x300 && c <= 0x36F) continue;  // a combining accent, folded with its letter
    const text::FoldedWord folded = text::FoldWord(text::Utf8(c));
    if (folded.letters.empty() && folded.foreign.empty()) return true;
  }
  return false;
}

// The words of a list in order, and those left out, as the reading goes.
class Words {
 public:
  void Take(std::string_view raw, int line) {
    const std::string_view piece = Trimmed(raw, " \t\f\v\xC2\xA0");
    if (piece.empty()) return;
    const text::FoldedWord folded = text::FoldWord(piece);
    std::string letters = folded.letters;  // A to Z and a to z only
    for (char& c : letters) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    std::optional<LeftOutReason> reason;
    if (!folded.foreign.empty()) {
      reason = LeftOutReason::OtherAlphabet;
      letters = text::Utf8(folded.foreign);
    } else if (letters.empty()) {
      reason = LeftOutReason::NoLetters;
    } else if (letters.size() < kShortestListWord) {
      reason = LeftOutReason::TooShort;
    } else if (letters.size() > kLongestListWord) {
      reason = LeftOutReason::TooLong;
    } else if (!seen_.insert(letters).second) {
      reason = LeftOutReason::Duplicate;
    }
    if (reason && named_[static_cast<std::size_t>(*reason)]++ >= kNamedNotes) {
      ++more[static_cast<std::size_t>(*reason)];
    } else if (reason) {
      leftOut.push_back({text::WellFormed(piece), *reason, line, std::move(letters)});
    } else {
      if (DropsCharacters(piece)) Stored(piece, line, letters);
      kept.push_back(std::move(letters));
    }
  }

  std::vector<std::string> kept;
  std::vector<LeftOutWord> leftOut;
  std::array<std::size_t, kLeftOutReasons> more{};
  std::vector<StoredOtherwise> stored;
  std::size_t moreStored = 0;

 private:
  void Stored(std::string_view piece, int line, const std::string& letters) {
    if (stored.size() < kNamedNotes) {
      stored.push_back({text::WellFormed(piece), line, letters});
    } else {
      ++moreStored;
    }
  }

  std::unordered_set<std::string> seen_;
  std::array<std::size_t, kLeftOutReasons> named_{};
};

void TakeLine(Words& words, std::string_view line, int number) {
  while (true) {
    const std::size_t end = line.find_first_of(",;\t");
    words.Take(line.substr(0, end), number);
    if (end == std::string_view::npos) return;
    line.remove_prefix(end + 1);
  }
}

// As even as can be: the first games take one word more than the last.
std::vector<ListedGame> Split(const std::string& name, std::string_view raw, std::vector<std::string> words) {
  const std::size_t count = (words.size() + kMaxWords - 1) / kMaxWords;
  if (count <= 1) return words.empty() ? std::vector<ListedGame>{} : std::vector<ListedGame>{{name, std::move(words)}};
  const std::string numbered = GameName(raw, kLongestListName - 1 - std::to_string(count).size());
  std::vector<ListedGame> games;
  std::size_t from = 0;
  for (std::size_t g = 0; g < count; ++g) {
    const std::size_t size = words.size() / count + (g < words.size() % count ? 1 : 0);
    ListedGame game{numbered + " " + std::to_string(g + 1), {}};
    game.words.assign(words.begin() + static_cast<std::ptrdiff_t>(from),
                      words.begin() + static_cast<std::ptrdiff_t>(from + size));
    from += size;
    games.push_back(std::move(game));
  }
  return games;
}

}  // namespace

std::string StoredWord(std::string_view word) {
  // Most words are plain ASCII letters already: the fold would keep each one.
  const auto asciiLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (std::all_of(word.begin(), word.end(), asciiLetter)) {
    std::string stored(word);
    for (char& c : stored) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    return stored;
  }
  return text::Capitals(text::FoldWord(word).letters);
}

std::string StoredName(std::string_view name, std::size_t length) { return GameName(name, length); }

// The header is ASCII, which Windows-1252 text holds as it is: the bytes are
// looked at as they are.
bool IsLibraryText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  for (std::size_t at = bytes.find('['); at != std::string_view::npos; at = bytes.find('[', at + 1)) {
    const std::size_t before = bytes.find_last_of("\r\n", at);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    const std::size_t end = bytes.find_first_of("\r\n", at);
    const std::string_view line = bytes.substr(begin, end == std::string_view::npos ? end : end - begin);
    if (SameName(Trimmed(line), "[games]")) return true;
  }
  return false;
}

namespace {

// The lines of a list, read one by one into its words and its notes.
class ListReader {
 public:
  ListReader(WordList& list, std::string_view fileName) : rawName(Stem(fileName)), list_(list) {}

  // Whether the reading went to the end.
  bool Read(std::string_view bytes, const ImportProgress& progress) {
    const Encoding encoding = EncodingOf(bytes);
    const std::string whole = encoding == Encoding::Windows1252 ? text::FromWindows1252(bytes) : std::string();
    const std::string_view text = whole.empty() ? bytes : std::string_view(whole);
    const char* const start = text.data();
    bool going = true;
    EachLine(text, [&](std::string_view line) {
      if (++number_ % kLinesBetweenReports == 0) {
        progress.Report(static_cast<std::size_t>(line.data() - start), text.size());
        going = !progress.Cancelled();
      }
      if (encoding == Encoding::ByLine && !text::IsWellFormed(line)) line = OtherEncoding(line);
      Take(line);
      return going;
    });
    return going;
  }

  Words words;
  std::string_view rawName;  // the file's stem, or the title

 private:
  static constexpr int kLinesBetweenReports = 1 << 14;

  std::string_view OtherEncoding(std::string_view line) {
    decoded_ = text::FromWindows1252(line);
    if (list_.otherEncoding.size() < kNamedNotes) {
      list_.otherEncoding.push_back(number_);
    } else {
      ++list_.moreOtherEncoding;
    }
    return decoded_;
  }

  void Take(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty()) return;
    if (const auto titled = TitleOf(line); first_ && titled && !titled->empty()) rawName = title_ = *titled;
    first_ = false;
    if (!trimmed.starts_with('#')) TakeLine(words, line, number_);
  }

  WordList& list_;
  std::string decoded_;  // the line read as Windows-1252
  std::string title_;
  bool first_ = true;
  int number_ = 0;
};

}  // namespace

WordList ReadWordList(std::string_view bytes, std::string_view fileName, std::size_t maxSize,
                      const ImportProgress& progress) {
  WordList list;
  list.refusal = WhyNotAList(bytes, maxSize);
  if (list.refusal) return list;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  ListReader reader(list, fileName);
  if (!reader.Read(bytes, progress)) {
    WordList stopped;
    stopped.cancelled = true;
    return stopped;
  }
  Words& words = reader.words;
  if (words.kept.empty() && words.leftOut.empty()) {
    list.refusal = Message(Msg::WordListEmpty);
    return list;
  }
  std::string_view rawName = reader.rawName;
  list.name = StoredName(rawName);
  if (list.name.empty()) list.name = rawName = "WORD LIST";
  list.leftOut = std::move(words.leftOut);
  list.moreLeftOut = words.more;
  list.storedOtherwise = std::move(words.stored);
  list.moreStoredOtherwise = words.moreStored;
  list.games = Split(list.name, rawName, std::move(words.kept));
  return list;
}

namespace {

std::string ReasonText(const LeftOutWord& word) {
  switch (word.reason) {
    case LeftOutReason::OtherAlphabet: return Message(Msg::WordOtherAlphabet, {text::Printable(word.letters)});
    case LeftOutReason::NoLetters: return Message(Msg::WordNoLetters);
    case LeftOutReason::TooShort: return Message(Msg::WordTooShort, {std::to_string(kShortestListWord)});
    case LeftOutReason::TooLong: return Message(Msg::WordTooLong, {std::to_string(kLongestListWord)});
    case LeftOutReason::Duplicate: return Message(Msg::WordDuplicate, {word.letters});
  }
  return {};
}

}  // namespace

std::string GroupedNumber(std::size_t count) {
  const std::string digits = std::to_string(count);
  const std::string separator = Message(Msg::DigitGroupSeparator);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string Counted(std::size_t count, text::Msg one, text::Msg many) {
  return count == 1 ? Message(one) : Message(many, {GroupedNumber(count)});
}

std::string CountedWords(std::size_t count, text::Msg one, text::Msg many, std::string_view before,
                         std::string_view after) {
  if (count == 1) return Message(one, {before, after});
  return Message(many, {before, std::to_string(count), after});
}

std::vector<std::string> WordListNotes(const WordList& list) {
  std::vector<std::string> lines;
  std::size_t kept = 0;
  for (const ListedGame& game : list.games) kept += game.words.size();
  if (list.games.size() > 1) {
    lines.push_back(Message(Msg::ListSplitIntoGames,
                            {std::to_string(kept), std::to_string(kMaxWords), std::to_string(list.games.size())}));
  }
  for (const int line : list.otherEncoding) lines.push_back(Message(Msg::ListLineWindows1252, {std::to_string(line)}));
  if (list.moreOtherEncoding > 0) {
    lines.push_back(Counted(list.moreOtherEncoding, Msg::MoreLinesWindows1252One, Msg::MoreLinesWindows1252Many));
  }
  // The words in the list's order; those a reason has past the named ones
  // are counted after the last named word of that reason.
  std::array<std::size_t, kLeftOutReasons> last{};
  for (std::size_t i = 0; i < list.leftOut.size(); ++i) last[static_cast<std::size_t>(list.leftOut[i].reason)] = i;
  for (std::size_t i = 0; i < list.leftOut.size(); ++i) {
    const LeftOutWord& word = list.leftOut[i];
    lines.push_back(
        Message(Msg::ListWordLeftOut, {text::Printable(word.text), std::to_string(word.line), ReasonText(word)}));
    const auto reason = static_cast<std::size_t>(word.reason);
    if (last[reason] == i && list.moreLeftOut[reason] > 0) {
      lines.push_back(Counted(list.moreLeftOut[reason], Msg::MoreLeftOutOne, Msg::MoreLeftOutMany));
    }
  }
  for (const StoredOtherwise& word : list.storedOtherwise) {
    lines.push_back(Message(Msg::ListWordStored, {text::Printable(word.text), std::to_string(word.line), word.stored}));
  }
  if (list.moreStoredOtherwise > 0) {
    lines.push_back(Counted(list.moreStoredOtherwise, Msg::MoreStoredOne, Msg::MoreStoredMany));
  }
  return lines;
}

std::vector<std::string> WordListReport(const WordList& list) {
  std::vector<std::string> lines;
  for (const ListedGame& game : list.games) {
    lines.push_back(
        CountedWords(game.words.size(), Msg::ListGameOneWord, Msg::ListGameManyWords, text::Printable(game.name)));
  }
  const std::vector<std::string> notes = WordListNotes(list);
  lines.insert(lines.end(), notes.begin(), notes.end());
  return lines;
}

}  // namespace glyphmaze::games
