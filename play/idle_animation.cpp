#include "engine/puzzle.h"
#include "play/form1.h"

namespace glyphmaze {

// Every cell is refilled before the board is shown once, so a half-refilled
// board is never on screen.
void Form1::Timer2_Timer() {
  engine::FillBoard(Grid1, Rng(), Services().clock.Ticks(), engine::Fill::EveryCell);
  ShowBoard();
}

}  // namespace glyphmaze
