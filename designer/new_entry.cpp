#include "designer/form2.h"

namespace glyphmaze {

// Changed is left as it is: keeping the words of the game shown makes no
// change of its own. The choice of directions goes with the words.
void Form2::Command1_Click() {
  // Unsaved, the edits stay on screen.
  if (Changed == 1 && SaveRoutine() == SaveOutcome::Failed) return;
  // Read after the save, which may have changed the list.
  EditIndex = static_cast<std::int16_t>(List1.ListCount());
  EditListed(0);
  Text1.SetText("");
  if (services_.messages.Show(text::Message(text::Msg::KeepWordsQuestion), MsgButtons::YesNo, MsgIcon::Question) ==
      MsgAnswer::No) {
    ClearGame();
    Text1.SetFocus();
  }
}

}  // namespace glyphmaze
