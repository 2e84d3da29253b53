#include <string>

#include "designer/form2.h"
#include "designer/words.h"

namespace glyphmaze {

void Form2::Command3_Click() { SaveRoutine(); }

// Changed goes to 0 once the name has passed, so a later No leaves the game
// marked unchanged with the edits still on screen. Every write comes after
// the last question, in one batch committed before the next box.
Form2::SaveOutcome Form2::SaveRoutine() {
  if (Changed != 1) return SaveOutcome::Unchanged;
  const std::string name = GameName();
  if (!NameIsUsable(name)) return SaveOutcome::Stopped;
  Changed = 0;
  if (!OverwriteAgreed(name)) return SaveOutcome::Stopped;
  WarnOfGaps();
  if (!Agreed("Save changes made?")) return SaveOutcome::Stopped;
  int key = KeyForSave(name);
  if (!WriteGame(key, name, WordFilter::LettersOnly, true)) return AfterFailedWrite();
  AfterSave(key, name);
  return SaveOutcome::Saved;
}

// The list is read again, without a selection; the cells show the words as
// stored, the name box keeps the name as typed.
void Form2::AfterSave(int key, const std::string& name) {
  Changed = 0;
  FillGamesList();
  if (name.empty()) {
    // The game left the list: nothing listed is being edited any more.
    editKey_ = 0;
    return;
  }
  editKey_ = key;
  EditIndex = static_cast<std::int16_t>(PositionOfKey(key));
  if (EditIndex < 0) return;
  ReadWords(designer::SectionOf(name));
}

// The file is as it was, and so is the list read from it; the edits stay on
// screen and count as unsaved.
Form2::SaveOutcome Form2::AfterFailedWrite() {
  Changed = 1;
  platform_.messages.Show("The library file could not be written, so the changes were not saved.",
                          MsgButtons::Ok, MsgIcon::Stop);
  return SaveOutcome::Failed;
}

void Form2::WarnOfGaps() {
  for (int i = 2; i <= kCells; ++i) {
    if (Text[i - 1].Text().empty() && !Text[i].Text().empty()) {
      platform_.messages.Show(
          "WARNING - You have a blank word cell followed by full word cells - all words after the blank word cell "
          "will be lost on saving",
          MsgButtons::Ok, MsgIcon::Information);
      return;
    }
  }
}

}  // namespace glyphmaze
