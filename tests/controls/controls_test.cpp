// The control models: their events, limits and the form's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/controls.h"
#include "controls/form.h"

namespace glyphmaze {
namespace {

using Events = std::vector<std::string>;

// A text box whose events are written down as they come.
struct RecordedTextBox {
  // The handlers capture this, so they write to the events of this very object. A copied or moved
  // recorder would still report to the old one; keep it where it was built. A maxLength of 0 means
  // no limit.
  explicit RecordedTextBox(int maxLength = 0) : box(maxLength) {
    box.OnKeyDown = [this](int key, int shift) {
      events.push_back("down " + std::to_string(key) + "/" + std::to_string(shift));
    };
    box.OnKeyPress = [this](int character) { events.push_back("press " + std::to_string(character)); };
    // Reads the text back from the box, so the recorded value also shows that the new text is in
    // place before OnChange runs.
    box.OnChange = [this] { events.push_back("change " + box.Text()); };
  }
  TextBox box;
  Events events;
};

// KeyDown, KeyPress and Edit are separate calls and none triggers another, so the caller must make
// them in the order a window would. The codes are recorded in decimal: 0x41 is 65 and 0x01000012
// is 16777234.
TEST(TextBoxTest, keysRunTheirEventsWithTheKeyAndTheCharacter) {
  RecordedTextBox t;
  t.box.KeyDown(0x41, 1);
  t.box.KeyPress('A');
  t.box.Edit("A");
  t.box.KeyDown(0x01000012, 0);  // an arrow key: no character, no change
  EXPECT_EQ(t.events, (Events{"down 65/1", "press 65", "change A", "down 16777234/0"}));
}

// SetText and Edit follow one rule: compare with the present text and stay silent when equal. Four
// calls therefore give two events.
TEST(TextBoxTest, changeRunsOnlyWhenTheTextChangesWhoeverChangesIt) {
  RecordedTextBox t;
  t.box.SetText("CAT");
  t.box.SetText("CAT");
  t.box.Edit("CAT");
  t.box.Edit("CATS");
  EXPECT_EQ(t.events, (Events{"change CAT", "change CATS"}));
}

// The limit counts UTF-8 characters. With a limit of 2, "été" keeps é and t, which is three bytes;
// a cut by bytes would keep only é. The last row keeps a four-byte character whole.
TEST(TextBoxTest, textIsCutToTheLimitInCharacters) {
  const struct {
    int limit;
    std::string text;
    std::string kept;
  } cases[] = {
      {3, "ABCDE", "ABC"},
      {0, std::string(100, 'X'), std::string(100, 'X')},
      {3, "ABC", "ABC"},
      {2, "\xC3\xA9t\xC3\xA9", "\xC3\xA9t"},  // two characters of "été", not two bytes
      {1, "\xF0\x9F\x98\x80Z", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    TextBox box(c.limit);
    box.Edit(c.text);
    EXPECT_EQ(box.Text(), c.kept) << c.text;
  }
  TextBox box;
  box.SetText("ABCDEF");
  box.SetMaxLength(4);
  EXPECT_EQ(box.Text(), "ABCD") << "a lower limit cuts the text there is";
}

TEST(ControlEventsTest, eachEventRunsItsHandlerAndATimerOffDropsItsTick) {
  Events events;
  CommandButton button("OK");
  button.OnClick = [&] { events.push_back("click"); };
  button.Click();
  ListBox list;
  list.AddItem("A");
  list.AddItem("B");
  list.OnClick = [&] { events.push_back("list " + list.Text()); };
  list.Choose(1);
  // The list has positions 0 and 1 only. A choice past the end still runs OnClick, and Text is
  // then empty, which gives the bare "list " event.
  list.Choose(5);
  PictureBox picture;
  picture.OnMouseDown = [&](int b, int s, float x, float y) {
    // The casts keep the expected text short, as std::to_string would print 700 as 700.000000.
    // Button 1 and shift 2 are joined without a separator and read as "12".
    events.push_back("press " + std::to_string(b) + std::to_string(s) + " " + std::to_string(static_cast<int>(x)) +
                     "," + std::to_string(static_cast<int>(y)));
  };
  picture.MouseDown(1, 2, 700, 1200);
  Timer timer(100);
  timer.OnTimer = [&] { events.push_back("tick"); };
  // A new timer is off, so this tick is dropped and the one after SetEnabled(true) is the only one
  // recorded.
  timer.Tick();
  timer.SetEnabled(true);
  timer.Tick();
  EXPECT_EQ(events, (Events{"click", "list B", "list ", "press 12 700,1200", "tick"}));
}

// The first three calls set what the label already has: the same caption, not bold, position 0,0.
// Tests compare revisions only for being equal or different, so the size of a step is not fixed.
TEST(ControlEventsTest, everyChangeOfStateMovesTheRevisionAndNoneOtherDoes) {
  Label label("Caption");
  unsigned seen = label.Revision();
  label.SetCaption("Caption");
  label.SetBold(false);
  label.Move(0, 0);
  EXPECT_EQ(label.Revision(), seen);
  label.SetBold(true);
  EXPECT_NE(label.Revision(), seen);
  seen = label.Revision();
  label.SetFocus();
  EXPECT_NE(label.Revision(), seen) << "a focus request is mirrored too";
  EXPECT_EQ(label.FocusRequests(), 1u);
}

// A form of three text boxes and a button, with a control array of cells.
class SmallForm : public Form {
 public:
  // Bounds are left, top, width and height, followed by the tab place. Controls are placed in the
  // order 1, 0, 3, 2 on purpose, so a tab order that followed placement would fail the tests.
  SmallForm() : Form("Small", 3000, 2000) {
    Place(Name, "Name", {100, 100, 1000, 285}, 1, "Name box");
    Place(List, "List", {100, 500, 1000, 800}, 0);
    Place(Ok, "Ok", {100, 1400, 600, 400}, 3);
    TextBox& first = PlaceDesign(Cells, TextBox(15), "Cell", {1200, 100, 1000, 285}, 2, "Word 1");
    // Set on element 1 alone; the counter shows whether loaded elements picked up this handler.
    first.OnKeyDown = [this](int, int) { ++designKeys; };
  }
  void LoadCells(int count) {
    // Element 1 exists already from PlaceDesign, so loading starts at 2.
    for (int i = 2; i <= count; ++i) {
      TextBox& cell = Cells.Load(i);
      PlaceElement(cell, "Cell", i);
      // Stacks each cell under the one before: element 3 goes to 100 + 2 * 285 = 670.
      cell.Move(cell.Left(), Cells[1].Top() + (i - 1) * Cells[1].Height());
      // Load returns a hidden element, so it has to be shown explicitly.
      cell.SetVisible(true);
      // Cell 1 has tab place 2, so element i takes i + 1. Cell 2 takes place 3 from Ok, which
      // moves back, and each further cell pushes it back again.
      SetTabIndex(cell, i + 1);
    }
  }
  TextBox Name{30};
  ListBox List;
  CommandButton Ok{"OK"};
  ControlArray<TextBox> Cells;
  int designKeys = 0;
};

std::vector<std::string> TabNames(const Form& form) {
  std::vector<std::string> names;
  for (const Control* control : form.TabOrder()) {
    // A control outside an array has a negative index and shows by name alone; an array element
    // shows as "Cell2".
    names.push_back(control->Name() + (control->Index() >= 0 ? std::to_string(control->Index()) : ""));
  }
  return names;
}

TEST(FormTest, tabStopsGoByTheirDeclaredPlaceWhateverOrderTheyArePlacedIn) {
  SmallForm form;
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"List", "Name", "Cell1", "Ok"}));
  EXPECT_EQ(form.TabIndex(form.Ok), 3);
  EXPECT_EQ(form.TabIndex(form.Cells[1]), 2);
  EXPECT_EQ(form.Controls().size(), 4u);
  EXPECT_EQ(form.Name.AccessibleName(), "Name box");
  EXPECT_EQ(form.Name.Geometry(), (Bounds{100, 100, 1000, 285}));
}

