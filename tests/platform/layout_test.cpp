// The main window as it opens: placement, captions, colours, focus order.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include "glyphmaze_version.h"
#include "platform/board_painter.h"
#include "platform/board_widget.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using ::testing::ElementsAre;

// Holds a freshly started window up against the form behind it, taking most expected values from
// the form and the results from the real widgets. SetUp stores three games and then starts the
// window, so the LayoutTest cases begin at rest, with no game chosen. What a start is to find must
// be prepared before Start, which is why the stored options have a fixture of their own below.
// Cases that need a running game or the keyboard focus bring that about themselves.
class LayoutTest : public WindowTest {
 protected:
  void SetUp() override {
    PrepareGames({"ZEBRAS:ZEBRA", "ANIMALS:CAT", "FRUIT:PEAR"});
    Start();
  }
};

// The form declares where each control lies; the window places its widget
// there, names it for a screen reader and shows its caption.
TEST_F(LayoutTest, everyControlLiesWhereItsFormPlacesItWithItsAccessibleName) {
  const TwipScale scale = window->Scale();
  // The menu bar lies above the client area, which keeps its size.
  EXPECT_EQ(window->Client().size(), QSize(scale.Px(11880), scale.Px(8475)));
  EXPECT_EQ(window->size(), window->Client().size() + QSize(0, window->MenuBar().height()));
  EXPECT_EQ(window->Client().y(), window->MenuBar().height());
  EXPECT_EQ(window->windowTitle(), kVersionText);
  int placed = 0;
  // A timer has no place on the window, and the picture box is checked after the loop as the
  // board, because its size comes from BoardPixelSize and not from the form.
  for (const Control* control : form->Controls()) {
    if (control->Kind() == ControlKind::Timer || control->Kind() == ControlKind::PictureBox) continue;
    ++placed;
    QWidget* widget = window->WidgetOf(*control);
    // Fatal, because the lines below use the widget; the other checks go on, so one run reports
    // every control that is out of place.
    ASSERT_NE(widget, nullptr) << control->Name();
    EXPECT_EQ(widget->objectName().toStdString(), control->Name());
    EXPECT_EQ(widget->geometry(), scale.Rect(control->Left(), control->Top(), control->Width(), control->Height()))
        << control->Name();
    EXPECT_EQ(widget->accessibleName().toStdString(), control->AccessibleName()) << control->Name();
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << control->Name();
    // Check boxes and push buttons both derive from QAbstractButton. Labels and lists give null
    // here and skip the caption check.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_EQ(button->text().toStdString(), control->AccessibleName());
    }
  }
  // Without this count the loop would also pass if the form listed too few controls.
  EXPECT_EQ(placed, 12) << "labels, lists, check boxes and buttons";
  EXPECT_EQ(window->Board().geometry(),
            QRect(QPoint(scale.Px(200), scale.Px(200)), BoardPixelSize(scale.PixelsPerTwip())));
  EXPECT_FALSE(window->Board().accessibleName().isEmpty());
}

TEST_F(LayoutTest, atNinetySixDpiATwipIsAFifteenthOfAPixel) {
  // The numbers below hold only at 96 DPI, where 1440 twips to the inch make 15 twips to the
  // pixel.
  if (window->logicalDpiX() != 96) GTEST_SKIP() << "screen at " << window->logicalDpiX() << " DPI";
  // 11880 / 15 = 792 and 8475 / 15 = 565.
  EXPECT_EQ(window->Client().size(), QSize(792, 565));
  // The board's corner at 200 twips comes to 13.3 pixels, which is cut to 13.
  EXPECT_EQ(window->Board().geometry(), QRect(13, 13, 501, 501));
}

TEST_F(LayoutTest, theBoardCoversTheNewGameButton) {
  QWidget* command1 = Widget(form->Command1);
  // childAt gives the topmost visible child at a point, so finding the board at the button's
  // centre means that the board is stacked above it.
  EXPECT_EQ(window->Client().childAt(command1->geometry().center()), &window->Board());
}

