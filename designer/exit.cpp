#include <string>

#include "designer/form2.h"

namespace glyphmaze {

// Exit's own save: no gap warning, only spaces leave the words, no
// closing-up pass, and Changed stays as it is until the window closes.
void Form2::Command4_Click() {
  if (Changed != 1) {
    Unload();
    return;
  }
  const std::string name = GameName();
  if (!NameIsUsable(name) || !OverwriteAgreed(name)) return;
  if (!Agreed(text::Message(text::Msg::SaveChangesQuestion))) {
    Unload();
    return;
  }
  int key = 0;
  const Written written = WriteGame(key, name, WordFilter::NoSpaces, false);
  // Unsaved, the edits stay in the open window.
  if (written != Written::Yes && AfterNotWritten(written, key, name) == SaveOutcome::Failed) return;
  Unload();
}

// The close control asks about unsaved changes as Exit does, and the window
// stays open where Exit would.
void Form2::Form_QueryUnload() { Command4_Click(); }

}  // namespace glyphmaze
