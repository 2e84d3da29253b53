// The real designer window, offscreen, over a Form2 with fake seams and an
// in-memory library file; and the designer opened from the main window.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "designer/form2.h"
#include "tests/support/fakes.h"
#include "tests/support/recording_profile_store.h"
#include "platform/designer_window.h"
#include "platform/main_window.h"
#include "play/form1.h"

namespace glyphmaze::platform::testing {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kSaveChanges = "Save changes made?";

// Stands in for a message box as the player meets it: a window of its own
// becomes the active one while the box is open, and the designer's window
// is active again once it has closed.
class ActivatingBox final : public MessageBox {
 public:
  // EXPECT_TRUE is used because ASSERT_TRUE needs a function that returns void. The scripted
  // answer is taken while the box is still the active window, and returnTo is activated only after
  // the box has closed, so the caller gets its answer with the designer active again.
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) override {
    QWidget box;
    box.show();
    QApplication::setActiveWindow(&box);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    const MsgAnswer answer = answers.Show(text, buttons, icon);
    box.close();
    if (returnTo != nullptr) {
      QApplication::setActiveWindow(returnTo);
      EXPECT_TRUE(QTest::qWaitForWindowActive(returnTo));
    }
    return answer;
  }
  // Opens no window, so the active window and the focus stay as they were.
  std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& items) override {
    return answers.Choose(text, items);
  }
  glyphmaze::testing::FakeMessageBox answers;
  // Not owned. While it is null, Show closes its box and activates nothing; Open points it at the
  // designer.
  QWidget* returnTo = nullptr;
};

class DesignerWindowTest : public ::testing::Test {
 protected:
  // The library every test starts from: two games of one word each. A test that needs other
  // contents on opening calls Prepare before Open.
  void SetUp() override {
    store.Prepare("games", "1", "ANIMALS");
    store.Prepare("games", "2", "FRUIT");
    store.Prepare("ANIMALS", "1", "LION");
    store.Prepare("FRUIT", "1", "APPLE");
  }
  // Keyboard focus works only in an active window, so the window is shown, exposed and activated
  // before a test sends keys. A failed ASSERT here leaves only Open: the test body goes on.
  void Open() {
    designer = std::make_unique<DesignerWindow>(fakes.services(), box, run, nullptr);
    box.returnTo = &Window();
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  Form2& Form() { return designer->Form(); }
  FormWindow& Window() { return *designer; }
  QLineEdit& Box(const TextBox& model) { return *Window().Widget<QLineEdit>(model); }
  // Cells are counted from 1 to 16, as in the form's Text array.
  QLineEdit& Cell(int i) { return Box(Form().Text[i]); }
  void Click(const CommandButton& button) { QTest::mouseClick(Window().Widget<QPushButton>(button), Qt::LeftButton); }
  Texts Asked() const {
    Texts texts;
    for (const auto& shown : box.answers.shown) texts.push_back(shown.text);
    return texts;
  }
  // Reads the rows from the view's own model, not from List1's items, so a list box that was not
  // refreshed shows up as a failure.
  Texts ShownGames() {
    const QAbstractItemModel& rows = *Window().Widget<QListView>(Form().List1)->model();
    Texts names;
    for (int i = 0; i < rows.rowCount(); ++i) names.push_back(rows.index(i, 0).data().toString().toStdString());
    return names;
  }

  // Members are destroyed in reverse order, so designer goes first, while the store, services, box
  // and run it was built with still exist. Keep designer last.
  glyphmaze::testing::RecordingProfileStore store;
  glyphmaze::testing::FakeServices fakes{store};
  ActivatingBox box;
  DesignerRun run;
  std::unique_ptr<DesignerWindow> designer;
};

TEST_F(DesignerWindowTest, everyControlStandsWhereItsModelSaysWithItsNames) {
  Open();
  const TwipScale scale = Window().Scale();
  EXPECT_EQ(Window().windowTitle(), "Create Glyphmaze");
  EXPECT_EQ(Window().size(), QSize(scale.Px(6915), scale.Px(5655)));
  for (const Control* control : Form().Controls()) {
    const QWidget* widget = Window().WidgetOf(*control);
    ASSERT_NE(widget, nullptr) << control->Name() << " " << control->Index();
    EXPECT_EQ(widget->accessibleName().toStdString(), control->AccessibleName());
    if (control->Kind() == ControlKind::Label) continue;  // sized to its caption
    const Bounds& b = control->Geometry();
    EXPECT_EQ(widget->geometry(), scale.Rect(b.left, b.top, b.width, b.height)) << control->Name();
  }
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(Cell(i).accessibleName().toStdString(), "Word " + std::to_string(i));
    EXPECT_EQ(Cell(i).maxLength(), 15);
    if (i > 1) {
      // QRect's bottom() is top + height - 1, so this asks for cells that touch without gap or
      // overlap: a cell with top 100 and height 20 has bottom 119, and the next must start at 120.
      // Cell 1 has no cell above it to compare with.
      EXPECT_EQ(Cell(i).geometry().top(), Cell(i - 1).geometry().bottom() + 1) << i;
    }
  }
  EXPECT_EQ(Box(Form().Text1).maxLength(), 30);
  EXPECT_EQ(ShownGames(), (Texts{"ANIMALS", "FRUIT"}));
  EXPECT_EQ(Box(Form().Text1).text(), "ANIMALS");
  EXPECT_EQ(Cell(1).text(), "LION");
}

