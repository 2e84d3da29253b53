#include "engine/word_set.h"

#include <algorithm>
#include <array>

#include "engine/word_placement.h"
#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::engine {

namespace {

constexpr int kCellCount = kBoardSize * kBoardSize;
constexpr std::size_t kMostFolded = 4;  // letters a cell's character folds to

// The letters each cell is compared by, cell (row, col) at row * size + col.
struct CellLetters {
  std::array<std::array<char32_t, kMostFolded>, kCellCount> letters{};
  std::array<std::uint8_t, kCellCount> count{};
};

CellLetters LettersOf(const Board& board, WordSet::Compare compare) {
  CellLetters cells;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      const auto at = static_cast<std::size_t>(row * kBoardSize + col);
      const char32_t c = board.Read(row, col);
      if (c == 0) continue;
      if (compare == WordSet::Compare::Exact) {
        cells.letters[at][0] = c;
        cells.count[at] = 1;
        continue;
      }
      const std::string_view folded = text::FoldLatin(c);
      if (folded.size() > kMostFolded) continue;
      for (std::size_t i = 0; i < folded.size(); ++i) {
        cells.letters[at][i] = static_cast<char32_t>(text::Capital(static_cast<unsigned char>(folded[i])));
      }
      cells.count[at] = static_cast<std::uint8_t>(folded.size());
    }
  }
  return cells;
}

}  // namespace

WordSet::WordSet(Compare compare) : compare_(compare), nodes_(1) {}

int WordSet::Child(int node, char32_t letter) const {
  for (const auto& [c, child] : nodes_[static_cast<std::size_t>(node)].next) {
    if (c == letter) return child;
  }
  return -1;
}

void WordSet::Add(std::u32string_view word, int id) {
  if (word.empty()) return;
  int node = 0;
  for (const char32_t letter : word) {
    int child = Child(node, letter);
    if (child < 0) {
      child = static_cast<int>(nodes_.size());
      nodes_[static_cast<std::size_t>(node)].next.emplace_back(letter, child);
      nodes_.emplace_back();
    }
    node = child;
  }
  if (nodes_[static_cast<std::size_t>(node)].end < 0) nodes_[static_cast<std::size_t>(node)].end = id;
}

std::vector<Reading> WordSet::ReadingsOn(const Board& board) const {
  std::vector<Reading> readings;
  if (Empty()) return readings;
  const CellLetters cells = LettersOf(board, compare_);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) {
      for (int direction = 0; direction < static_cast<int>(kDirections.size()); ++direction) {
        const Direction d = kDirections[static_cast<std::size_t>(direction)];
        int node = 0;
        for (int r = row, c = col, covered = 1; node >= 0 && r >= 0 && r < kBoardSize && c >= 0 && c < kBoardSize;
             r += d.rowStep, c += d.colStep, ++covered) {
          const auto at = static_cast<std::size_t>(r * kBoardSize + c);
          if (cells.count[at] == 0) break;
          for (std::size_t i = 0; i < cells.count[at] && node >= 0; ++i) node = Child(node, cells.letters[at][i]);
          if (node < 0) break;
          const int end = nodes_[static_cast<std::size_t>(node)].end;
          if (end >= 0 && (covered > 1 || direction == 0)) readings.push_back({end, row, col, direction, covered});
        }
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