TEST(FormTest, loadedElementsAreCopiesOfTheFirstAndMoveTheLaterTabStopsBack) {
  SmallForm form;
  form.Cells[1].SetText("CAT");
  form.LoadCells(4);
  EXPECT_EQ(TabNames(form), (std::vector<std::string>{"List", "Name", "Cell1", "Cell2", "Cell3", "Cell4", "Ok"}));
  EXPECT_EQ(form.Cells.LBound(), 1);
  EXPECT_EQ(form.Cells.UBound(), 4);
  for (int i = 2; i <= 4; ++i) {
    const TextBox& cell = form.Cells[i];
    EXPECT_EQ(cell.Name(), "Cell");
    EXPECT_EQ(cell.Index(), i);
    EXPECT_EQ(cell.MaxLength(), 15);
    EXPECT_EQ(cell.Width(), 1000);
    EXPECT_EQ(cell.Top(), 100 + (i - 1) * 285) << "edge to edge";
    EXPECT_TRUE(cell.Visible());
  }
  EXPECT_EQ(form.Controls().size(), 7u);
  // Element 3 is tried first while the counter is still 0, then element 1 shows that the handler
  // itself works.
  form.Cells[3].KeyDown(65, 0);
  EXPECT_EQ(form.designKeys, 0) << "an element does not run the first element's handlers";
  form.Cells[1].KeyDown(65, 0);
  EXPECT_EQ(form.designKeys, 1);
}

// Uses an array without a form, so the hidden state comes from Load itself and not from placing
// the element.
TEST(FormTest, aLoadedElementIsHiddenUntilShown) {
  ControlArray<TextBox> cells;
  cells.Design(TextBox(15));
  EXPECT_FALSE(cells.Load(2).Visible());
  EXPECT_TRUE(cells[1].Visible());
}

// Unload must also move the revision, because code that watches only that number would otherwise
// miss the closing.
TEST(FormTest, unloadingIsSeenByTheWindow) {
  SmallForm form;
  const unsigned seen = form.Revision();
  EXPECT_FALSE(form.Unloaded());
  form.Unload();
  EXPECT_TRUE(form.Unloaded());
  EXPECT_NE(form.Revision(), seen);
}

}  // namespace
}  // namespace glyphmaze
