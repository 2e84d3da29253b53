/*
 * Draws a page measured in twips on a Qt paint device and takes it to a printer or into a PDF.
 * PaintPage does the drawing for both, and PaintPageOn gives it the scale from the device's
 * resolution, so paper and file share one layout. A plain print runs on a thread of jobs_ and
 * shows no dialog, while worksheets wait for the answer of printers_ and then go through a dialog
 * on the caller's thread. Both ways of saving a PDF pass through Written, which guards the file
 * named by keepOff before anything is written.
 */
#include "platform/qt_printer.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "controls/controls.h"
#include "files/files.h"
#include "platform/board_painter.h"
#include "platform/pdf_file.h"
#include "platform/twips.h"
#include "platform/worksheet_page.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {

constexpr double kFontTwips = 8.25 * 20;  // 8.25 points, 20 twips each
constexpr int kListInsetTwips = 45;       // between a list's frame and its text
// Around the page in a PDF: a printer's printable area starts about as far in.
constexpr double kPdfMarginMillimetres = 12.7;

// The size is set in pixels, so the text grows with the rest of the page. At 600 dots per inch a
// twip is 600 / 1440 = 0.417 pixels, and 165 twips give 68.75, rounded to 69. The lower bound of 1
// is there because Qt refuses a pixel size of zero.
QFont TextFont(const QPainter& painter, bool bold, double pixelsPerTwip) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontTwips * pixelsPerTwip))));
  font.setBold(bold);
  return font;
}

void PaintCaption(QPainter& painter, const PrintedPage::Text& caption, QRect at, double pixelsPerTwip) {
  painter.setFont(TextFont(painter, caption.bold, pixelsPerTwip));
  painter.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(caption.text));
}

// A thin frame and the lines one under the other from the top; what does
// not fit is cut off, as in a list box.
void PaintList(QPainter& painter, const PrintedPage::List& list, QRect at, double pixelsPerTwip) {
  // 15 twips are one pixel at 96 dots per inch; at 600 they come to 6.25, rounded to 6. A tiny
  // scale still gets a line one pixel wide.
  const double line = std::max(1.0, std::round(pixelsPerTwip * 15.0));
  painter.setPen(QPen(Qt::black, line));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the outline, so moving it in by half its width keeps the whole frame
  // within the list's place.
  painter.drawRect(QRectF(at).adjusted(line / 2, line / 2, -line / 2, -line / 2));
  const QFont font = TextFont(painter, false, pixelsPerTwip);
  painter.setFont(font);
  const int inset = static_cast<int>(std::lround(kListInsetTwips * pixelsPerTwip));
  const QRect inside = at.adjusted(inset, inset, -inset, -inset);
  // Measured for the painter's own device, whose resolution can differ from the screen's.
  const int step = QFontMetrics(font, painter.device()).height();
  painter.save();
  // This clip replaces the one PaintPage set for the page, until the restore after the loop.
  painter.setClipRect(inside);
  QRect row(inside.left(), inside.top(), inside.width(), step);
  for (const std::string& item : list.lines) {
    // A row that only partly fits is still drawn and cut by the clip. With 100 pixels inside and a
    // step of 30, rows start at 0, 30, 60 and 90, and the one at 120 ends the loop.
    if (row.top() >= inside.bottom()) break;
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(item));
    row.translate(0, step);
  }
  painter.restore();
}

QRect PlaceOn(const TwipScale& scale, const PagePlace& place) {
  return scale.Rect(place.left, place.top, place.width, place.height);
}

}  // namespace

void PaintPage(QPainter& painter, const PrintedPage& page, double pixelsPerTwip) {
  const TwipScale scale(pixelsPerTwip);
  painter.save();
  painter.setClipRect(scale.Rect(0, 0, page.width, page.height));
  painter.setPen(Qt::black);
  for (const PrintedPage::Board& board : page.boards) {
    painter.save();
    // Only the corner of the board's place is used here; its size follows from the scale through
    // BoardPixelSize. The save and restore around it undo the shift and bring back the black pen
    // for the captions.
    painter.translate(PlaceOn(scale, board.place).topLeft());
    const QRegion whole(QRect(QPoint(0, 0), BoardPixelSize(pixelsPerTwip)));
    PaintBoard(painter, board.picture, board.rings, whole, pixelsPerTwip);
    painter.restore();
  }
  for (const PrintedPage::Text& caption : page.texts) {
    PaintCaption(painter, caption, PlaceOn(scale, caption.place), pixelsPerTwip);
  }
  for (const PrintedPage::List& list : page.lists) PaintList(painter, list, PlaceOn(scale, list.place), pixelsPerTwip);
  painter.restore();
}

