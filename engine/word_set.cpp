#include "engine/word_set.h"

#include <algorithm>
#include <array>

#include "engine/word_placement.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

// Codes of the board's cells with a border of two cells of kNone, so that
// three cells in a row from any cell can be read without a test.
constexpr int kBorder = 2;
constexpr int kSide = kBoardSize + 2 * kBorder;
using Codes = std::array<std::uint8_t, kSide * kSide>;

int CodeOf(char32_t c, int other, int none) {
  if (c == 0) return none;
  return c >= U'A' && c <= U'Z' ? static_cast<int>(c - U'A') : other;
}

}  // namespace

WordSet::WordSet(Compare compare) : compare_(compare), nodes_(2) {}

int WordSet::Child(int node, char32_t letter) const {
  const Node& at = nodes_[static_cast<std::size_t>(node)];
  if (letter >= U'A' && letter <= U'Z') return at.capitals[letter - U'A'];
  for (const auto& [c, child] : at.others) {
    if (c == letter) return child;
  }
  return -1;
}

// The node reached from node by a cell's character, compared as the set
// compares; -1 when none.
int WordSet::Walk(int node, char32_t c, bool backwards) const {
  if (compare_ == Compare::Exact || (c >= U'A' && c <= U'Z')) return Child(node, c);
  const std::string_view folded = text::FoldLatin(c);
  if (folded.empty()) return -1;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const char letter = folded[backwards ? folded.size() - 1 - i : i];
    node = Child(node, text::Capital(static_cast<unsigned char>(letter)));
    if (node < 0) return -1;
  }
  return node;
}

void WordSet::Insert(std::u32string_view letters, int id, bool backwards) {
  int node = backwards ? 1 : 0;
  for (const char32_t letter : letters) {
    int child = Child(node, letter);
    if (child < 0) {
      child = static_cast<int>(nodes_.size());
      Node& parent = nodes_[static_cast<std::size_t>(node)];
      if (letter >= U'A' && letter <= U'Z') {
        parent.capitals[letter - U'A'] = child;
      } else {
        parent.others.emplace_back(letter, child);
      }
      nodes_.emplace_back();
    }
    node = child;
  }
  if (nodes_[static_cast<std::size_t>(node)].end < 0) nodes_[static_cast<std::size_t>(node)].end = id;
  if (letters.size() < 3) {
    shortWords_ = true;
    return;
  }
  // A word that starts with another character can only be read from cells
  // that hold one, and every walk over such a cell is made.
  std::size_t start = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const int code = CodeOf(letters[i], kOther, kNone);
    if (code >= kOther) return;
    start = (start << kCodeBits) | static_cast<std::size_t>(code);
  }
  starts_->ways[backwards ? 1 : 0].set(start);
  starts_->either.set(start);
}

void WordSet::Add(std::u32string_view word, int id) {
  if (word.empty()) return;
  Insert(word, id, false);
  const std::u32string backwards(word.rbegin(), word.rend());
  Insert(backwards, id, true);
}

// Walks in direction, the first of a pair of opposite ones; a word found
// backwards is a reading from the walk's last cell the other way.
void WordSet::WalkFrom(const Board& board, int row, int col, int direction, bool backwards,
                       std::vector<Reading>& readings) const {
  const Direction d = kDirections[static_cast<std::size_t>(direction)];
  int node = backwards ? 1 : 0;
  for (int r = row, c = col, covered = 1; r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
       r += d.rowStep, c += d.colStep, ++covered) {
    node = Walk(node, board.Read(r, c), backwards);
    if (node < 0) return;
    const int end = nodes_[static_cast<std::size_t>(node)].end;
    if (end < 0) continue;
    // A word of one cell is told once, forwards from the first direction.
    if (!backwards && (covered > 1 || direction == 0)) readings.push_back({end, row, col, direction, covered});
    if (backwards && covered > 1) readings.push_back({end, r, c, direction + 1, covered});
  }
}

std::vector<Reading> WordSet::ReadingsOn(const Board& board) const {
  const WordSet* const sets[] = {this};
  return std::move(ReadingsOn(board, sets).front());
}

namespace {

// The codes of the board's cells, within their border.
Codes CodesOf(const Board& board, int other, int none) {
  Codes codes;
  codes.fill(static_cast<std::uint8_t>(none));
  const GridPicture& cells = board.Snapshot();
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      codes[static_cast<std::size_t>((row + kBorder) * kSide + col + kBorder)] =
          static_cast<std::uint8_t>(CodeOf(cells.At(row, col).letter, other, none));
    }
  }
  return codes;
}

}  // namespace

const WordSet::Starts& WordSet::WithOther() {
  static const Starts with = [] {
    Starts made;
    for (std::size_t start = 0; start < made.size(); ++start) {
      for (int shift = 0; shift < 3 * kCodeBits; shift += kCodeBits) {
        if (((start >> shift) & ((1u << kCodeBits) - 1)) == kOther) made.set(start);
      }
    }
    return made;
  }();
  return with;
}

