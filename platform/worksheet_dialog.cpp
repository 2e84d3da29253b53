/*
 * Builds the small form that asks for a worksheet's answer key and number of puzzles. Ask runs it
 * modally and reads the widgets through Choice only after OK, so Cancel and closing the dialog
 * both come back as no value.
 */
#include "platform/worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace glyphmaze::platform {

namespace {
constexpr int kMostPuzzles = 200;
}  // namespace

WorksheetDialog::WorksheetDialog(const QString& title, WorksheetChoice start, QWidget* parent)
    : QDialog(parent), withKey_(new QCheckBox("With &answer key", this)), puzzles_(new QSpinBox(this)) {
  setWindowTitle(title);
  withKey_->setObjectName("withKey");
  withKey_->setChecked(start.withKey);
  puzzles_->setObjectName("puzzles");
  // The range comes before the value because a spin box clamps on setValue: with its default top
  // of 99, a start of 150 would be cut to 99. A start of 0 becomes 1.
  puzzles_->setRange(1, kMostPuzzles);
  puzzles_->setValue(start.puzzles);
  puzzles_->setAccessibleName("Number of different puzzles");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(withKey_);
  layout->addRow("&Number of different puzzles:", puzzles_);
  layout->addRow(buttons);
}

// Reads the widgets as they stand.
WorksheetChoice WorksheetDialog::Choice() const { return {withKey_->isChecked(), puzzles_->value()}; }

std::optional<WorksheetChoice> WorksheetDialog::Ask(const QString& title, WorksheetChoice start, QWidget* parent) {
  WorksheetDialog dialog(title, start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace glyphmaze::platform
