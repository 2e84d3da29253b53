#include "play/form1.h"

#include "glyphmaze_version.h"

namespace glyphmaze {

// Both boxes start unchecked, as the window is created; the reactions are
// wired after that, so only later changes run them.
Form1::Form1(glyphmaze::Services services, std::uint64_t seed)
    : Form(kVersionText, kClientWidth, kClientHeight), services_(services), random_(seed, services.clock.Ticks()) {
  PlaceControls();
  ConnectEvents();
}

// Twips in the client area. The board picture comes after Command1, so that
// it covers the button once it is brought to the front; start-up moves it
// over the grid.
void Form1::PlaceControls() {
  Place(Label2, "Label2", {8160, 240, 3255, 255}, -1, Label2.Caption());
  Place(List2, "List2", {8160, 480, 2535, 1230}, 3, text::Message(text::Msg::AvailableGames));
  Place(Label3, "Label3", {8160, 1800, 2535, 255}, -1, Label3.Caption());
  Place(List1, "List1", {8160, 2040, 2535, 3570}, 2, Label3.Caption());
  Place(Check1, "Check1", {8160, 5760, 2655, 255}, 4, Check1.Caption());
  Place(Check2, "Check2", {8160, 6120, 2775, 375}, 5, Check2.Caption());
  Place(Label1, "Label1", {8160, 6600, 3015, 255}, -1, text::Message(text::Msg::TimeTakenName));
  Place(Command2, "Command2", {8160, 7080, 1335, 495}, 6, Command2.Caption());
  Place(Command3, "Command3", {9480, 7080, 1215, 495}, 7, Command3.Caption());
  Place(Command4, "Command4", {8160, 7560, 1335, 495}, 8, Command4.Caption());
  Place(Command5, "Command5", {9480, 7560, 1215, 495}, 9, Command5.Caption());
  Place(Command1, "Command1", {3480, 6000, 1335, 495}, 1, Command1.Caption());
  Place(Picture1, "Picture1", {0, 0, kBoardSize * kCellTwips, kBoardSize * kCellTwips}, 0,
        text::Message(text::Msg::BoardName));
  Place(Timer1, "Timer1", {});
  Place(Timer2, "Timer2", {});
  Place(Timer3, "Timer3", {});
}

void Form1::ConnectEvents() {
  Check1.OnClick = [this] { Check1_Click(); };
  Check2.OnClick = [this] { Check2_Click(); };
  List2.OnClick = [this] { List2_Click(); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
  Command4.OnClick = [this] { Command4_Click(); };
  Command5.OnClick = [this] { Command5_Click(); };
  Picture1.OnMouseDown = [this](int button, int shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); };
  Timer1.OnTimer = [this] { Timer1_Timer(); };
  Timer2.OnTimer = [this] { Timer2_Timer(); };
  Timer3.OnTimer = [this] { Timer3_Timer(); };
  Picture1.OnMouseMove = [this](int button, int shift, float x, float y) { Picture1_MouseMove(button, shift, x, y); };
  Picture1.OnMouseUp = [this](int button, int shift, float x, float y) { Picture1_MouseUp(button, shift, x, y); };
  Picture1.OnKeyDown = [this](int keyCode, int shift, int row, int column) {
    Picture1_KeyDown(keyCode, shift, row, column);
  };
}

}  // namespace glyphmaze