TEST_F(DesignerWindowTest, theDesignerScalesAsOneAndOpensAtItsFirstSize) {
  Open();
  const TwipScale first = Window().Scale();
  // The opening size is also the smallest, so the window can grow but not shrink. Doubling both
  // sides keeps the proportions and must give a zoom of exactly 2.
  EXPECT_EQ(Window().minimumSize(), Window().size());
  Window().resize(Window().size() * 2);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(Window().Zoom(), 2.0);
  const TwipScale scale = Window().Scale();
  EXPECT_DOUBLE_EQ(scale.PixelsPerTwip(), first.PixelsPerTwip() * 2);
  for (const Control* control : Form().Controls()) {
    if (control->Kind() == ControlKind::Label) continue;  // sized to its caption
    const Bounds& b = control->Geometry();
    EXPECT_EQ(Window().WidgetOf(*control)->geometry(), scale.Rect(b.left, b.top, b.width, b.height)) << control->Name();
  }
}

// The expected order has 1 + 1 + 16 + 1 + 4 = 23 stops, so 22 Tabs lead from the list to Command4,
// and Backtab must then return to Command3. Changed must still be 0 at the end: a Tab pressed in a
// cell moves on without counting as an edit, unlike the keys in DesignerKeys.
TEST_F(DesignerWindowTest, tabVisitsTheListNameCellsAndButtonsInOrderAndMarksNothing) {
  Open();
  std::vector<QWidget*> expected{Window().WidgetOf(Form().List1), &Box(Form().Text1)};
  for (int i = 1; i <= 16; ++i) expected.push_back(&Cell(i));
  expected.push_back(Window().WidgetOf(Form().Combo1));
  for (const CommandButton* b : {&Form().Command1, &Form().Command2, &Form().Command3, &Form().Command4}) {
    expected.push_back(Window().WidgetOf(*b));
  }
  expected.front()->setFocus();
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), expected[expected.size() - 2]);
  EXPECT_EQ(Form().Changed, 0);
}

