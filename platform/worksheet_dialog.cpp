/*
 * Turns a starting WorksheetChoice into a modal form and reads the form back as a new one. Ask
 * builds the dialog, runs it and calls Choice only after acceptance, so cancelling yields no
 * value. The constructor creates the widgets and calls AddOptions midway, which puts the sheet
 * options between the puzzle count and the buttons. The bank is held as a row number, which kBanks
 * translates in both directions.
 */
#include "platform/worksheet_dialog.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "text/messages.h"

namespace glyphmaze::platform {

namespace {
constexpr int kMostPuzzles = 200;
constexpr int kMostSecretWords = 16;  // a game's words
// The bank's choices in the order the box lists them.
constexpr games::BankOrder kBanks[] = {games::BankOrder::Listed, games::BankOrder::Sorted, games::BankOrder::Hidden};

// What a line edit's frame and margins take of its width, in pixels.
constexpr int kFieldMargins = 16;

QString Shown(text::Msg message) { return QString::fromStdString(text::Message(message)); }
}  // namespace

WorksheetDialog::WorksheetDialog(const QString& title, const WorksheetChoice& start, QWidget* parent)
    : QDialog(parent),
      withKey_(new QCheckBox(QString::fromStdString(text::Message(text::Msg::WithAnswerKey)), this)),
      puzzles_(new QSpinBox(this)),
      title_(new QLineEdit(this)),
      instructions_(new QLineEdit(this)),
      bank_(new QComboBox(this)),
      lowercase_(new QCheckBox(Shown(text::Msg::SheetLowercase), this)),
      tiers_(new QCheckBox(Shown(text::Msg::SheetTiers), this)),
      secret_(new QSpinBox(this)) {
  setWindowTitle(title);
  setMinimumWidth(fontMetrics().horizontalAdvance(title) + 160);  // the whole title, and the title bar's buttons
  withKey_->setObjectName("withKey");
  withKey_->setChecked(start.withKey);
  puzzles_->setObjectName("puzzles");
  // The range goes in before the value, because a spin box clamps to the range in force: under
  // Qt's default of 0 to 99, a start of 150 would become 99.
  puzzles_->setRange(1, kMostPuzzles);
  puzzles_->setValue(start.puzzles);
  puzzles_->setAccessibleName(QString::fromStdString(text::Message(text::Msg::PuzzleCountName)));
  // Created after the fields, so it also comes last in the default tab order.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(withKey_);
  layout->addRow(QString::fromStdString(text::Message(text::Msg::PuzzleCountLabel)), puzzles_);
  AddOptions(*layout, start.options);
  layout->addRow(buttons);
}

// Fills in and lays out widgets the constructor has already created; the order of the addRow calls
// is the order on screen.
void WorksheetDialog::AddOptions(QFormLayout& layout, const games::SheetOptions& start) {
  title_->setObjectName("title");
  title_->setText(QString::fromStdString(start.title));
  title_->setPlaceholderText(Shown(text::Msg::SheetTitleHint));
  instructions_->setObjectName("instructions");
  instructions_->setText(QString::fromStdString(start.instructions));
  instructions_->setPlaceholderText(Shown(text::Msg::SheetInstructionsHint));
  // Each hint shown whole, in whatever language it is written.
  for (QLineEdit* field : {title_, instructions_}) {
    // A hint 240 pixels wide gives a field at least 256 wide.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(field->placeholderText()) + kFieldMargins);
  }
  bank_->setObjectName("bank");
  // These must stay in the order of kBanks, since a row's index is used to look up its value
  // there.
  for (const text::Msg shown : {text::Msg::SheetBankListed, text::Msg::SheetBankSorted, text::Msg::SheetBankHidden}) {
    bank_->addItem(Shown(shown));
  }
  // The position in kBanks is the row to select: Hidden is found at 2, the third row.
  bank_->setCurrentIndex(static_cast<int>(std::find(std::begin(kBanks), std::end(kBanks), start.bank) - kBanks));
  lowercase_->setObjectName("lowercase");
  lowercase_->setChecked(start.lowercase);
  tiers_->setObjectName("tiers");
  tiers_->setChecked(start.tiers);
  secret_->setObjectName("secret");
  secret_->setRange(0, kMostSecretWords);
  secret_->setValue(start.secret);
  secret_->setAccessibleName(Shown(text::Msg::SheetSecretName));
  layout.addRow(Shown(text::Msg::SheetTitleLabel), title_);
  layout.addRow(Shown(text::Msg::SheetInstructionsLabel), instructions_);
  layout.addRow(Shown(text::Msg::SheetBankLabel), bank_);
  layout.addRow(lowercase_);
  layout.addRow(tiers_);
  layout.addRow(Shown(text::Msg::SheetSecretLabel), secret_);
}

WorksheetChoice WorksheetDialog::Choice() const {
  // Trimming makes a title of spaces alone come back empty. A combo box with nothing selected
  // reports -1, which the max turns into 0, so the bank falls back to Listed.
  const games::SheetOptions options{
      .title = title_->text().trimmed().toStdString(),
      .instructions = instructions_->text().trimmed().toStdString(),
      .bank = kBanks[std::max(0, bank_->currentIndex())],
      .lowercase = lowercase_->isChecked(),
      .secret = secret_->value(),
      .tiers = tiers_->isChecked(),
  };
  return {withKey_->isChecked(), puzzles_->value(), options};
}

std::optional<WorksheetChoice> WorksheetDialog::Ask(const QString& title, const WorksheetChoice& start,
                                                    QWidget* parent) {
  // The widgets are children of this local dialog and go with it, so the choice is read out before
  // returning.
  WorksheetDialog dialog(title, start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace glyphmaze::platform
