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
  if (!Agreed(text::Message(text::Msg::SaveChangesQuestion))) return SaveOutcome::Stopped;
  int key = 0;
  const Written written = WriteGame(key, name, WordFilter::LettersOnly, true);
  if (written != Written::Yes) return AfterNotWritten(written, key, name);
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
    EditListed(0);
    return;
  }
  EditListed(key);
  EditIndex = static_cast<std::int16_t>(PositionOfKey(key));
  if (EditIndex < 0) return;
  ReadWords(designer::SectionOf(name));
}

// Another window changed the list after this one read it, so that the save
// would have written over another game or lost one. The list shown becomes
// the file's; the edits stay on screen, to be saved again as the player now
// sees fit: as a new game when theirs is no longer listed, over the other
// game only after the overwrite question.
Form2::SaveOutcome Form2::AfterNotWritten(Written found, int key, const std::string& name) {
  if (found == Written::Failed) return AfterFailedWrite();
  const std::string edited = editName_;
  FillGamesList();
  EditListed(found == Written::NameTaken ? key : 0);
  const int position = PositionOfKey(editKey_);
  EditIndex = static_cast<std::int16_t>(position >= 0 ? position : List1.ListCount());
  std::string text;
  if (found == Written::GameGone && name.empty()) {
    // What the Delete was for has happened.
    Changed = 0;
    services_.messages.Show(text::Message(text::Msg::ListChangedNothingDeleted, {edited}), MsgButtons::Ok,
                            MsgIcon::Information);
    return SaveOutcome::Saved;
  }
  if (found == Written::GameGone) {
    text = text::Message(text::Msg::ListChangedGameGone, {edited});
  } else if (found == Written::NameTaken) {
    text = text::Message(text::Msg::ListChangedNameTaken, {name});
  } else {
    text = text::Message(text::Msg::ListChangedFull, {std::to_string(storage::kMaxGames), name});
  }
  Changed = 1;
  services_.messages.Show(text, MsgButtons::Ok, MsgIcon::Stop);
  return SaveOutcome::Failed;
}

// The file is as it was, and so is the list read from it; the edits stay on
// screen and count as unsaved.
Form2::SaveOutcome Form2::AfterFailedWrite() {
  Changed = 1;
  services_.messages.Show(text::Message(text::Msg::LibraryNotWritten), MsgButtons::Ok, MsgIcon::Stop);
  return SaveOutcome::Failed;
}

void Form2::WarnOfGaps() {
  for (int i = 2; i <= kCells; ++i) {
    if (Text[i - 1].Text().empty() && !Text[i].Text().empty()) {
      services_.messages.Show(text::Message(text::Msg::BlankWordCellWarning), MsgButtons::Ok, MsgIcon::Information);
      return;
    }
  }
}

}  // namespace glyphmaze