bool PaintPageOn(QPagedPaintDevice& device, const PrintedPage& page) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The horizontal resolution serves both directions. At 600 dots per inch a page 9600 twips wide
  // takes 4000 pixels.
  PaintPage(painter, page, device.logicalDpiX() / static_cast<double>(kTwipsPerInch));
  return painter.end();
}

bool PrintPage(QPrinter& printer, const PrintedPage& page) {
  // With full page off, the painter's origin is the corner of the printable area. This and the
  // name must be set before painting begins, which starts the print job.
  printer.setFullPage(false);
  printer.setDocName(QString::fromStdString(text::Message(text::Msg::ApplicationName)));
  return PaintPageOn(printer, page) && printer.printerState() != QPrinter::Error;
}

namespace {

// No dialog: the page goes to the default printer with its own settings.
// Finding the printer may wait for the print server, and so may sending the
// page; runs on a job's thread, and sends nothing once the job is given up on.
PrintResult PrintOnDefaultPrinter(const PrintedPage& page, const PrintJobs::MaySend& maySend) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintResult::NoPrinter;
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return PrintResult::Failed;
  // Asked after the slow search for the printer and before the first drawing. Once it says yes, a
  // wait that runs out is reported as MayStillPrint; when it says no, Print has already returned
  // Failed.
  if (!maySend()) return PrintResult::Failed;
  return PrintPage(printer, page) ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace

QtPrinter::QtPrinter(std::chrono::milliseconds printWait)
    : jobs_(&PrintOnDefaultPrinter, printWait), printers_(printWait) {}

PrintResult QtPrinter::Print(const PrintedPage& page) { return jobs_.Print(page); }

std::optional<std::string> QtPrinter::ChoosePdfFile(const std::string& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be unknown or not exist; the home folder then stands in.
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QString suggested = QDir(folder).filePath(QString::fromStdString(fileName));
  QString chosen;
  if (askPath) {
    chosen = askPath(suggested);
  } else {
    QFileDialog dialog(parent.data(), QString::fromStdString(text::Message(text::Msg::SavePdfTitle)), folder,
                       QString::fromStdString(text::Message(text::Msg::PdfFilesFilter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets this one: "maze" becomes "maze.pdf".
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(suggested);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().front();
    }
  }
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

// Gives no value once the file is written, else the text to show the player. The comparison with
// keepOff comes first, so a refused path never reaches write.
PdfRefusal QtPrinter::Written(const std::string& path, const std::function<int(const std::string&)>& write) const {
  if (!keepOff.empty() && files::SameFile(path, keepOff)) return text::Message(text::Msg::ExportIsLibrary);
  if (const int error = write(path)) return files::SystemError(error);
  return std::nullopt;
}

PdfRefusal QtPrinter::SavePdf(const PrintedPage& page, const std::string& path) {
  return Written(path, [&page](const std::string& to) {
    return WritePdf(to, [&page](QPdfWriter& writer) {
      // Set inside the paint callback, since WritePdf has just put the margins to zero; the page's
      // origin moves in with them.
      writer.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres,
                                      kPdfMarginMillimetres),
                            QPageLayout::Millimeter);
      writer.setTitle(QString::fromStdString(text::Message(text::Msg::ApplicationName)));
      return PaintPageOn(writer, page);
    });
  });
}

// The dialog opens only once the printing system has answered, on its
// default printer (its own paper), else on the locale's paper.
PrintResult QtPrinter::PrintWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys) {
  const std::optional<QPrinterInfo> info = printers_.DefaultPrinter();
  // No value means the system did not answer. A null printer is an answer too, and the dialog
  // still opens for it.
  if (!info) return PrintResult::NoAnswer;
  QPrinter printer(*info, QPrinter::HighResolution);
  if (info->isNull()) printer.setPageSize(LocalePaper());
  const bool ready = askPrinter ? askPrinter(printer)
                                : QPrintDialog(&printer, parent.data()).exec() == QDialog::Accepted;
  if (!ready) return PrintResult::Cancelled;
  // The qualifier is needed because the member of the same name hides the free function.
  return platform::PrintWorksheets(printer, sheets, withKeys) ? PrintResult::Printed : PrintResult::Failed;
}

PdfRefusal QtPrinter::SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                                     const std::string& path) {
  return Written(path, [&](const std::string& to) { return WriteWorksheetsPdf(to, sheets, withKeys); });
}

}  // namespace glyphmaze::platform
