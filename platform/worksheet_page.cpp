#include "platform/worksheet_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPrinter>

#include "text/messages.h"

namespace glyphmaze::platform {

namespace {

// Millimetres, and points for the type.
constexpr double kMargin = 14;
constexpr double kLargestCell = 12.5;
constexpr double kTitlePoints = 20;
constexpr double kLetterPoints = 20;
constexpr double kTextPoints = 11;
constexpr double kSheetBankPoints = 14;  // the words a class reads from afar
constexpr double kMmPerPoint = 25.4 / 72;
const QColor kCellLine(170, 170, 170);
const QColor kRing(60, 60, 60);

// The page in millimetres, drawn at one scale.
struct Layout {
  QPainter& painter;
  QRectF page;
  double scale;  // pixels per millimetre
  double X(double mm) const { return page.left() + mm * scale; }
  double Y(double mm) const { return page.top() + mm * scale; }
  QRectF Box(double x, double y, double w, double h) const { return {X(x), Y(y), w * scale, h * scale}; }
  double Width() const { return page.width() / scale; }
  double Height() const { return page.height() / scale; }
  QFont Font(double points, bool bold) const {
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kMmPerPoint * scale))));
    font.setBold(bold);
    return font;
  }
  // One line of text at (x, y) mm, its top there; returns its height in mm.
  double Text(double x, double y, double w, const QString& text, double points, bool bold, int align) const {
    painter.setFont(Font(points, bold));
    const double height = QFontMetricsF(painter.font(), painter.device()).height() / scale;
    painter.drawText(Box(x, y, w, height), align | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return height;
  }
};

constexpr int kBankLines = 8;  // lines the bank may take on a key, the longest

double BankPoints(bool key) { return key ? kTextPoints : kSheetBankPoints; }
double BankLineHeight(bool key) { return BankPoints(key) * kMmPerPoint * 1.5; }

void PaintGrid(const Layout& at, const games::Worksheet& sheet, double left, double top, double cell) {
  at.painter.setPen(QPen(kCellLine, 0.25 * at.scale));
  for (int k = 0; k <= kBoardSize; ++k) {
    at.painter.drawLine(QPointF(at.X(left + k * cell), at.Y(top)),
                        QPointF(at.X(left + k * cell), at.Y(top + kBoardSize * cell)));
    at.painter.drawLine(QPointF(at.X(left), at.Y(top + k * cell)),
                        QPointF(at.X(left + kBoardSize * cell), at.Y(top + k * cell)));
  }
  at.painter.setPen(Qt::black);
  at.painter.setFont(at.Font(kLetterPoints, false));
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const char32_t letter = sheet.board.At(r, c).letter;
      if (letter == U'\0') continue;
      at.painter.drawText(at.Box(left + c * cell, top + r * cell, cell, cell), Qt::AlignCenter,
                          QString::fromUcs4(&letter, 1));
    }
  }
}

// A rounded outline around a word's letters, from the centre of its first
// cell to the centre of its last.
void PaintRings(const Layout& at, const games::Worksheet& sheet, double left, double top, double cell) {
  at.painter.save();
  at.painter.setRenderHint(QPainter::Antialiasing, true);
  at.painter.setPen(QPen(kRing, 0.45 * at.scale));
  at.painter.setBrush(Qt::NoBrush);
  for (const games::BankWord& entry : sheet.bank) {
    const auto cells = games::PathCells(entry.path, static_cast<int>(entry.word.size()));
    const QPointF first(at.X(left + (cells.front().second + 0.5) * cell),
                        at.Y(top + (cells.front().first + 0.5) * cell));
    const QPointF last(at.X(left + (cells.back().second + 0.5) * cell), at.Y(top + (cells.back().first + 0.5) * cell));
    const QPointF span = last - first;
    const double length = std::hypot(span.x(), span.y());
    const double thick = 0.76 * cell * at.scale;
    at.painter.save();
    at.painter.translate((first + last) / 2);
    at.painter.rotate(std::atan2(span.y(), span.x()) * 180 / std::numbers::pi);
    at.painter.drawRoundedRect(QRectF(-length / 2 - thick / 2, -thick / 2, length + thick, thick), thick / 2,
                               thick / 2);
    at.painter.restore();
  }
  at.painter.restore();
}

