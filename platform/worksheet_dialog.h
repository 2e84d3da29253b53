#pragma once

#include <optional>

#include <QDialog>

#include "games/worksheet.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace glyphmaze::platform {

using games::WorksheetChoice;

// Asks whether to add the answer key, how many different puzzles to make,
// and the sheets' options: a title, instructions, the bank, small letters,
// tiers and the number of secret words.
class WorksheetDialog : public QDialog {
 public:
  WorksheetDialog(const QString& title, const WorksheetChoice& start, QWidget* parent);
  WorksheetChoice Choice() const;

  // Shows the dialog modally; no value when the player cancelled.
  static std::optional<WorksheetChoice> Ask(const QString& title, const WorksheetChoice& start, QWidget* parent);

 private:
  void AddOptions(QFormLayout& layout, const games::SheetOptions& start);

  QCheckBox* withKey_;
  QSpinBox* puzzles_;
  QLineEdit* title_;
  QLineEdit* instructions_;
  QComboBox* bank_;
  QCheckBox* lowercase_;
  QCheckBox* tiers_;
  QSpinBox* secret_;
};

}  // namespace glyphmaze::platform
