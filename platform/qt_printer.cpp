#include "platform/qt_printer.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "controls/controls.h"
#include "controls/form.h"
#include "platform/board_painter.h"
#include "platform/pdf_file.h"
#include "platform/twips.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {

constexpr double kFontTwips = 8.25 * 20;  // 8.25 points, 20 twips each
constexpr int kListInsetTwips = 45;       // between a list's frame and its text
// Around the page in a PDF: a printer's printable area starts about as far in.
constexpr double kPdfMarginMillimetres = 12.7;

QFont TextFont(const QPainter& painter, bool bold, double pixelsPerTwip) {
  QFont font = painter.font();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kFontTwips * pixelsPerTwip))));
  font.setBold(bold);
  return font;
}

void PaintCaption(QPainter& painter, const Label& label, QRect at, double pixelsPerTwip) {
  painter.setFont(TextFont(painter, label.Bold(), pixelsPerTwip));
  painter.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(label.Caption()));
}

// A thin frame and the items one a line from the top; what does not fit is
// cut off, as in the list box.
void PaintList(QPainter& painter, const ListBox& list, QRect at, double pixelsPerTwip) {
  const double line = std::max(1.0, std::round(pixelsPerTwip * 15.0));
  painter.setPen(QPen(Qt::black, line));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(at).adjusted(line / 2, line / 2, -line / 2, -line / 2));
  const QFont font = TextFont(painter, false, pixelsPerTwip);
  painter.setFont(font);
  const int inset = static_cast<int>(std::lround(kListInsetTwips * pixelsPerTwip));
  const QRect inside = at.adjusted(inset, inset, -inset, -inset);
  const int step = QFontMetrics(font, painter.device()).height();
  painter.save();
  painter.setClipRect(inside);
  QRect row(inside.left(), inside.top(), inside.width(), step);
  for (const std::string& item : list.Items()) {
    if (row.top() >= inside.bottom()) break;
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(item));
    row.translate(0, step);
  }
  painter.restore();
}

}  // namespace

void PaintPage(QPainter& painter, const Form& page, double pixelsPerTwip) {
  const TwipScale scale(pixelsPerTwip);
  painter.save();
  painter.setClipRect(scale.Rect(0, 0, page.ClientWidth(), page.ClientHeight()));
  painter.setPen(Qt::black);
  for (const Control* control : page.Controls()) {
    if (!control->Visible()) continue;
    const QRect at = scale.Rect(control->Left(), control->Top(), control->Width(), control->Height());
    switch (control->Kind()) {
      case ControlKind::PictureBox:
        painter.save();
        painter.translate(at.topLeft());
        PaintBoard(painter, static_cast<const PictureBox&>(*control), pixelsPerTwip);
        painter.restore();
        break;
      case ControlKind::Label: PaintCaption(painter, static_cast<const Label&>(*control), at, pixelsPerTwip); break;
      case ControlKind::ListBox: PaintList(painter, static_cast<const ListBox&>(*control), at, pixelsPerTwip); break;
      default: break;
    }
  }
  painter.restore();
}

bool PrintPage(QPrinter& printer, const Form& page) {
  printer.setFullPage(false);
  printer.setDocName(QString::fromStdString(text::Message(text::Msg::ApplicationName)));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintPage(painter, page, printer.logicalDpiX() / static_cast<double>(kTwipsPerInch));
  return painter.end() && printer.printerState() != QPrinter::Error;
}

namespace {

// No dialog: the page goes to the default printer with its own settings.
// Each step may wait for the print server; runs on a job's thread.
PrintResult PrintOnDefaultPrinter(const Form& page) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return PrintResult::NoPrinter;
  QPrinter printer(info, QPrinter::HighResolution);
  if (!printer.isValid()) return PrintResult::Failed;
  return PrintPage(printer, page) ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace

QtPrinter::QtPrinter(std::chrono::milliseconds printWait) : jobs_(&PrintOnDefaultPrinter, printWait) {}

PrintResult QtPrinter::Print(const Form& page) { return jobs_.Print(page); }

std::optional<std::string> QtPrinter::ChoosePdfFile(const std::string& fileName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QString suggested = QDir(folder).filePath(QString::fromStdString(fileName));
  QString chosen;
  if (askPath) {
    chosen = askPath(suggested);
  } else {
    QFileDialog dialog(parent.data(), QString::fromStdString(text::Message(text::Msg::SavePdfTitle)), folder,
                       QString::fromStdString(text::Message(text::Msg::PdfFilesFilter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(suggested);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      chosen = dialog.selectedFiles().front();
    }
  }
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

bool QtPrinter::SavePdf(const Form& page, const std::string& path) {
  return SavePdfFile(path, [&page](QPrinter& printer) {
    printer.setPageMargins(QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres,
                                     kPdfMarginMillimetres),
                           QPageLayout::Millimeter);
    return PrintPage(printer, page);
  });
}

}  // namespace glyphmaze::platform
