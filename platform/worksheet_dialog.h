#pragma once

#include <optional>

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace glyphmaze::platform {

// What the player chose for a worksheet before it is printed or saved.
struct WorksheetChoice {
  bool withKey = true;
  int puzzles = 1;  // different puzzles, each a sheet of its own
};

// Asks whether to add the answer key and how many different puzzles to make.
class WorksheetDialog : public QDialog {
 public:
  WorksheetDialog(const QString& title, WorksheetChoice start, QWidget* parent);
  WorksheetChoice Choice() const;

  // Shows the dialog modally; no value when the player cancelled.
  static std::optional<WorksheetChoice> Ask(const QString& title, WorksheetChoice start, QWidget* parent);

 private:
  QCheckBox* withKey_;
  QSpinBox* puzzles_;
};

}  // namespace glyphmaze::platform
