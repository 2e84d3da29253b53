#include <algorithm>
#include <string>
#include <vector>

#include "play/form1.h"
#include "play/time_text.h"
#include "text/messages.h"
#include "text/number_text.h"
#include "text/utf8.h"

namespace glyphmaze {

namespace {

constexpr const char* kStraightLinesSetting = "StraightLines";

// The letters of the cells from (row, column) on by a step, to the board's
// edge, spaced so that a speech synthesiser spells them.
std::string Letters(const engine::Board& board, int row, int column, int stepRow, int stepColumn) {
  std::string spoken;
  for (; row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize; row += stepRow, column += stepColumn) {
    if (!spoken.empty()) spoken += ' ';
    spoken += board.IsEmpty(row, column) ? text::Message(text::Msg::BlankCell) : text::Utf8(board.Read(row, column));
  }
  return spoken;
}

std::string Spaced(const std::string& selection) {
  std::string spoken;
  for (const char32_t letter : text::Characters(selection)) {
    if (!spoken.empty()) spoken += ' ';
    spoken += text::Utf8(letter);
  }
  return spoken;
}

std::string WordsLeft(const ListBox& list) {
  if (list.ListCount() == 0) return text::Message(text::Msg::ReadNoWordsLeft);
  std::string words;
  for (const std::string& word : list.Items()) {
    if (!words.empty()) words += text::Message(text::Msg::WordSeparator);
    words += word;
  }
  if (list.ListCount() == 1) return text::Message(text::Msg::ReadWordsLeftOne, {words});
  return text::Message(text::Msg::ReadWordsLeftMany, {std::to_string(list.ListCount()), words});
}

}  // namespace

void Form1::Picture1_KeyDown(int keyCode, int shift, int row, int column) {
  if (keyCode == kKeyBackspace || keyCode == kKeyEscape) {
    if (ClickCount > 0) DropSelection();
    return;
  }
  std::string spoken = Reading(keyCode, shift, {row, column});
  if (!spoken.empty()) Picture1.Speak(std::move(spoken));
}

// R the row, C the column, D the diagonal down to the right and Shift+D the
// one up to the right, each through the cell and read from its left end; T
// the time taken, W the words left, S the selection. Empty for other keys.
std::string Form1::Reading(int keyCode, int shift, Cell at) const {
  const bool reads = keyCode == 'R' || keyCode == 'C' || keyCode == 'D' || keyCode == 'T' || keyCode == 'W' ||
                     keyCode == 'S';
  if (!reads) return {};
  if (Paused()) return text::Message(text::Msg::ReadPaused);
  const std::string rowNumber = std::to_string(at.row + 1);
  const std::string columnNumber = std::to_string(at.column + 1);
  const int back = std::min(at.row, at.column);
  const int up = std::min(kBoardSize - 1 - at.row, at.column);
  switch (keyCode) {
    case 'R': return text::Message(text::Msg::ReadRow, {rowNumber, Letters(Grid1, at.row, 0, 0, 1)});
    case 'C': return text::Message(text::Msg::ReadColumn, {columnNumber, Letters(Grid1, 0, at.column, 1, 0)});
    case 'D':
      if ((shift & 1) != 0) {
        return text::Message(text::Msg::ReadDiagonalUp, {Letters(Grid1, at.row + up, at.column - up, -1, 1)});
      }
      return text::Message(text::Msg::ReadDiagonalDown, {Letters(Grid1, at.row - back, at.column - back, 1, 1)});
    case 'T':
      // With no clock running, the time the clock shows.
      if (!Timer1.Enabled() && !Paused()) return Label1.Caption();
      return text::Message(text::Msg::ReadTime, {FormatHhMmSs(TimeTaken())});
    case 'W': return WordsLeft(List1);
    default:
      if (Selection.empty()) return text::Message(text::Msg::ReadNothingSelected);
      return text::Message(text::Msg::ReadSelection, {Spaced(Selection)});
  }
}

bool Form1::StraightLinesOnly() const {
  return text::ReadNumber(services_.library.Setting(kStraightLinesSetting)) != 0;
}

void Form1::ChooseStraightLinesOnly(bool on) {
  if (on != StraightLinesOnly()) Services().library.Write("Settings", kStraightLinesSetting, on ? "1" : "0");
  ++choices_;
}

}  // namespace glyphmaze
