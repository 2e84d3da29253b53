#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace glyphmaze::engine {

// Where a word of a WordSet can be read: its first letter's cell, a code of
// kDirections (word_placement.h) and the number of cells it covers.
struct Reading {
  int id;  // the id the word was added with
  int row;
  int col;
  int direction;
  int cells;
};

// Words to look for on a board, kept as a tree of their letters so that one
// walk from each cell in each direction finds them all at once.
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
  bool Empty() const { return nodes_.size() == 1; }

  // Every reading of every word, in any of the eight directions; a word of
  // one cell once, not once a direction.
  std::vector<Reading> ReadingsOn(const Board& board) const;

 private:
  struct Node {
    std::vector<std::pair<char32_t, int>> next;
    int end = -1;
  };
  int Child(int node, char32_t letter) const;
  Compare compare_;
  std::vector<Node> nodes_;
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
