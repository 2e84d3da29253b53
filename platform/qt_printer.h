#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/print_job.h"
#include "seams/printer.h"

class QPainter;
class QPrinter;

namespace glyphmaze::platform {

// Draws a form's client area with its top-left corner at the painter's
// origin, as vectors and text: picture boxes through the board painter,
// labels and list boxes as text in the forms' 8.25-point font. Other kinds
// of control are not drawn (the print layout has none). pixelsPerTwip is in
// the painter's logical units.
void PaintPage(QPainter& painter, const Form& page, double pixelsPerTwip);

// Draws page onto printer at its natural size, from the top left of the
// printable area; false when the printer could not take it.
bool PrintPage(QPrinter& printer, const Form& page);

// Prints through Qt Print Support on the default printer (CUPS on Linux),
// and saves pages as PDF files (through SavePdfFile: whole or not at all).
class QtPrinter final : public Printer {
 public:
  // A print still unanswered after printWait is reported as failed (see
  // PrintJobs).
  explicit QtPrinter(std::chrono::milliseconds printWait = std::chrono::seconds(5));
  PrintResult Print(const Form& page) override;
  std::optional<std::string> ChoosePdfFile(const std::string& fileName) override;
  bool SavePdf(const Form& page, const std::string& path) override;

  // Asks for the PDF's path, starting from the one given; an empty answer
  // cancels. Unset, a file dialog over parent asks the player.
  std::function<QString(const QString& suggested)> askPath;
  QPointer<QWidget> parent;

 private:
  PrintJobs jobs_;
};

}  // namespace glyphmaze::platform
