#include "designer/form2.h"

namespace glyphmaze {

// A game is deleted by saving it with an empty name: its key gets the empty
// value and the closing-up pass, over as many keys as games are listed now,
// moves the names after it down.
void Form2::Command2_Click() {
  run_.CloseUpCount = static_cast<std::int16_t>(List1.ListCount());
  Text1.SetText("");
  ClearGame();
  Changed = 1;
  // Answered No, the game stays listed but the window no longer shows it:
  // what is typed next is a new game, not the kept one renamed. Only when
  // the file could not be written is the game still the one being deleted.
  if (SaveRoutine() != SaveOutcome::Failed) EditListed(0);
}

}  // namespace glyphmaze
