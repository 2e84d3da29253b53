#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "controls/form.h"
#include "seams/services.h"
#include "storage/library.h"
#include "text/messages.h"

namespace glyphmaze {

// What the designer keeps for the whole program run, not for one opening of
// its window: the composition root owns one and hands it to every Form2 it
// makes, so a count set by a Delete reaches the saves of later openings.
struct DesignerRun {
  // How many "games" keys the closing-up pass of every save walks; set by
  // Delete to the number of games it saw listed.
  std::int16_t CloseUpCount = 0;
};

// The designer window: the games list, the name box and sixteen word cells as
// control models, and the handlers that create, edit, save and delete games in
// the library file.
class Form2 : public Form {
 public:
  // run outlives the form.
  Form2(Services services, DesignerRun& run);

  static constexpr int kClientWidth = 6915;  // twips
  static constexpr int kClientHeight = 5655;
  static constexpr int kNameLength = storage::kNameLength;  // characters
  static constexpr int kWordLength = storage::kWordLength;
  static constexpr int kCells = storage::kMaxWords;

  Label Label1{text::Message(text::Msg::AvailableGames)};
  ListBox List1{false};  // the games, in the order of their keys
  Label Label3{text::Message(text::Msg::EditGameNameCaption)};
  TextBox Text1{kNameLength};  // the name box
  CommandButton Command1{text::Message(text::Msg::NewEntryButton)};
  CommandButton Command2{text::Message(text::Msg::DeleteButton)};
  CommandButton Command3{text::Message(text::Msg::SaveButton)};
  CommandButton Command4{text::Message(text::Msg::ExitButton)};
  Label Label2{text::Message(text::Msg::EditWordListCaption)};
  ControlArray<TextBox> Text{1};  // the word cells 1 to 16; 2 to 16 made by Form_Load
  Label Label4{text::Message(text::Msg::DirectionsCaption)};
  ComboBox Combo1;  // the directions the game's words are hidden in, by engine::Directions

  // The list position of the game being edited; the number of listed games
  // for a new one, -1 when a click left the list without a selection.
  std::int16_t EditIndex = 0;
  // 1 once a key went down or was pressed in the name box or a cell.
  std::int16_t Changed = 0;

  void Form_Load();
  void Form_Activate();
  void Form_QueryUnload();  // the window's close control
  void List1_Click();
  void Command1_Click();  // New Entry
  void Command2_Click();  // Delete
  void Command3_Click();  // Save, and the save routine of the other handlers
  void Command4_Click();  // Exit
  void Text_KeyDown(int index, int keyCode, int shift);
  void Text_KeyPress(int index, int keyAscii);
  void Text_Change(int index);
  void Text1_KeyDown(int keyCode, int shift);
  void Text1_KeyPress(int keyAscii);
  void Combo1_Click();

  // The "games" key the game being edited was read from or saved at; 0 for
  // a game that is not listed (a new entry, or one just deleted).
  int EditKey() const { return editKey_; }

 private:
  // Which characters of a cell a save keeps.
  enum class WordFilter { LettersOnly, NoSpaces };
  // How a run of the save routine ended.
  enum class SaveOutcome {
    Unchanged,  // nothing had changed: nothing asked, nothing written
    Stopped,    // a message refused the name or the player answered No
    Saved,
    Failed,  // the player agreed but nothing was written: the edits stay
  };
  // What a save found when it came to write, and whether it wrote.
  enum class Written {
    Yes,
    Failed,     // the file could not be written
    GameGone,   // another window took the edited game out of the list
    NameTaken,  // another window listed a game of the name, unasked
    NoRoom,     // another window filled the list
  };

  void PlaceControls();
  void ConnectEvents();
  void ConnectCell(int index);
  // Empties the games list and lists the library's games again, each with
  // its key; no selection after.
  void FillGamesList();
  // Cells 1, 2, ... from the game's section; cells past the stored ones keep
  // what they held.
  void ReadWords(const std::string& game);
  // The choice shows the directions stored, and a save writes them back as
  // they were written until the player chooses others.
  void ShowDirections(const std::string& stored);
  // Empties the cells and sets the choice back to all eight directions.
  void ClearGame();

  SaveOutcome SaveRoutine();
  // The name box without its leading and trailing blanks.
  std::string GameName() const;
  // The checks before any question: false when a message refused the name.
  bool NameIsUsable(const std::string& name);
  // The overwrite question for every listed game of that name; false on No.
  bool OverwriteAgreed(const std::string& name);
  void WarnOfGaps();
  bool Agreed(const std::string& question);
  // The key a save writes the name to, as far as the list shown tells: the
  // edited game's own key while it is listed; for a name, else a new key
  // after the last listed one (or the first free one when that would pass
  // key 4096). 0: no key to write, as for the removal of a game that is not
  // listed, or no room.
  int KeyForSave(const std::string& name) const;
  int PositionOfKey(int key) const;  // -1: not listed
  // The writes of one save in one batch of the store, which holds the file
  // against other programs: the key is looked up again in the file as it is
  // then (see PlaceInFile), and nothing is written unless it is found.
  // key receives where the name went; 0 for no name written. It follows its
  // name through the closing-up pass.
  Written WriteGame(int& key, const std::string& name, WordFilter filter, bool closeUp);
  Written PlaceInFile(int& key, const std::string& name) const;
  void CloseUp(int& key);
  void AfterSave(int key, const std::string& name);
  // After a save that wrote nothing (Exit's too): the player is told why;
  // when another window changed the list, the list is read again. Failed
  // unless nothing was left to save.
  SaveOutcome AfterNotWritten(Written found, int key, const std::string& name);
  SaveOutcome AfterFailedWrite();

  Services services_;
  DesignerRun& run_;
  std::string directions_;  // the value a save writes for the choice
  std::vector<int> keys_;   // the "games" key of each listed game, by position
  int editKey_ = 0;
  // The name editKey_ held when the game was read: what a save expects to
  // find there. Empty for a game that is not listed.
  std::string editName_;
  void EditListed(int key);  // the game at key becomes the one being edited; 0: none
};

}  // namespace glyphmaze
