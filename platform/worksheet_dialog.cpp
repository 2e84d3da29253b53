#include "platform/worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "text/messages.h"

namespace glyphmaze::platform {

namespace {
constexpr int kMostPuzzles = 200;
}  // namespace

WorksheetDialog::WorksheetDialog(const QString& title, WorksheetChoice start, QWidget* parent)
    : QDialog(parent),
      withKey_(new QCheckBox(QString::fromStdString(text::Message(text::Msg::WithAnswerKey)), this)),
      puzzles_(new QSpinBox(this)) {
  setWindowTitle(title);
  setMinimumWidth(fontMetrics().horizontalAdvance(title) + 160);  // the whole title, and the title bar's buttons
  withKey_->setObjectName("withKey");
  withKey_->setChecked(start.withKey);
  puzzles_->setObjectName("puzzles");
  puzzles_->setRange(1, kMostPuzzles);
  puzzles_->setValue(start.puzzles);
  puzzles_->setAccessibleName(QString::fromStdString(text::Message(text::Msg::PuzzleCountName)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(withKey_);
  layout->addRow(QString::fromStdString(text::Message(text::Msg::PuzzleCountLabel)), puzzles_);
  layout->addRow(buttons);
}

WorksheetChoice WorksheetDialog::Choice() const { return {withKey_->isChecked(), puzzles_->value()}; }

std::optional<WorksheetChoice> WorksheetDialog::Ask(const QString& title, WorksheetChoice start, QWidget* parent) {
  WorksheetDialog dialog(title, start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace glyphmaze::platform