namespace {

// For each direction, the cells from which a walk in it crosses a cell of
// through: the cells behind each of them on its line.
std::array<CellSet, kDirections.size()> WalksOver(const CellSet& through) {
  std::array<CellSet, kDirections.size()> starts;
  for (std::size_t cell = 0; cell < through.size(); ++cell) {
    if (!through.test(cell)) continue;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
      const Direction d = kDirections[i];
      for (int r = static_cast<int>(cell) / kBoardSize, c = static_cast<int>(cell) % kBoardSize;
           r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize; r -= d.rowStep, c -= d.colStep) {
        starts[i].set(static_cast<std::size_t>(r * kBoardSize + c));
      }
    }
  }
  return starts;
}

}  // namespace

std::vector<std::vector<Reading>> WordSet::ReadingsOn(const Board& board, std::span<const WordSet* const> sets,
                                                      const CellSet* through) {
  std::vector<std::vector<Reading>> readings(sets.size());
  const Codes codes = CodesOf(board, kOther, kNone);
  const bool shortWords = std::any_of(sets.begin(), sets.end(), [](const WordSet* set) { return set->shortWords_; });
  const Starts& withOther = WithOther();
  // The walks from a cell in a direction, three the codes of its first
  // three cells as one number.
  const auto walk = [&](int row, int col, int direction, std::size_t three) {
    const bool walkAll = shortWords || withOther[three];
    for (std::size_t i = 0; i < sets.size(); ++i) {
      for (const bool backwards : {false, true}) {
        if (walkAll || sets[i]->StartsWith(three, backwards)) {
          sets[i]->WalkFrom(board, row, col, direction, backwards, readings[i]);
        }
      }
    }
  };
  // Directions come in pairs, the second the opposite of the first.
  if (through != nullptr) {
    const auto starts = WalksOver(*through);
    for (int direction = 0; direction < static_cast<int>(kDirections.size()); direction += 2) {
      const Direction d = kDirections[static_cast<std::size_t>(direction)];
      const auto step = static_cast<std::size_t>(d.rowStep * kSide + d.colStep);
      for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
        if (!starts[static_cast<std::size_t>(direction)].test(static_cast<std::size_t>(cell))) continue;
        const auto at = static_cast<std::size_t>((cell / kBoardSize + kBorder) * kSide + cell % kBoardSize + kBorder);
        walk(cell / kBoardSize, cell % kBoardSize, direction,
             (std::size_t{codes[at]} << (2 * kCodeBits)) | (std::size_t{codes[at + step]} << kCodeBits) |
                 codes[at + 2 * step]);
      }
    }
    return readings;
  }
  Starts any = withOther;
  for (const WordSet* set : sets) any |= set->starts_->either;
  const Starts& walked = any;
  for (int direction = 0; direction < static_cast<int>(kDirections.size()); direction += 2) {
    const Direction d = kDirections[static_cast<std::size_t>(direction)];
    const auto step = static_cast<std::size_t>(d.rowStep * kSide + d.colStep);
    // The codes of the three cells from each cell, worked out a row at once.
    std::array<std::uint16_t, kSide * kSide> start{};
    for (std::size_t row = kBorder; row < kBorder + kBoardSize; ++row) {
      for (std::size_t at = row * kSide + kBorder; at < row * kSide + kBorder + kBoardSize; ++at) {
        start[at] = static_cast<std::uint16_t>((codes[at] << (2 * kCodeBits)) | (codes[at + step] << kCodeBits) |
                                               codes[at + 2 * step]);
      }
    }
    for (int row = 0; row < kBoardSize; ++row) {
      for (int col = 0; col < kBoardSize; ++col) {
        const std::size_t three = start[static_cast<std::size_t>((row + kBorder) * kSide + col + kBorder)];
        if (shortWords || walked[three]) walk(row, col, direction, three);
      }
    }
  }
  return readings;
}

std::vector<std::string> BlockedWordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    line = line.substr(0, line.find('#'));
    std::string folded = text::FoldWord(line).letters;
    for (char& c : folded) c = static_cast<char>(text::Capital(static_cast<unsigned char>(c)));
    if (folded.size() >= 3) words.push_back(std::move(folded));
  }
  return words;
}

WordSet BlockedSet(std::span<const std::string> words) {
  WordSet set(WordSet::Compare::Folded);
  for (std::size_t i = 0; i < words.size(); ++i) set.Add(text::Characters(words[i]), static_cast<int>(i));
  return set;
}

const std::vector<std::string>& ShippedBlockedWords() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const std::string_view list : ShippedBlockedLists()) {
      for (std::string& word : BlockedWordsOf(list)) all.push_back(std::move(word));
    }
    return all;
  }();
  return words;
}

const WordSet& ShippedBlockedSet() {
  static const WordSet set = BlockedSet(ShippedBlockedWords());
  return set;
}

std::uint32_t BlockedFingerprint(std::span<const std::string> words) {
  std::vector<std::string> sorted(words.begin(), words.end());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::uint32_t hash = 2166136261u;
  for (const std::string& word : sorted) {
    for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    hash = (hash ^ '\n') * 16777619u;
  }
  return hash;
}

}  // namespace glyphmaze::engine
