#include "play/form1.h"

namespace glyphmaze {

namespace {
// Where the grid lies, and so the picture over it.
constexpr int kBoardLeft = 200;
constexpr int kBoardTop = 200;
}  // namespace

// The grid is never shown; the picture moves over it and takes a fresh
// snapshot, which replaces every ring drawn before. A new board ends a
// pause, a hint and a drag of the board before.
void Form1::ShowBoard() {
  if (pausedAt_) ++choices_;
  pausedAt_.reset();
  dragFrom_.reset();
  Timer3.SetEnabled(false);
  Picture1.SetMarks({});
  Picture1.SetLettersHidden(false);
  Picture1.Move(kBoardLeft, kBoardTop);
  Picture1.SetPicture(Grid1.Snapshot());
  Picture1.ZOrderFront();
  Picture1.Refresh();
}

}  // namespace glyphmaze
