#include <algorithm>
#include <cmath>
#include <optional>

#include "play/form1.h"
#include "text/messages.h"
#include "text/utf8.h"

namespace glyphmaze {

namespace {

constexpr float kMarginTwips = 100;
constexpr float kRingOffset = 200;  // from the cell's top-left corner, not its middle
constexpr float kRingRadius = 200;

// The row or column a press position falls in, or nothing for the margin,
// beyond the last cell, or a position that is not a number.
std::optional<int> CellIndex(float position) {
  if (!(position >= kMarginTwips)) return std::nullopt;
  const double index = std::floor(static_cast<double>(position) / kCellTwips);
  if (!(index < kBoardSize)) return std::nullopt;
  return static_cast<int>(index);
}

// Both are whole UTF-8 characters, so comparing bytes compares characters.
bool BeginsAnEntry(const ListBox& list, const std::string& selection) {
  for (const std::string& entry : list.Items()) {
    if (entry.size() >= selection.size() && entry.compare(0, selection.size(), selection) == 0) return true;
  }
  return false;
}

int FirstEqualEntry(const ListBox& list, const std::string& selection) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == selection) return i;
  }
  return -1;
}

// The message comes while the selection's rings still show their colour;
// only then are they painted white, the last click first.
void RejectSelection(Form1& form) {
  form.Services().messages.Show(text::Message(text::Msg::NoSuchWord), MsgButtons::Ok, MsgIcon::Stop);
  const std::size_t rings = std::min(text::CharacterCount(form.Selection), form.ClickX.size());
  for (std::size_t i = rings; i-- > 0;) {
    form.Picture1.Circle(form.ClickX[i], form.ClickY[i], kRingRadius, kWhite);
  }
  form.ClickCount = 0;
  form.Selection.clear();
}

}  // namespace

// The button and the modifier keys do not matter: any press selects the
// cell it falls in.
void Form1::Picture1_MouseDown(int /*button*/, int /*shift*/, float x, float y) {
  const std::optional<int> col = CellIndex(x);
  const std::optional<int> row = CellIndex(y);
  if (col && row) SelectCell(*row, *col);
}

void Form1::SelectCell(int row, int col) {
  if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize) return;
  if (List1.ListCount() == 0) return;
  // An empty cell has no letter to add; taking the press anyway would leave
  // more recorded rings than letters in the selection.
  if (Grid1.IsEmpty(row, col)) return;
  // The selection is always the beginning of a word of at most 31 letters,
  // so the slots do not run out in play; should they, the press is ignored.
  if (ClickCount < 0 || ClickCount >= static_cast<int>(ClickX.size())) return;

  const float centreX = static_cast<float>(kCellTwips * col) + kRingOffset;
  const float centreY = static_cast<float>(kCellTwips * row) + kRingOffset;
  Picture1.Circle(centreX, centreY, kRingRadius, MarkColour);
  ClickX[static_cast<std::size_t>(ClickCount)] = static_cast<std::int16_t>(centreX);
  ClickY[static_cast<std::size_t>(ClickCount)] = static_cast<std::int16_t>(centreY);
  ++ClickCount;
  Selection += text::Utf8(Grid1.Read(row, col));

  if (!BeginsAnEntry(List1, Selection)) {
    RejectSelection(*this);
    return;
  }
  const int found = FirstEqualEntry(List1, Selection);
  if (found < 0) return;
  List1.RemoveItem(found);
  Services().beeper.Beep();
  ++MarkColour;
  if (MarkColour >= kWhite) MarkColour = 0;
  ClickCount = 0;
  Selection.clear();
}

}  // namespace glyphmaze
