#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/print_job.h"
#include "seams/printer.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace glyphmaze::platform {

// Draws page with its top-left corner at the painter's origin, as vectors
// and text: the boards through the board painter, the texts and the lists
// in the forms' 8.25-point font. pixelsPerTwip is in the painter's logical
// units.
void PaintPage(QPainter& painter, const PrintedPage& page, double pixelsPerTwip);

// Draws page onto device at its natural size, from the top left of the
// printable area; false when the device could not take it.
bool PaintPageOn(QPagedPaintDevice& device, const PrintedPage& page);
// The same on printer, named as the program's print job.
bool PrintPage(QPrinter& printer, const PrintedPage& page);

// Prints through Qt Print Support on the default printer (CUPS on Linux),
// and saves pages as PDF files through WritePdf, which asks the printing
// system nothing: whole or not at all.
class QtPrinter final : public Printer {
 public:
  // A print still unanswered after printWait is given up on (see
  // PrintJobs), and so is the question for the printers before the print
  // dialog of worksheets.
  explicit QtPrinter(std::chrono::milliseconds printWait = std::chrono::seconds(5));
  PrintResult Print(const PrintedPage& page) override;
  std::optional<std::string> ChoosePdfFile(const std::string& fileName) override;
  PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) override;
  // In the print dialog over parent, on the default printer's paper.
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys) override;
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                            const std::string& path) override;

  // A file no PDF may replace (the library being played), by any path that
  // leads to it; empty: none.
  std::string keepOff;
  // Asks for the PDF's path, starting from the one given; an empty answer
  // cancels. Unset, a file dialog over parent asks the player.
  std::function<QString(const QString& suggested)> askPath;
  // Sets up printer for worksheets (the print dialog); false: cancelled.
  // Unset, a print dialog over parent asks the player.
  std::function<bool(QPrinter& printer)> askPrinter;
  QPointer<QWidget> parent;

 private:
  PdfRefusal Written(const std::string& path, const std::function<int(const std::string& path)>& write) const;

  PrintJobs jobs_;
  PrinterQuestion printers_;
};

}  // namespace glyphmaze::platform
