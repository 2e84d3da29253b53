#include <algorithm>

#include "play/form1.h"
#include "storage/library.h"
#include "text/number_text.h"

namespace glyphmaze {

namespace {

// A stored option becomes a check box state: any number that is not 0
// checks the box, "0.3" as well as "2" or "-1".
int OptionState(const std::string& text) { return text::ReadNumber(text) != 0 ? 1 : 0; }

// A stored time below 0 could never be beaten and would block every later
// record; it counts as no record.
double StoredRecord(const std::string& text) { return std::max(0.0, text::ReadNumber(text)); }

}  // namespace

void Form1::Form_Load() {
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(true);
  // Each state is set before the next option is read: a change runs its
  // reaction, which writes the option back, at this point of start-up.
  Check1.SetValue(OptionState(Services().library.Setting("Practice")));
  Check2.SetValue(OptionState(Services().library.Setting("Visible")));
  BestTime = StoredRecord(Services().library.Setting("Time"));
  BestTitle = Services().library.Setting("Title");
  ClickCount = 0;
  MarkColour = 0;
  Selection.clear();
  ShowBoard();
  FillGamesList(storage::GamesListEnd::NoneOnly);
  List1.SetVisible(Check2.Value() != 0);
  Label3.SetVisible(Check2.Value() != 0);
}

void Form1::FillGamesList(storage::GamesListEnd end) {
  List2.Clear();
  for (std::string& name : Services().library.GamesList(end)) List2.AddItem(std::move(name));
}

void Form1::Check1_Click() {
  Services().library.Write("Settings", "Practice", std::to_string(Check1.Value()));
  PracticeMode = PracticeMode == 1 ? 0 : 1;
}

void Form1::Check2_Click() {
  Services().library.Write("Settings", "Visible", std::to_string(Check2.Value()));
  List1.SetVisible(Check2.Value() == 1);
  Label3.SetVisible(Check2.Value() == 1);
}

}  // namespace glyphmaze
