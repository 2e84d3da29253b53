#pragma once

#include <optional>

#include <QDialog>

#include "games/worksheet.h"

class QCheckBox;
class QSpinBox;

namespace glyphmaze::platform {

using games::WorksheetChoice;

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