// The bank in columns, filled top to bottom; a key's entries say where each word lies.
double PaintBank(const Layout& at, const games::Worksheet& sheet, bool key, double left, double top, double width) {
  const int columns = key ? 2 : 4;
  const int rows = std::max(1, static_cast<int>((sheet.bank.size() + columns - 1) / columns));
  const double columnWidth = width / columns;
  for (std::size_t i = 0; i < sheet.bank.size(); ++i) {
    const games::BankWord& entry = sheet.bank[i];
    const std::string shown = key ? text::Message(text::Msg::AnswerKeyEntry, {entry.word, entry.where}) : entry.word;
    const int column = static_cast<int>(i) / rows;  // filled top to bottom, then the next column
    const int line = static_cast<int>(i) % rows;
    const double x = left + column * columnWidth;
    const double y = top + line * BankLineHeight(key);
    at.Text(x, y, columnWidth, QString::fromStdString(shown), BankPoints(key), false, Qt::AlignLeft);
  }
  double bottom = top + rows * BankLineHeight(key);
  if (const std::string leftOut = sheet.LeftOutLine(); !leftOut.empty()) {
    bottom += at.Text(left, bottom, width, QString::fromStdString(leftOut), kTextPoints, false, Qt::AlignLeft);
  }
  if (key) {
    const QString fairness = QString::fromStdString(sheet.FairnessLine());
    bottom += at.Text(left, bottom, width, fairness, kTextPoints, false, Qt::AlignLeft);
  }
  return bottom;
}

}  // namespace

// The board takes what is left of the page once the lines above and below
// have their room, up to its largest cell, and is centred across.
void PaintWorksheetPage(QPainter& painter, const games::Worksheet& sheet, bool key, QRectF page, double pixelsPerMm) {
  const Layout at{painter, page, pixelsPerMm};
  const double width = at.Width() - 2 * kMargin;
  painter.save();
  painter.setPen(Qt::black);
  double y = kMargin;
  const QString title =
      QString::fromStdString(key ? text::Message(text::Msg::AnswerKeyTitle, {sheet.title}) : sheet.title);
  y += at.Text(kMargin, y, width, title, kTitlePoints, true, Qt::AlignHCenter) + 2;
  if (!key) {
    const QString line = QString::fromStdString(text::Message(text::Msg::NameDateLine));
    y += at.Text(kMargin, y, width, line, kTextPoints, false, Qt::AlignLeft);
  }
  y += 4;
  const double footer = kTextPoints * kMmPerPoint * 1.6;
  // The bank, the words left out and, on a key, how often the words appear.
  const double below = 6 + (kBankLines + 2) * BankLineHeight(true) + footer;
  const double cell = std::min({kLargestCell, width / kBoardSize, (at.Height() - kMargin - y - below) / kBoardSize});
  const double left = kMargin + (width - cell * kBoardSize) / 2;
  PaintGrid(at, sheet, left, y, cell);
  if (key) PaintRings(at, sheet, left, y, cell);
  PaintBank(at, sheet, key, left, y + cell * kBoardSize + 6, cell * kBoardSize);
  const double footerTop = at.Height() - kMargin - footer;
  painter.setPen(QColor(90, 90, 90));
  at.Text(kMargin, footerTop, width, QString::fromStdString(sheet.code), kTextPoints, false, Qt::AlignLeft);
  at.Text(kMargin, footerTop, width, QString::fromStdString(text::Message(text::Msg::ApplicationName)), kTextPoints,
          false, Qt::AlignRight);
  painter.restore();
}

bool PaintWorksheets(QPagedPaintDevice& device, const std::vector<games::Worksheet>& sheets, bool withKeys) {
  QPainter painter;
  if (sheets.empty() || !painter.begin(&device)) return false;
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const QRectF whole(QPointF(0, 0), device.pageLayout().fullRectPixels(device.logicalDpiX()).size());
  const double pixelsPerMm = device.logicalDpiX() / 25.4;
  bool first = true;
  for (const bool key : {false, true}) {
    if (key && !withKeys) break;
    for (const games::Worksheet& sheet : sheets) {
      if (!first && !device.newPage()) return false;
      first = false;
      // The paint rectangle's origin is the printable area's; the layout keeps
      // its own margins from the paper's edge.
      PaintWorksheetPage(painter, sheet, key, whole.translated(-page.topLeft()), pixelsPerMm);
    }
  }
  return painter.end();
}

bool PrintWorksheets(QPrinter& printer, const std::vector<games::Worksheet>& sheets, bool withKeys) {
  printer.setDocName(QString::fromStdString(text::Message(text::Msg::WorksheetDocumentName)));
  return PaintWorksheets(printer, sheets, withKeys) && printer.printerState() != QPrinter::Error;
}

}  // namespace glyphmaze::platform
