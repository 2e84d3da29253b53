#include "designer/form2.h"
#include "engine/directions.h"

namespace glyphmaze {

// Any key marks the game as changed, also one that changes no text (an arrow,
// Shift). Text the program sets, or a paste with the mouse, comes without a
// key and marks nothing.
void Form2::Text_KeyDown(int /*index*/, int /*keyCode*/, int /*shift*/) { Changed = 1; }

void Form2::Text_KeyPress(int /*index*/, int /*keyAscii*/) { Changed = 1; }

// Kept on purpose though it does nothing: a change of a cell's text made by
// the program, or by a paste, must not mark the game changed; only keys do.
void Form2::Text_Change(int /*index*/) {}

// A choice of directions is a change to save, as a key in a cell is.
void Form2::Combo1_Click() {
  Changed = 1;
  const int chosen = Combo1.ListIndex();
  if (chosen >= 0) directions_ = engine::StoredDirections(static_cast<engine::Directions>(chosen));
}

void Form2::Text1_KeyDown(int /*keyCode*/, int /*shift*/) { Changed = 1; }

// The list is read again before the character reaches the box, and is left
// without a selection; the game being edited stays the one it was.
void Form2::Text1_KeyPress(int /*keyAscii*/) {
  FillGamesList();
  Changed = 1;
}

}  // namespace glyphmaze
