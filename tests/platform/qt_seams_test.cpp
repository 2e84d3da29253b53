// The Qt adapters of the message box, clock and mouse pointer.
#include <cmath>

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt_seams.h"

namespace glyphmaze::platform {
namespace {

// Runs the message box and mouse pointer adapters against real Qt and checks what the application
// then shows. Each box case fixes the buttons, the icon, the player's reply and the expected
// answer and Qt icon. The reply is queued before the box opens, since showing it blocks until it
// is answered; the queued call records the box's looks, then closes it, and the test compares both
// afterwards.
struct BoxCase {
  MsgButtons buttons;
  MsgIcon icon;
  QMessageBox::StandardButton press;  // NoButton: close the box with Escape
  MsgAnswer answer;
  QMessageBox::Icon qtIcon;
};

// "yesNoQuestionAnsweredYes", "okStopAnsweredByEscape", ...
std::string NameOf(const BoxCase& c) {
  // Indexed by the value of MsgIcon, so the order here must follow that enum. The result also
  // serves as the test's name: letters and digits only, and different for each case.
  const char* icons[] = {"None", "Stop", "Question", "Information"};
  std::string name = c.buttons == MsgButtons::YesNo ? "yesNo" : "ok";
  name += icons[static_cast<int>(c.icon)];
  switch (c.press) {
    case QMessageBox::NoButton: return name + "AnsweredByEscape";
    case QMessageBox::Yes: return name + "AnsweredYes";
    case QMessageBox::No: return name + "AnsweredNo";
    default: return name + "AnsweredOk";
  }
}

void PrintTo(const BoxCase& c, std::ostream* out) { *out << NameOf(c); }

class QtMessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

// What the box looked like when it opened, then answers it as the player would.
struct Seen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  bool modal = false;
};

// Call this before Show: the zero timer fires only once an event loop runs, which here is the
// box's own. The lambda keeps a reference, so seen must outlive the box.
void AnswerWhenOpen(Seen& seen, QMessageBox::StandardButton press) {
  QTimer::singleShot(0, [&seen, press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Filled by position, so the order must match the members of Seen.
    seen = {box->windowTitle(),
            box->text(),
            box->icon(),
            box->standardButtons(),
            box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton,
            box->isModal()};
    if (press == QMessageBox::NoButton) {
      // Ends the box with no button clicked; the cases expect No from a yes/no box and Ok from an
      // Ok box.
      box->reject();
    } else {
      box->button(press)->click();
    }
  });
}

TEST_P(QtMessageBoxTest, showsModallyTitledGlyphmazeAndReturnsTheAnswer) {
  const BoxCase& c = GetParam();
  QtMessageBox messages;
  bool ranBefore = false;
  // Stays false if the hook is never called, or is called with a modal box already up.
  messages.beforeShow = [&] { ranBefore = QApplication::activeModalWidget() == nullptr; };
  Seen seen;
  AnswerWhenOpen(seen, c.press);
  EXPECT_EQ(messages.Show("Do you want to resign this game?", c.buttons, c.icon), c.answer);
  EXPECT_TRUE(ranBefore);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.title, "Glyphmaze");
  EXPECT_EQ(seen.text, "Do you want to resign this game?");
  EXPECT_EQ(seen.icon, c.qtIcon);
  if (c.buttons == MsgButtons::YesNo) {
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
  } else {
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBoxTest,
    ::testing::Values(
        BoxCase{MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Yes, MsgAnswer::Yes, QMessageBox::Question},
        BoxCase{MsgButtons::YesNo, MsgIcon::Question, QMessageBox::No, MsgAnswer::No, QMessageBox::Question},
        BoxCase{MsgButtons::YesNo, MsgIcon::Question, QMessageBox::NoButton, MsgAnswer::No, QMessageBox::Question},
        BoxCase{MsgButtons::Ok, MsgIcon::Stop, QMessageBox::Ok, MsgAnswer::Ok, QMessageBox::Critical},
        BoxCase{MsgButtons::Ok, MsgIcon::Information, QMessageBox::NoButton, MsgAnswer::Ok, QMessageBox::Information},
        BoxCase{MsgButtons::Ok, MsgIcon::None, QMessageBox::Ok, MsgAnswer::Ok, QMessageBox::NoIcon}),
    [](const auto& info) { return NameOf(info.param); });

TEST(QtMousePointerTest, theHourglassCoversTheApplicationUntilTheDefaultReturns) {
  {
    QtMousePointer pointer;
    pointer.Set(Pointer::Hourglass);
    // Qt stacks override cursors: two pushes and one pop would leave one behind. The single
    // Default below must clear both calls.
    pointer.Set(Pointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    pointer.Set(Pointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Leaves the hourglass set as the scope ends, so the destructor has to restore the cursor.
    pointer.Set(Pointer::Hourglass);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // not left behind by the adapter
}

}  // namespace
}  // namespace glyphmaze::platform
