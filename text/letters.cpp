/*
 * Maps characters to capitals and to base Latin letters, and builds on that the folding of words,
 * the comparison of names and the escaping of text for display. The functions on text decode it
 * with the UTF-8 functions first, so a stray byte is handled as a character, except in Printable,
 * which shows its value. The lookups are binary searches in constant tables that have to stay
 * sorted by their first member. SortKey serves both comparisons, which keeps ordering and equality
 * close to each other.
 */
#include "text/letters.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "text/utf8.h"

namespace glyphmaze::text {

namespace {

// A run of letters whose capitals all lie delta away. Only each step-th character from first
// belongs to it: with step 2 and delta -1, a run from U+0101 would map U+0101 to U+0100 and leave
// U+0102 alone.
struct CapitalRun {
  char32_t first;
  char32_t last;
  std::int32_t delta;
  std::uint32_t step;
};
struct CharacterRange {
  char32_t first;
  char32_t last;
};
struct LatinFold {
  char32_t letter;
  const char* base;
};

#include "text/letter_tables.inc"

// Accents written after their letter (a decomposed "é" is "e" and U+0301).
bool IsAccentMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsAsciiLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

char32_t Capital(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
  // Finds the first run that starts after c, so the run before it is the only one that can hold c.
  // This needs runs in ascending order that do not overlap.
  const auto run = std::upper_bound(std::begin(kCapitalRuns), std::end(kCapitalRuns), c,
                                    [](char32_t x, const CapitalRun& r) { return x < r.first; });
  if (run == std::begin(kCapitalRuns)) return c;
  const CapitalRun& r = *std::prev(run);
  if (c > r.last || (c - r.first) % r.step != 0) return c;
  // The sum is made in a signed type because delta may be negative.
  return static_cast<char32_t>(static_cast<std::int64_t>(c) + r.delta);
}

std::string Capitals(std::string_view text) {
  std::u32string characters = Characters(text);
  for (char32_t& c : characters) c = Capital(c);
  return Utf8(characters);
}

bool IsLetter(char32_t c) {
  if (c < 0x80) return IsAsciiLetter(c);
  const auto range = std::upper_bound(std::begin(kLetterRanges), std::end(kLetterRanges), c,
                                      [](char32_t x, const CharacterRange& r) { return x < r.first; });
  // The range before the one found is the only candidate, also when the search runs to the end of
  // the table.
  return range != std::begin(kLetterRanges) && c <= std::prev(range)->last;
}

std::string_view FoldLatin(char32_t c) {
  // The results are views into this literal or into the fold table, so they stay valid for the
  // whole run of the program.
  static constexpr const char* kAscii = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (c >= 'A' && c <= 'Z') return std::string_view(kAscii + (c - 'A'), 1);
  if (c >= 'a' && c <= 'z') return std::string_view(kAscii + 26 + (c - 'a'), 1);
  const auto fold = std::lower_bound(std::begin(kLatinFolds), std::end(kLatinFolds), c,
                                     [](const LatinFold& f, char32_t x) { return f.letter < x; });
  // lower_bound gives the nearest entry not below c, which may be another letter, hence the
  // equality test.
  if (fold == std::end(kLatinFolds) || fold->letter != c) return {};
  return fold->base;
}

FoldedWord FoldWord(std::string_view text) {
  FoldedWord folded;
  // Folding is tried first, so a letter lands in foreign only if it has no Latin base. Accent
  // marks are excluded by name, whatever the letter table says of them.
  for (const char32_t c : Characters(text)) {
    const std::string_view base = FoldLatin(c);
    if (!base.empty()) {
      folded.letters += base;
    } else if (!IsAccentMark(c) && IsLetter(c)) {
      folded.foreign += c;
    }
  }
  return folded;
}

namespace {

void AppendEscape(std::string& shown, unsigned value) {
  // Callers pass at most 0xFF, so an escape is four characters and the closing zero.
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\x%02X", value);
  shown += escape;
}

}  // namespace

std::string Printable(std::string_view text) {
  // Printable ASCII but the backslash shows as it is.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '\\'; })) {
    return std::string(text);
  }
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text, at);
    const char32_t c = decoded.character;
    // This test must come first: a stray byte also carries a readable character, 0x80 for instance
    // the euro sign, and would otherwise be shown as that.
    if (decoded.stray) {
      AppendEscape(shown, static_cast<unsigned char>(text[at]));
    } else if (c == '\\') {
      shown += "\\\\";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
      AppendEscape(shown, static_cast<unsigned>(c));
    } else {
      shown += Utf8(c);
    }
    at = decoded.next;
  }
  return shown;
}

std::string Echoed(std::string_view text, std::size_t maxCharacters) {
  // The cut comes before the escaping, so no escape is split and a huge text is not escaped in
  // full. The result can exceed the limit: 40 tabs show as 80 characters.
  const std::string_view kept = FirstCharacters(text, maxCharacters);
  return Printable(kept) + (kept.size() < text.size() ? "…" : "");
}

namespace {

// Unlike FoldWord, this keeps every character that has no Latin base, so digits and blanks take
// part in the comparison. "É" gives "e" and "Æ" gives "ae".
std::u32string SortKey(std::string_view item) {
  std::u32string key;
  for (const char32_t c : Characters(item)) {
    const std::string_view base = FoldLatin(c);
    if (base.empty()) {
      key += c;
      continue;
    }
    for (const char letter : base) {
      key += static_cast<char32_t>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    }
  }
  return key;
}

}  // namespace

bool AlphabeticallyBefore(std::string_view a, std::string_view b) { return SortKey(a) < SortKey(b); }

bool SameLetters(std::string_view a, std::string_view b) {
  // The sort key folds Latin letters only; other alphabets' letters meet in
  // their capitals.
  const auto key = [](std::string_view name) {
    std::u32string folded = SortKey(name);
    // Lets "птицы" meet "ПТИЦЫ", which SortKey leaves apart.
    for (char32_t& c : folded) c = Capital(c);
    return folded;
  };
  return key(a) == key(b);
}

}  // namespace glyphmaze::text
