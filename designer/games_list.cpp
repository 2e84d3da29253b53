#include "designer/form2.h"
#include "games/game.h"

namespace glyphmaze {

// The save routine runs first and, when it goes through, reads the list
// again, which takes the selection away: the window is then left empty.
void Form2::List1_Click() {
  if (SaveRoutine() == SaveOutcome::Failed) {
    // The unsaved edits stay on screen, beside their own game's entry.
    List1.SetListIndex(EditIndex);
    return;
  }
  EditIndex = static_cast<std::int16_t>(List1.ListIndex());
  EditListed(EditIndex >= 0 ? keys_[static_cast<std::size_t>(EditIndex)] : 0);
  ClearGame();
  // With no selection the name is empty and names no section.
  ReadWords(List1.Text());
  ShowDirections(games::ReadGame(services_.library, List1.Text()).directions);
  Text1.SetText(List1.Text());
}

}  // namespace glyphmaze
