#include "play/form1.h"

namespace glyphmaze {

namespace {
// Where the grid lies, and so the picture over it.
constexpr int kBoardLeft = 200;
constexpr int kBoardTop = 200;
}  // namespace

// The grid is never shown; the picture moves over it and takes a fresh
// snapshot, which replaces every ring drawn before.
void Form1::ShowBoard() {
  Picture1.Move(kBoardLeft, kBoardTop);
  Picture1.SetPicture(Grid1.Snapshot());
  Picture1.ZOrderFront();
  Picture1.Refresh();
}

}  // namespace glyphmaze
