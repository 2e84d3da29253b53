// Statistics and Clear Statistics in the real window, answered in real boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt_seams.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

class StatisticsWindow : public WindowTest {
 protected:
  void SetUp() override {
    Prepare({"settings/Time=1.53935185185185E-03", "settings/Title=FRUIT"});
    messages = &box;
    Start();
    window->ShowMessagesOver(box);
  }
  // Presses the button; the box it opens is read, then answered with press.
  QString PressAndAnswer(const CommandButton& button, QMessageBox::StandardButton press) {
    QString text;
    QTimer::singleShot(0, [&] {
      auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(open, nullptr);
      text = open->text();
      open->button(press)->click();
    });
    QTest::mouseClick(Widget<QPushButton>(button), Qt::LeftButton);
    return text;
  }
  QtMessageBox box;
};

TEST_F(StatisticsWindow, theRecordShowsOnItsOwnLineAndTheCarriageReturnsBreakLines) {
  EXPECT_EQ(PressAndAnswer(form->Command4, QMessageBox::Ok), "Fastest overall time 00:02:13 on FRUIT\n\n");
}

TEST_F(StatisticsWindow, clearAnsweredYesForgetsTheRecord) {
  EXPECT_EQ(PressAndAnswer(form->Command5, QMessageBox::Yes), "Are you sure you wish to clear statistics?");
  EXPECT_EQ(form->BestTime, 0);
  EXPECT_EQ(store.memory.Read("wsearch.ini", "settings", "Time"), "0");
  // No record: Statistics opens no box.
  QTest::mouseClick(Widget<QPushButton>(form->Command4), Qt::LeftButton);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace glyphmaze::platform::testing