TEST_F(LayoutTest, startUpListsTheGamesInFileOrderWithNoneSelected) {
  EXPECT_THAT(Shown(form->List2), ElementsAre("ZEBRAS", "ANIMALS", "FRUIT"));
  EXPECT_EQ(SelectedIn(form->List2), "");
  EXPECT_TRUE(Widget<QLabel>(form->Label1)->text().isEmpty());
  EXPECT_FALSE(Widget<QCheckBox>(form->Check1)->isChecked());
  EXPECT_TRUE(Widget<QCheckBox>(form->Check2)->isChecked());
}

TEST_F(LayoutTest, tabbingVisitsTheControlsInOrderAndStartsNoGame) {
  QApplication::setActiveWindow(window.get());
  // Without an active window there may be no focus widget, and the loop below would follow a null
  // pointer.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->Board().setFocus();
  std::vector<std::string> visited;
  for (int i = 0; i < 10; ++i) {
    // The name is taken before Tab is sent, so the list starts with the board itself and the tenth
    // Tab leads to nothing that is recorded.
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_THAT(visited, ElementsAre("Picture1", "Command1", "List1", "List2", "Check1", "Check2", "Command2", "Command3",
                                   "Command4", "Command5"));
  // Passing through the games list must not select a row, since choosing a game starts it and its
  // clock.
  EXPECT_EQ(form->List2.ListIndex(), -1);
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(LayoutTest, bothListsShowGreenOnBlack) {
  // The words list has rows only once a game runs.
  ClickGame("ANIMALS");
  for (const ListBox* model : {&form->List1, &form->List2}) {
    const std::string name = model->Name();
    auto* list = Widget<QListView>(*model);
    list->clearSelection();  // the selection colours the row otherwise
    const QModelIndex first = list->model()->index(0, 0);
    // The list lays out new rows at its next turn of the event loop.
    ASSERT_TRUE(WaitFor([&] { return !list->visualRect(first).isEmpty(); })) << name;
    const QImage image = list->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), QColor(Qt::black)) << name;
    bool green = false;
    const QRect firstRow = list->visualRect(first);
    for (int x = firstRow.left(); x < firstRow.right() && !green; ++x) {
      for (int y = firstRow.top(); y < firstRow.bottom() && !green; ++y) {
        const QColor c = image.pixelColor(x, y);
        // Smoothed letters have many shades, so a range is accepted: pure green (0, 255, 0)
        // passes, while white fails on its red and blue.
        green = c.green() > 150 && c.red() < 80 && c.blue() < 80;
      }
    }
    EXPECT_TRUE(green) << name;
  }
}

TEST_F(LayoutTest, closingTheWindowEndsTheProgram) {
  // Queued to run inside exec, because ending the event loop has an effect only while it runs.
  QTimer::singleShot(0, window.get(), [this] { window->close(); });
  QTimer notEnded;  // gone with the test, so it cannot end a later one's loop
  notEnded.setSingleShot(true);
  QObject::connect(&notEnded, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  // If closing does not end the loop, this ends it after five seconds with 1, so the test fails
  // instead of hanging.
  notEnded.start(5000);
  EXPECT_EQ(QApplication::exec(), 0);
}

class StoredOptionsTest : public WindowTest {};

TEST_F(StoredOptionsTest, startUpFromAPreparedFileSetsBothBoxes) {
  PrepareGames({"ANIMALS:CAT"});
  Prepare({"settings/Practice=1", "settings/Visible=0"});
  Start();
  EXPECT_TRUE(Widget<QCheckBox>(form->Check1)->isChecked());
  EXPECT_FALSE(Widget<QCheckBox>(form->Check2)->isChecked());
  EXPECT_FALSE(Widget(form->List1)->isVisible());
  EXPECT_FALSE(Widget(form->Label3)->isVisible());
  // A widget in a hidden window also counts as not visible; this shows that the two above are
  // hidden on their own.
  EXPECT_TRUE(Widget(form->List2)->isVisible());
  EXPECT_THAT(Shown(form->List2), ElementsAre("ANIMALS"));
}

}  // namespace
}  // namespace glyphmaze::platform::testing
