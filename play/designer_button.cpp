#include "glyphmaze_version.h"
#include "play/form1.h"
#include "storage/library.h"

namespace glyphmaze {

// The game clock keeps ticking while the designer is open; only the idle
// animation stops.
void Form1::Command2_Click() {
  Timer2.SetEnabled(false);
  if (ShowDesigner) ShowDesigner();
  AfterDesignerClosed();
}

// The animation would overwrite a running game's letters while its word list
// and clock go on, so it restarts only when no game runs. A practice game
// whose words are all found still runs: its clock does, and switching
// practice off wins it.
void Form1::AfterDesignerClosed() {
  if (!GameInProgress() && !Timer1.Enabled()) {
    Timer2.SetEnabled(true);
    // The animation takes the board away, and with it the code the title named.
    SetCaption(kVersionText);
  }
  // The designer may have added, renamed or deleted games.
  FillGamesList(storage::GamesListEnd::NoneOrGames);
}

void Form1::GamesAdded() { FillGamesList(storage::GamesListEnd::NoneOrGames); }

}  // namespace glyphmaze
