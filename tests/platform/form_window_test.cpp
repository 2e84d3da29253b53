// The form window over a small form of its own: what reaches the models.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "controls/form.h"
#include "platform/form_window.h"

namespace glyphmaze::platform::testing {
namespace {

using Events = std::vector<std::string>;

// A form with two text boxes and a button whose handlers write what they receive into one list, so
// that a test can check the order of different events and not just their number.
class TypingForm : public Form {
 public:
  TypingForm() : Form("Typing", 4000, 2000) {
    // The number after the bounds is the place in the tab order: Box 0, Close 1, Other 2. It
    // differs from the order of these calls on purpose, so the two cannot be confused.
    Place(Box, "Box", {100, 100, 2000, 285}, 0, "Box");
    Place(Other, "Other", {100, 500, 2000, 285}, 2, "Other");
    Place(Close, "Close", {100, 1000, 1200, 400}, 1, "Close");
    Box.OnKeyDown = [this](int key, int) { events.push_back("down " + std::to_string(key)); };
    Box.OnKeyPress = [this](int c) { events.push_back("press " + std::string(1, static_cast<char>(c))); };
    // Records the text as the model holds it during the event, which shows that the model is
    // updated before the handler runs.
    Box.OnChange = [this] { events.push_back("change " + Box.Text()); };
    Close.OnClick = [this] { Unload(); };
  }
  // Takes at most five characters.
  TextBox Box{5};
  TextBox Other;
  CommandButton Close{"Close"};
  Events events;
};

class FormWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QLineEdit& Box() { return *window.Widget<QLineEdit>(form.Box); }

  // Declared before the window, which works on it, so it is built first and destroyed last.
  TypingForm form;
  FormWindow window{form};
};

TEST_F(FormWindowTest, aTypedCharacterGoesDownThenIsPressedThenChangesTheText) {
  Box().setFocus();
  QTest::keyClick(&Box(), Qt::Key_C);
  QTest::keyClick(&Box(), Qt::Key_Left);
  // The key code stands for the key and is the same for c and C, while the press carries the
  // character itself. The arrow key yields no character, so it only goes down.
  EXPECT_EQ(form.events, (Events{"down " + std::to_string(Qt::Key_C), "press c", "change c",
                                 "down " + std::to_string(Qt::Key_Left)}));
  EXPECT_EQ(form.Box.Text(), "c");
}

TEST_F(FormWindowTest, aPasteChangesTheTextWithoutAKey) {
  // Four letters, within the limit of five, so the text arrives whole.
  QApplication::clipboard()->setText("PEAR");
  Box().paste();
  EXPECT_EQ(form.events, (Events{"change PEAR"}));
  EXPECT_EQ(form.Box.Text(), "PEAR");
}

TEST_F(FormWindowTest, theProgramsTextShowsAndIsCutToTheLimit) {
  form.Box.SetText("APPLES");
  // Text set by the program reaches the widget on Sync. Six letters are cut to the first five.
  window.Sync();
  EXPECT_EQ(Box().text(), "APPLE");
  EXPECT_EQ(Box().maxLength(), 5);
}

TEST_F(FormWindowTest, aFocusRequestMovesTheFocusWhateverTheControlsKind) {
  Box().setFocus();
  for (Control* control : std::initializer_list<Control*>{&form.Other, &form.Close}) {
    // On the model this is only a request; Sync then moves the real focus. A text box and a button
    // are both tried.
    control->SetFocus();
    window.Sync();
    EXPECT_TRUE(window.WidgetOf(*control)->hasFocus()) << control->Name();
  }
}

TEST_F(FormWindowTest, tabOrderIsTheFormsAndWidgetsAreTheModels) {
  Box().setFocus();
  QTest::keyClick(&Box(), Qt::Key_Tab);
  // Close is second in the tab order although it stands lowest on the form.
  EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(form.Close));
  EXPECT_EQ(window.WidgetOf(form.Close)->objectName(), "Close");
  EXPECT_EQ(window.WidgetOf(form.Other)->accessibleName(), "Other");
}

TEST_F(FormWindowTest, unloadingTheFormClosesTheWindow) {
  QTest::mouseClick(window.Widget<QPushButton>(form.Close), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(FormWindowTest, theCloseControlAsksTheFormWhichMayKeepTheWindowOpen) {
  int asked = 0;
  bool agree = false;
  // The form decides: as long as the handler does not call Unload, the window ignores the close
  // and stays visible. Each attempt asks exactly once, which gives two in all.
  form.OnCloseRequest = [&] {
    ++asked;
    if (agree) form.Unload();
  };
  window.close();
  EXPECT_TRUE(window.isVisible());
  agree = true;
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(asked, 2);
}

TEST(FormWindowModalTest, showModalReturnsOnceTheFormHasUnloaded) {
  // Declared before the window that gets it as owner, so it is destroyed after it.
  QWidget owner;
  owner.show();
  TypingForm form;
  FormWindow window(form, &owner);
  bool ownerBlocked = false;
  // Queued before ShowModal, which blocks, and run by its event loop. The modal state has to be
  // noted here, since it is over once ShowModal returns.
  QTimer::singleShot(0, &window, [&] {
    ownerBlocked = QApplication::activeModalWidget() == &window;
    form.Unload();
    // The form is unloaded outside any event of its widgets, so the window is brought in line with
    // it by hand.
    window.Sync();
  });
  window.ShowModal();
  EXPECT_TRUE(ownerBlocked);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace glyphmaze::platform::testing
