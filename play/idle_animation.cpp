#include "play/form1.h"

namespace glyphmaze {

// Every cell is refilled before the board is shown once, so a half-refilled
// board is never on screen.
void Form1::Timer2_Timer() {
  for (int col = 0; col < Grid1.Cols(); ++col) {
    for (int row = 0; row < Grid1.Rows(); ++row) {
      Rng().ReseedFromClock();
      Grid1.Write(row, col, engine::RandomLetter(Rng()));
      Grid1.Format(row, col);
    }
  }
  engine::ShowBoard(Grid1, Picture1);
}

}  // namespace glyphmaze
