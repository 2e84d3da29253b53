#include "platform/qt_seams.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>

namespace glyphmaze::platform {

namespace {

QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

constexpr long long kSecondsPerDay = 86400;

}  // namespace

MsgAnswer QtMessageBox::Show(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  if (beforeShow) beforeShow();
  const bool yesNo = buttons == MsgButtons::YesNo;
  QMessageBox box(QtIcon(icon), kMessageTitle, QString::fromStdString(text),
                  yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent.data());
  box.setTextFormat(Qt::PlainText);
  if (yesNo) box.setDefaultButton(QMessageBox::Yes);
  const int answer = box.exec();
  if (!yesNo) return MsgAnswer::Ok;
  return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QtClock::QtClock() : start_(std::chrono::steady_clock::now()) {
  const QDateTime now = QDateTime::currentDateTime();
  startSeconds_ = QDate(1899, 12, 30).daysTo(now.date()) * kSecondsPerDay + now.time().msecsSinceStartOfDay() / 1000;
}

double QtClock::Now() {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
  return static_cast<double>(startSeconds_ + elapsed.count()) / kSecondsPerDay;
}

std::uint64_t QtClock::Ticks() {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

void QtMousePointer::Set(Pointer pointer) {
  const bool wait = pointer == Pointer::Hourglass;
  if (wait == waiting_) return;
  waiting_ = wait;
  if (wait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QtMousePointer::~QtMousePointer() {
  if (waiting_ && qApp != nullptr) QApplication::restoreOverrideCursor();
}

void QtBeeper::Beep() { QApplication::beep(); }

}  // namespace glyphmaze::platform