// name becomes the suffix of the test's name, so it must be unique among the cases and hold only
// letters and digits.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the plain fixture through WithParamInterface, so the TEST_F tests can go
// on using DesignerWindowTest without one.
class DesignerKeys : public DesignerWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DesignerKeys, anyKeyInACellOrTheNameBoxMarksAChange) {
  Open();
  for (QLineEdit* box : {&Cell(7), &Box(Form().Text1)}) {
    // Cleared for each box, or the mark left by the cell would let the name box pass unchecked.
    // The arrow, Shift and Enter cases change no text and must still set it.
    Form().Changed = 0;
    box->setFocus();
    QTest::keyClick(box, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Form().Changed, 1) << box->objectName().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, DesignerKeys,
                         ::testing::Values(KeyCase{"letter", Qt::Key_Q, Qt::NoModifier},
                                           KeyCase{"arrow", Qt::Key_Left, Qt::NoModifier},
                                           KeyCase{"shift", Qt::Key_Shift, Qt::ShiftModifier},
                                           KeyCase{"enter", Qt::Key_Return, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignerWindowTest, characterInTheNameBoxShowsTheListReadAgain) {
  Open();
  // Added after the window has read the list, so TOYS can appear only if the key press makes it
  // read the store again. The typed name must survive that reading.
  store.Prepare("games", "3", "TOYS");
  Box(Form().Text1).setFocus();
  QTest::keyClick(&Box(Form().Text1), Qt::Key_S);
  EXPECT_EQ(ShownGames(), (Texts{"ANIMALS", "FRUIT", "TOYS"}));
  EXPECT_EQ(Box(Form().Text1).text(), "ANIMALSs");
}

TEST_F(DesignerWindowTest, pasteAndTheProgramsTextMarkNoChange) {
  Open();
  QApplication::clipboard()->setText("TIGER");
  Cell(2).setFocus();
  Cell(2).paste();
  // The pasted text does reach the model, yet Changed stays 0, so Command4 closes the window
  // without asking anything.
  EXPECT_EQ(Form().Text[2].Text(), "TIGER");
  EXPECT_EQ(Form().Changed, 0);
  Click(Form().Command4);
  EXPECT_TRUE(Asked().empty());
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(DesignerWindowTest, newEntryAnsweredNoPutsTheFocusInTheNameBox) {
  Open();
  // Starts the focus away from the name box, so finding it there afterwards proves that the No
  // moved it. No also empties the cells, where Yes keeps them, as the directions test shows.
  Cell(3).setFocus();
  box.answers.answers = {MsgAnswer::No};
  Click(Form().Command1);
  EXPECT_TRUE(Box(Form().Text1).hasFocus());
  EXPECT_EQ(Cell(1).text(), "");
}

// The window is active again once a box closes; that is no activation of the
// form, which would clear Changed and let the next Save do nothing.
TEST_F(DesignerWindowTest, nameMessageLeavesTheGameChangedAfterItCloses) {
  Open();
  Cell(1).setFocus();
  QTest::keyClick(&Cell(1), Qt::Key_X);
  Box(Form().Text1).clear();
  // The widget and the model are emptied by separate calls, so that both hold no name when Save is
  // clicked.
  Form().Text1.Edit("");
  Click(Form().Command3);
  // The second click is the real check: the same message comes again only if Changed outlived the
  // first box and the window's return to being active.
  Click(Form().Command3);
  EXPECT_EQ(Asked(), (Texts{"Please give your game a name", "Please give your game a name"}));
  EXPECT_EQ(Form().Changed, 1);
}

TEST_F(DesignerWindowTest, closeControlAsksAboutUnsavedEditsAndStaysOpenWhereExitWould) {
  Open();
  Cell(2).setFocus();
  QTest::keyClicks(&Cell(2), "puma");
  // With No as the reply, the first close must leave the window open; the second hides it. The
  // word typed as "puma" is in the store as "PUMA" by then.
  box.answers.answers = {MsgAnswer::No};
  Window().close();
  EXPECT_TRUE(Window().isVisible());
  Window().close();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(Asked().back(), kSaveChanges);
  EXPECT_EQ(store.memory.Read("wsearch.ini", "ANIMALS", "2"), "PUMA");
}

// The choice of directions, worked with the keyboard as a player would.
TEST_F(DesignerWindowTest, directionsChosenInTheWindowAreSavedAndKeptByNewEntry) {
  Open();
  auto& choice = *Window().Widget<QComboBox>(Form().Combo1);
  EXPECT_EQ(choice.currentText(), "All eight directions");
  EXPECT_EQ(choice.count(), 3);
  choice.setFocus();
  // Two steps down from the first of three entries reach the last one.
  QTest::keyClick(&choice, Qt::Key_Down);
  QTest::keyClick(&choice, Qt::Key_Down);
  EXPECT_EQ(choice.currentText(), "Across and down");
  EXPECT_EQ(Form().Changed, 1);
  Click(Form().Command3);
  EXPECT_EQ(store.memory.Read("wsearch.ini", "ANIMALS", "Directions"), "across-down");
  EXPECT_EQ(store.memory.Read("wsearch.ini", "ANIMALS", "1"), "LION");
  box.answers.answers = {MsgAnswer::Yes};
  Click(Form().Command1);
  EXPECT_EQ(choice.currentText(), "Across and down");
  EXPECT_EQ(Cell(1).text(), "LION");
}

TEST_F(DesignerWindowTest, anUnknownValueShowsAsAllEightAndIsKeptWhenOtherChangesAreSaved) {
  // Stored before Open, so the window meets the value on loading. The test never touches the combo
  // box; saving the edited cell must not write the displayed choice over "spiral".
  store.Prepare("ANIMALS", "Directions", "spiral");
  Open();
  EXPECT_EQ(Window().Widget<QComboBox>(Form().Combo1)->currentText(), "All eight directions");
  Cell(2).setFocus();
  QTest::keyClicks(&Cell(2), "puma");
  Click(Form().Command3);
  EXPECT_EQ(store.memory.Read("wsearch.ini", "ANIMALS", "2"), "PUMA");
  EXPECT_EQ(store.memory.Read("wsearch.ini", "ANIMALS", "Directions"), "spiral");
}

// The main window with the designer behind its Designer button, as the
// program wires them.
class DesignerFromMainWindow : public DesignerWindowTest {
 protected:
  // The designer's window is a child of the main window.
  void TearDown() override { designer.reset(); }
  void StartMain() {
    main = std::make_unique<Form1>(fakes.services());
    main->Form_Load();
    mainWindow = std::make_unique<MainWindow>(*main);
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    main->ShowDesigner = [this] {
      designer = std::make_unique<DesignerWindow>(fakes.services(), box, run, mainWindow.get());
      box.returnTo = &Window();
      // Queued before ShowModal, which returns only once the designer has closed; the zero timer
      // fires inside its event loop, with the window open. Having the window as context drops the
      // call if the window is destroyed first.
      QTimer::singleShot(0, &Window(), [this] {
        // Once: a second designer opened over the first would run it again.
        if (auto run = std::exchange(whileOpen, nullptr)) run();
      });
      designer->ShowModal();
    };
  }
  // Sent straight to the button, and returns only after the designer has closed, so whileOpen must
  // be set before it and must close the designer itself.
  void ClickDesignerButton() { QTest::mouseClick(mainWindow->Widget<QPushButton>(main->Command2), Qt::LeftButton); }
  // A click as the window system delivers it, which a modal window blocks.
  void ClickInMainWindow(QWidget& widget, QPoint at) {
    QTest::mouseClick(mainWindow->windowHandle(), Qt::LeftButton, {}, widget.mapTo(mainWindow.get(), at));
  }

  // main comes before mainWindow, which refers to it and so must be destroyed first. Both go
  // before the base fixture's designer, which mainWindow would delete as its child; that is why
  // TearDown resets designer earlier.
  std::unique_ptr<Form1> main;
  std::unique_ptr<MainWindow> mainWindow;
  std::function<void()> whileOpen;
};

TEST_F(DesignerFromMainWindow, noGameStartsWhileTheDesignerIsOpenAndItsSavesAreListedAfter) {
  StartMain();
  whileOpen = [this] {
    EXPECT_EQ(QApplication::activeModalWidget(), &Window());
    QListView& games = *mainWindow->Widget<QListView>(main->List2);
    ClickInMainWindow(*games.viewport(), games.visualRect(games.model()->index(0, 0)).center());
    QWidget& designerButton = *mainWindow->WidgetOf(main->Command2);
    ClickInMainWindow(designerButton, designerButton.rect().center());
    EXPECT_EQ(main->List1.ListCount(), 0);
    EXPECT_FALSE(main->Timer1.Enabled());
    EXPECT_FALSE(main->Timer2.Enabled());
    Box(Form().Text1).setFocus();
    // Selects the whole name, so that "Pets" replaces ANIMALS instead of being added to it. The
    // main list must then show PETS in its place.
    QTest::keyClick(&Box(Form().Text1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Box(Form().Text1), "Pets");
    Click(Form().Command4);
  };
  ClickDesignerButton();
  EXPECT_FALSE(designer->isVisible());
  EXPECT_EQ(Asked(), (Texts{kSaveChanges}));
  EXPECT_EQ(main->List2.Items(), (Texts{"PETS", "FRUIT"}));
  EXPECT_EQ(main->List1.ListCount(), 0);
  EXPECT_TRUE(main->Timer2.Enabled());
}

TEST_F(DesignerFromMainWindow, gamesValueEndsTheMainListOnceTheDesignerHasClosed) {
  // Replaces FRUIT at key 2 and moves it to key 3. The main list shows all three at first, while
  // the designer's stops before "games"; after the designer closes, the main list must stop there
  // too, leaving out FRUIT.
  store.Prepare("games", "2", "games");
  store.Prepare("games", "3", "FRUIT");
  StartMain();
  ASSERT_EQ(main->List2.Items(), (Texts{"ANIMALS", "games", "FRUIT"}));
  whileOpen = [this] {
    EXPECT_EQ(Form().List1.Items(), (Texts{"ANIMALS"}));
    Click(Form().Command4);
  };
  ClickDesignerButton();
  EXPECT_EQ(main->List2.Items(), (Texts{"ANIMALS"}));
}

}  // namespace
}  // namespace glyphmaze::platform::testing
