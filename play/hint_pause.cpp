#include <array>
#include <optional>
#include <string>

#include "play/form1.h"
#include "text/utf8.h"

namespace glyphmaze {

namespace {

constexpr int kHintColour = 12;  // bright red

struct Spot {
  int row;
  int column;
};

bool Spells(const engine::Board& board, const std::u32string& word, Spot from, int stepRow, int stepColumn) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int row = from.row + stepRow * static_cast<int>(i);
    const int column = from.column + stepColumn * static_cast<int>(i);
    if (row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize) return false;
    if (board.Read(row, column) != word[i]) return false;
  }
  return true;
}

// The first cell, row by row, from which word reads in a straight line.
std::optional<Spot> FirstLetter(const engine::Board& board, const std::string& word) {
  const std::u32string letters = text::Characters(word);
  if (letters.empty()) return std::nullopt;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      for (int stepRow = -1; stepRow <= 1; ++stepRow) {
        for (int stepColumn = -1; stepColumn <= 1; ++stepColumn) {
          if ((stepRow != 0 || stepColumn != 0) && Spells(board, letters, {row, column}, stepRow, stepColumn)) {
            return Spot{row, column};
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// The first word of the list that the board shows; a practice board may
// hide none of them, and then there is no hint.
void Form1::Hint() {
  if (!GameInProgress() || Paused()) return;
  for (const std::string& word : List1.Items()) {
    const std::optional<Spot> at = FirstLetter(Grid1, word);
    if (!at) continue;
    Picture1.SetMarks({CellRing({at->row, at->column}, kHintColour)});
    Timer3.SetEnabled(true);
    return;
  }
}

void Form1::Timer3_Timer() {
  Timer3.SetEnabled(false);
  Picture1.SetMarks({});
}

// The clock goes on from where it stopped: its start moves on by the time
// paused. A pause needs the clock running: not before a game, nor after it.
void Form1::Pause() {
  if (pausedAt_) {
    StartTime += Services().clock.Now() - *pausedAt_;
    pausedAt_.reset();
    Picture1.SetLettersHidden(false);
    Timer1.SetEnabled(true);
    ++choices_;
    return;
  }
  if (!GameInProgress() || !Timer1.Enabled()) return;
  pausedAt_ = Services().clock.Now();
  Timer1.SetEnabled(false);
  dragFrom_.reset();
  Picture1.SetMarks({});
  Picture1.SetLettersHidden(true);
  ++choices_;
}

}  // namespace glyphmaze
