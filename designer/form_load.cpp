#include <string>

#include "designer/form2.h"
#include "games/game.h"
#include "engine/directions.h"

namespace glyphmaze {

void Form2::Form_Load() {
  Changed = 0;
  int top = Text[1].Top();
  FillGamesList();
  for (int i = 2; i <= kCells; ++i) {
    // Edge to edge below cell 1, with its size and character limit.
    TextBox& cell = Text.Load(i);
    PlaceElement(cell, "Text", i);
    top += Text[1].Height();
    cell.Move(Text[1].Left(), top);
    cell.SetMaxLength(kWordLength);
    cell.SetAccessibleName(text::Message(text::Msg::WordCellName, {std::to_string(i)}));
    cell.SetVisible(true);
    SetTabIndex(cell, i + 1);
    ConnectCell(i);
  }
  // The first game is shown; with no game listed its name is empty, which
  // names no section, so no words are read.
  ReadWords(List1.List(0));
  ShowDirections(games::ReadGame(services_.library, List1.List(0)).directions);
  Text1.SetText(List1.List(0));
  EditIndex = 0;
  EditListed(keys_.empty() ? 0 : keys_.front());
}

void Form2::Form_Activate() { Changed = 0; }

void Form2::FillGamesList() {
  List1.Clear();
  keys_.clear();
  for (storage::Library::ListedGame& game : services_.library.ListedGames(storage::GamesListEnd::NoneOrGames)) {
    keys_.push_back(game.key);
    List1.AddItem(std::move(game.name));
  }
}

void Form2::ReadWords(const std::string& game) {
  const std::vector<std::string> cells = services_.library.DesignerWordCells(game);
  for (std::size_t i = 0; i < cells.size(); ++i) Text[static_cast<int>(i) + 1].SetText(cells[i]);
}

// A game without the key plays as all eight and is saved so.
void Form2::ShowDirections(const std::string& stored) {
  directions_ = stored.empty() ? std::string(engine::StoredDirections(engine::Directions::AllEight)) : stored;
  Combo1.SetListIndex(static_cast<int>(engine::DirectionsOf(stored)));
}

void Form2::ClearGame() {
  for (int i = 1; i <= kCells; ++i) Text[i].SetText("");
  ShowDirections("");
}

}  // namespace glyphmaze
