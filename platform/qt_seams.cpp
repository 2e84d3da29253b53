/*
 * Puts the game's messages, choices, wait cursor and beep on the screen through Qt. The two boxes
 * run beforeShow, then hold the caller in a modal dialog and turn its result into the game's own
 * types. The cursor remembers in waiting_ whether it has an override in force.
 */
#include "platform/qt_seams.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "text/letters.h"
#include "text/messages.h"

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

// A carriage return alone starts a new line in the box, as a line feed does.
QString ShownText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // The pair goes first; otherwise "a\r\nb" would end up with two line feeds and show an empty
  // line.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

MsgAnswer QtMessageBox::Show(const std::string& text, MsgButtons buttons, MsgIcon icon) {
  if (beforeShow) beforeShow();
  const bool yesNo = buttons == MsgButtons::YesNo;
  QMessageBox box(QtIcon(icon), QString::fromStdString(text::Message(text::Msg::ApplicationName)), ShownText(text),
                  yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent.data());
  // Left to itself, Qt guesses the format, and text that looks like markup would be shown as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  if (yesNo) box.setDefaultButton(QMessageBox::Yes);
  const int answer = box.exec();
  if (!yesNo) return MsgAnswer::Ok;
  return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<std::size_t> QtMessageBox::Choose(const std::string& text, const std::vector<std::string>& items) {
  if (beforeShow) beforeShow();
  QStringList shown;
  for (const std::string& item : items) shown << ShownText(text::Printable(item));
  bool chosen = false;
  const QString item = QInputDialog::getItem(parent.data(),
                                             QString::fromStdString(text::Message(text::Msg::ApplicationName)),
                                             ShownText(text), shown, 0, false, &chosen);
  if (!chosen) return std::nullopt;
  // The dialog returns the text and not its position, so it is looked up in the list as shown,
  // where the first match counts.
  const auto at = shown.indexOf(item);
  return at < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(at));
}

void QtMousePointer::Set(Pointer pointer) {
  const bool wait = pointer == Pointer::Hourglass;
  // Qt keeps override cursors on a stack. Skipping a repeated request means one restore is enough
  // to bring the old cursor back.
  if (wait == waiting_) return;
  waiting_ = wait;
  if (wait) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QtMousePointer::~QtMousePointer() {
  // The pointer may outlive the application object, and then there is no cursor left to restore.
  if (waiting_ && qApp != nullptr) QApplication::restoreOverrideCursor();
}

void QtBeeper::Beep() { QApplication::beep(); }

}  // namespace glyphmaze::platform
