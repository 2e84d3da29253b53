#include "designer/form2.h"

#include "engine/directions.h"

namespace glyphmaze {

Form2::Form2(Services services, DesignerRun& run)
    : Form(text::Message(text::Msg::DesignerCaption), kClientWidth, kClientHeight), services_(services), run_(run) {
  PlaceControls();
  ConnectEvents();
}

// Twips in the client area. Cell 1 is the design element of the word cells;
// Form_Load makes the other fifteen below it and puts them into the tab order
// after it, which moves the buttons behind them.
void Form2::PlaceControls() {
  Place(Label1, "Label1", {240, 120, 2535, 255}, -1, Label1.Caption());
  Place(List1, "List1", {240, 360, 2535, 1035}, 0, Label1.Caption());
  Place(Label3, "Label3", {240, 1560, 2535, 255}, -1, Label3.Caption());
  Place(Text1, "Text1", {240, 1800, 2535, 285}, 1, Label3.Caption());
  Place(Command1, "Command1", {240, 2400, 1215, 495}, 3, Command1.Caption());
  Place(Command2, "Command2", {240, 3120, 1215, 495}, 4, Command2.Caption());
  Place(Command3, "Command3", {240, 3840, 1215, 495}, 5, Command3.Caption());
  Place(Command4, "Command4", {240, 4560, 1215, 495}, 9, Command4.Caption());
  Place(Label2, "Label2", {3120, 120, 3855, 255}, -1, Label2.Caption());
  PlaceDesign(Text, TextBox(kWordLength), "Text", {3120, 360, 2535, 285}, 2,
              text::Message(text::Msg::WordCellName, {"1"}));
  // Below the cells. Declared at cell 1's tab position after it, the choice
  // goes behind the cells Form_Load puts in after cell 1.
  Place(Label4, "Label4", {3120, 5070, 900, 255}, -1, Label4.Caption());
  Place(Combo1, "Combo1", {4020, 5010, 2655, 315}, 2, Label4.Caption());
  for (const text::Msg item : {text::Msg::AllEightDirections, text::Msg::ForwardsOnly, text::Msg::AcrossAndDown}) {
    Combo1.AddItem(text::Message(item));
  }
  Combo1.SetListIndex(static_cast<int>(engine::Directions::AllEight));
}

void Form2::ConnectEvents() {
  OnActivate = [this] { Form_Activate(); };
  OnCloseRequest = [this] { Form_QueryUnload(); };
  List1.OnClick = [this] { List1_Click(); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
  Command4.OnClick = [this] { Command4_Click(); };
  Text1.OnKeyDown = [this](int keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
  Text1.OnKeyPress = [this](int keyAscii) { Text1_KeyPress(keyAscii); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  ConnectCell(1);
}

void Form2::ConnectCell(int index) {
  TextBox& cell = Text[index];
  cell.OnKeyDown = [this, index](int keyCode, int shift) { Text_KeyDown(index, keyCode, shift); };
  cell.OnKeyPress = [this, index](int keyAscii) { Text_KeyPress(index, keyAscii); };
  cell.OnChange = [this, index] { Text_Change(index); };
}

}  // namespace glyphmaze
