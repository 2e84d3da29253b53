// A real message box over the real window: what the player sees while it is open.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/board_widget.h"
#include "platform/qt_seams.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

class ModalBoxTest : public WindowTest {
 protected:
  void SetUp() override {
    PrepareGames({"ANIMALS:CAT,HORSE,DOG"});
    messages = &box;
    Start();
    window->ShowMessagesOver(box);
  }
  // The colour on screen at the east point of the ring of cell.
  QColor OnScreenAtRingOf(Cell cell) const {
    // The pixel just inside the ring's east point lies wholly under its line.
    const double perTwip = window->Scale().PixelsPerTwip();
    const QPoint at = window->Board().mapTo(window.get(), QPoint(0, 0)) +
                      QPoint(static_cast<int>((kCellTwips * cell.col + 400) * perTwip),
                             static_cast<int>((kCellTwips * cell.row + 200) * perTwip));
    return window->screen()->grabWindow(window->winId()).toImage().pixelColor(at);
  }
  QtMessageBox box;
};

TEST_F(ModalBoxTest, theMismatchBoxOpensOverTheWindowWhileTheBoardShowsTheRings) {
  ClickGame("ANIMALS");
  const Cell wrong = CellNoWordBeginsWith();
  bool ringShownWhileOpen = false;
  QWidget* parent = nullptr;
  QTimer::singleShot(0, [&] {
    auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    parent = open->parentWidget();
    ringShownWhileOpen = WaitFor([&] { return OnScreenAtRingOf(wrong) == QColor(Qt::black); });
    open->button(QMessageBox::Ok)->click();
  });
  ClickCell(wrong);
  EXPECT_TRUE(ringShownWhileOpen);
  EXPECT_EQ(parent, window.get());
  EXPECT_TRUE(WaitFor([&] { return OnScreenAtRingOf(wrong) == QColor(Qt::white); }));
}

// The question of which game a code means: a list over the window, the first
// item offered, the names shown escaped; Cancel chooses nothing.
TEST_F(ModalBoxTest, aChoiceIsAskedOverTheWindowAndCancelChoosesNothing) {
  for (const bool accept : {true, false}) {
    QStringList offered;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
      auto* open = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(open, nullptr);
      parent = open->parentWidget();
      offered = open->comboBoxItems();
      open->setTextValue(offered.value(1));
      if (accept)
        open->accept();
      else
        open->reject();
    });
    const std::optional<std::size_t> chosen = box.Choose("Which game?", {"CAFE", "CAF\x1b"});
    EXPECT_EQ(offered, (QStringList{"CAFE", "CAF\\x1B"}));
    EXPECT_EQ(parent, window.get());
    EXPECT_EQ(chosen, accept ? std::optional<std::size_t>(1) : std::nullopt);
  }
}

}  // namespace
}  // namespace glyphmaze::platform::testing
