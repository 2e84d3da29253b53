#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace glyphmaze::engine {

// A set of the board's cells, cell (row, col) at row * kBoardSize + col.
using CellSet = std::bitset<kBoardSize * kBoardSize>;

// Where a word of a WordSet can be read: its first letter's cell, a code of
// kDirections (word_placement.h) and the number of cells it covers.
struct Reading {
  int id;  // the id the word was added with
  int row;
  int col;
  int direction;
  int cells;
};

// Words to look for on a board, kept as a tree of their letters, forwards
// and backwards, so that one walk from each cell in four directions finds
// them all in all eight at once.
class WordSet {
 public:
  // Exact compares a cell's character as the placement does; Folded its
  // letters folded to the capitals A to Z ("É" is "E", "Æ" is "AE"), a cell
  // of no Latin letter matching nothing.
  enum class Compare { Exact, Folded };
  explicit WordSet(Compare compare = Compare::Exact);

  // A word's characters; an empty word is not added. A word added twice
  // keeps its first id.
  void Add(std::u32string_view word, int id);
  // Room for words of this many characters in all, so that adding them
  // moves nothing.
  void Reserve(std::size_t characters) { nodes_.reserve(2 * characters + 2); }
  bool Empty() const { return nodes_.size() == 2; }

  // Every reading of every word, in any of the eight directions; a word of
  // one cell once, not once a direction.
  std::vector<Reading> ReadingsOn(const Board& board) const;
  // The readings of each of sets in one walk over the board: the i-th list
  // holds those of sets[i]. With through, only the readings over one of its
  // cells (and perhaps others that run on the same line).
  static std::vector<std::vector<Reading>> ReadingsOn(const Board& board, std::span<const WordSet* const> sets,
                                                      const CellSet* through = nullptr);
  // Whether the three codes of start call for the walk forwards (or
  // backwards, from the root of the words written backwards).
  bool StartsWith(std::size_t start, bool backwards) const { return starts_->ways[backwards ? 1 : 0][start]; }

 private:
  // A letter's code among three cells' codes: 0 to 25 "A" to "Z", kOther
  // any other character, kNone an empty cell or none.
  static constexpr int kOther = 26;
  static constexpr int kNone = 27;
  static constexpr int kCodeBits = 5;
  struct Node {
    std::array<int, 26> capitals;  // the child of each of "A" to "Z", or -1
    std::vector<std::pair<char32_t, int>> others;
    int end = -1;  // the id of the word that ends here
    Node() { capitals.fill(-1); }
  };
  int Child(int node, char32_t letter) const;
  // Node 0 is the root of the words, node 1 of the words written backwards.
  int Walk(int node, char32_t c, bool backwards) const;
  void Insert(std::u32string_view letters, int id, bool backwards);
  void WalkFrom(const Board& board, int row, int col, int direction, bool backwards,
                std::vector<Reading>& readings) const;
  Compare compare_;
  std::vector<Node> nodes_;
  // The first three letters of the words of three letters and more, each
  // "A" to "Z", as one number of three codes, forwards and backwards: most
  // walks stop at this test.
  using Starts = std::bitset<std::size_t{1} << (3 * kCodeBits)>;
  struct StartSets {
    std::array<Starts, 2> ways;  // forwards, backwards
    Starts either;               // ways[0] | ways[1]
  };
  // On the heap, so that a set moves without copying them.
  std::unique_ptr<StartSets> starts_ = std::make_unique<StartSets>();
  // The three codes of which one is kOther: every walk from them is made.
  static const Starts& WithOther();
  bool shortWords_ = false;  // a word of fewer than three characters: every walk is made
};

// The words of text, one a line: blanks around a word and lines that are
// blank or start with "#" ignored, a "#" after a word starting a comment.
// Each word is folded as the designer folds words (text::FoldWord) and
// written in capitals; words of fewer than three letters are dropped.
std::vector<std::string> BlockedWordsOf(std::string_view text);

// A Folded set of those words.
WordSet BlockedSet(std::span<const std::string> words);

// The blocked words that ship with the program (data/blocked/, compiled in).
const std::vector<std::string>& ShippedBlockedWords();
const WordSet& ShippedBlockedSet();

// A fingerprint of the shipped words, sorted and each once: the boards of a
// code format depend on it.
std::uint32_t BlockedFingerprint(std::span<const std::string> words);

// The text of each shipped list, made from data/blocked/ at build time.
std::span<const std::string_view> ShippedBlockedLists();

}  // namespace glyphmaze::engine
