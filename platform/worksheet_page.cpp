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
#include "text/utf8.h"

namespace glyphmaze::platform {

namespace {

// Millimetres, and points for the type. The board's place is the same on a
// sheet and on its key, so that a key laid over its sheet matches it.
constexpr double kMargin = 14;
constexpr double kCell = 11;
constexpr double kNumberBand = 6;  // the row numbers' room beside the board, the columns' above it
constexpr double kNameBlank = 72;
constexpr double kDateBlank = 38;
constexpr double kColumnGap = 4;  // between the bank's columns, at least
constexpr double kTitlePoints = 20;
constexpr double kLetterPoints = 20;
constexpr double kTextPoints = 11;
constexpr double kNumberPoints = 7;
constexpr double kSheetBankPoints = 14;  // the words a class reads from afar
constexpr double kSmallestBankPoints = 9;
constexpr int kMostColumns = 6;
constexpr double kMmPerPoint = 25.4 / 72;
const QColor kCellLine(170, 170, 170);
const QColor kNumbers(150, 150, 150);
const QColor kFooter(90, 90, 90);
const QColor kRing(60, 60, 60);

double LineHeight(double points) { return points * kMmPerPoint * 1.3; }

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
  double TextWidth(const QString& text, double points, bool bold = false) const {
    return QFontMetricsF(Font(points, bold), painter.device()).horizontalAdvance(text) / scale;
  }
  // One line of text in the box (x, y, w) mm a line high, cut to fit it;
  // returns the line's height in mm.
  double Text(double x, double y, double w, const QString& text, double points, bool bold, int align) const {
    const QFont font = Font(points, bold);
    painter.setFont(font);
    const QString shown = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, w * scale);
    painter.drawText(Box(x, y, w, LineHeight(points)), align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    return LineHeight(points);
  }
};

QString Shown(const std::string& text, bool lowercase) {
  const QString shown = QString::fromStdString(text);
  return lowercase ? shown.toLower() : shown;
}

// Where the parts of a sheet's page lie, the same on its key.
struct Frame {
  double width;  // between the margins
  double left;   // the board's
  double top;
  double bankTop;
  double footerTop;
};

Frame FrameOf(const Layout& at, const games::Worksheet& sheet) {
  Frame frame{};
  frame.width = at.Width() - 2 * kMargin;
  double y = kMargin + LineHeight(kTitlePoints) + 2;
  if (!sheet.tier.empty()) y += LineHeight(kTextPoints);
  y += 2 * LineHeight(kTextPoints) + 3;  // the instructions, the name and the date
  frame.top = y + kNumberBand;
  frame.left = kMargin + (frame.width - kCell * kBoardSize) / 2;
  frame.bankTop = frame.top + kCell * kBoardSize + 5;
  frame.footerTop = at.Height() - kMargin - LineHeight(kTextPoints);
  return frame;
}

double BoardWidth() { return kCell * kBoardSize; }

void PaintGrid(const Layout& at, const games::Worksheet& sheet, const Frame& frame) {
  const double left = frame.left;
  const double top = frame.top;
  at.painter.setPen(QPen(kCellLine, 0.25 * at.scale));
  for (int k = 0; k <= kBoardSize; ++k) {
    at.painter.drawLine(QPointF(at.X(left + k * kCell), at.Y(top)),
                        QPointF(at.X(left + k * kCell), at.Y(top + BoardWidth())));
    at.painter.drawLine(QPointF(at.X(left), at.Y(top + k * kCell)),
                        QPointF(at.X(left + BoardWidth()), at.Y(top + k * kCell)));
  }
  at.painter.setPen(kNumbers);
  at.painter.setFont(at.Font(kNumberPoints, false));
  for (int k = 0; k < kBoardSize; ++k) {
    const QString number = QString::number(k + 1);
    at.painter.drawText(at.Box(left + k * kCell, top - kNumberBand, kCell, kNumberBand - 1),
                        Qt::AlignHCenter | Qt::AlignBottom, number);
    at.painter.drawText(at.Box(left - kNumberBand, top + k * kCell, kNumberBand - 1.5, kCell),
                        Qt::AlignRight | Qt::AlignVCenter, number);
  }
  at.painter.setPen(Qt::black);
  at.painter.setFont(at.Font(kLetterPoints, false));
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const char32_t letter = sheet.board.At(r, c).letter;
      if (letter == U'\0') continue;
      const QString shown = QString::fromUcs4(&letter, 1);
      at.painter.drawText(at.Box(left + c * kCell, top + r * kCell, kCell, kCell), Qt::AlignCenter,
                          sheet.lowercase ? shown.toLower() : shown);
    }
  }
}

// A rounded outline around a word's letters, from the centre of its first
// cell to the centre of its last; a secret word's dashed.
void PaintRings(const Layout& at, const games::Worksheet& sheet, const Frame& frame) {
  at.painter.save();
  at.painter.setRenderHint(QPainter::Antialiasing, true);
  at.painter.setBrush(Qt::NoBrush);
  const auto centre = [&](std::pair<int, int> cell) {
    return QPointF(at.X(frame.left + (cell.second + 0.5) * kCell), at.Y(frame.top + (cell.first + 0.5) * kCell));
  };
  for (const games::BankWord& entry : sheet.bank) {
    const auto cells = games::PathCells(entry.path, static_cast<int>(text::CharacterCount(entry.word)));
    const QPointF first = centre(cells.front());
    const QPointF last = centre(cells.back());
    const QPointF span = last - first;
    const double length = std::hypot(span.x(), span.y());
    const double thick = 0.76 * kCell * at.scale;
    at.painter.setPen(QPen(kRing, 0.45 * at.scale, entry.secret ? Qt::DashLine : Qt::SolidLine));
    at.painter.save();
    at.painter.translate((first + last) / 2);
    at.painter.rotate(std::atan2(span.y(), span.x()) * 180 / std::numbers::pi);
    at.painter.drawRoundedRect(QRectF(-length / 2 - thick / 2, -thick / 2, length + thick, thick), thick / 2,
                               thick / 2);
    at.painter.restore();
  }
  at.painter.restore();
}

// Texts in columns as wide as the widest of them, no more than fit across
// width, filled top to bottom.
struct Columns {
  int count = 1;
  int rows = 0;
  double width = 0;  // of a column, its gap included
};

Columns ColumnsFor(const Layout& at, const std::vector<QString>& texts, double points, double width, int most) {
  const QFontMetricsF metrics(at.Font(points, false), at.painter.device());
  double widest = 0;
  for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text) / at.scale);
  Columns columns;
  columns.count = std::clamp(static_cast<int>((width + kColumnGap) / (widest + kColumnGap)), 1, most);
  columns.count = std::min(columns.count, std::max(1, static_cast<int>(texts.size())));
  columns.rows = static_cast<int>((texts.size() + static_cast<std::size_t>(columns.count) - 1) /
                                  static_cast<std::size_t>(columns.count));
  columns.width = width / columns.count;
  return columns;
}

// texts from..to in columns from top down; returns the bottom of the last row.
double PaintColumns(const Layout& at, const std::vector<QString>& texts, std::size_t from, std::size_t to,
                    const Columns& columns, double points, double left, double top) {
  const int rows =
      std::max(1, std::min(columns.rows, static_cast<int>((to - from + columns.count - 1) / columns.count)));
  for (std::size_t i = from; i < to; ++i) {
    const int n = static_cast<int>(i - from);
    const int column = n / rows;  // filled top to bottom, then the next column
    at.Text(left + column * columns.width, top + (n % rows) * LineHeight(points), columns.width - kColumnGap / 2,
            texts[i], points, false, Qt::AlignLeft);
  }
  return top + (to > from ? rows : 0) * LineHeight(points);
}

double PaintLines(const Layout& at, const std::vector<std::string>& lines, double left, double top, double width) {
  for (const std::string& line : lines) {
    if (!line.empty()) {
      top += at.Text(left, top, width, QString::fromStdString(line), kTextPoints, false, Qt::AlignLeft);
    }
  }
  return top;
}

// The sheet's bank in the largest type, down to the smallest, that leaves
// room for the lines under it above the footer.
void PaintSheetBank(const Layout& at, const games::Worksheet& sheet, const Frame& frame) {
  std::vector<QString> words;
  for (const std::string& word : sheet.SheetWords()) words.push_back(Shown(word, sheet.lowercase));
  const std::vector<std::string> under{sheet.SecretLine(), sheet.LeftOutLine()};
  const double room =
      frame.footerTop - 2 - frame.bankTop -
      LineHeight(kTextPoints) *
          static_cast<double>(std::count_if(under.begin(), under.end(), [](const auto& l) { return !l.empty(); }));
  double points = kSheetBankPoints;
  Columns columns = ColumnsFor(at, words, points, BoardWidth(), kMostColumns);
  while (points > kSmallestBankPoints && columns.rows * LineHeight(points) > room) {
    points -= 1;
    columns = ColumnsFor(at, words, points, BoardWidth(), kMostColumns);
  }
  const double bottom = PaintColumns(at, words, 0, words.size(), columns, points, frame.left, frame.bankTop);
  PaintLines(at, under, frame.left, bottom, BoardWidth());
}

std::vector<QString> KeyEntries(const games::Worksheet& sheet) {
  std::vector<QString> entries;
  for (const games::BankWord& entry : sheet.bank) {
    const text::Msg msg = entry.secret ? text::Msg::AnswerKeySecretEntry : text::Msg::AnswerKeyEntry;
    entries.push_back(
        QString::fromStdString(text::Message(msg, {Shown(entry.word, sheet.lowercase).toStdString(), entry.where})));
  }
  return entries;
}

// The room for the key's places under its board, above the lines under them.
double KeyRoom(const games::Worksheet& sheet, const Frame& frame) {
  return frame.footerTop - 2 - frame.bankTop - LineHeight(kTextPoints) * (sheet.leftOut.empty() ? 1 : 2);
}

// The key's places in the largest type, down to the smallest, that fits
// them all under the board; in the smallest when none does.
std::pair<double, Columns> KeyType(const Layout& at, const std::vector<QString>& entries, double room) {
  double points = kTextPoints;
  Columns columns = ColumnsFor(at, entries, points, BoardWidth(), 2);
  while (points > kSmallestBankPoints && columns.rows * LineHeight(points) > room) {
    points -= 1;
    columns = ColumnsFor(at, entries, points, BoardWidth(), 2);
  }
  return {points, columns};
}

// As many of the key's entries from on as fit between top and bottom, in
// the key's columns; returns where the next page starts and the bottom of
// the entries drawn.
std::pair<std::size_t, double> PaintKeyEntries(const Layout& at, const games::Worksheet& sheet, std::size_t from,
                                               double top, double bottom, const Frame& frame) {
  const std::vector<QString> entries = KeyEntries(sheet);
  auto [points, columns] = KeyType(at, entries, KeyRoom(sheet, frame));
  columns.rows = std::max(1, static_cast<int>((bottom - top) / LineHeight(points)));
  const std::size_t to = std::min(entries.size(), from + static_cast<std::size_t>(columns.rows * columns.count));
  return {to, PaintColumns(at, entries, from, to, columns, points, frame.left, top)};
}

void PaintFooter(const Layout& at, const games::Worksheet& sheet, const Frame& frame) {
  at.painter.setPen(kFooter);
  at.Text(kMargin, frame.footerTop, frame.width / 2, QString::fromStdString(sheet.code), kTextPoints, false,
          Qt::AlignLeft);
  at.Text(kMargin + frame.width / 2, frame.footerTop, frame.width / 2,
          QString::fromStdString(text::Message(text::Msg::ApplicationName)), kTextPoints, false, Qt::AlignRight);
  at.painter.setPen(Qt::black);
}

// "Name ____  Date ____", the blanks at least their lengths.
void PaintNameLine(const Layout& at, double y) {
  const auto blank = [&](double mm) {
    const double one = at.TextWidth("_", kTextPoints);
    return QString(static_cast<int>(std::ceil(mm / one)), '_');
  };
  const QString name = QString::fromStdString(text::Message(text::Msg::NameLabel)) + ' ' + blank(kNameBlank);
  const QString date = QString::fromStdString(text::Message(text::Msg::DateLabel)) + ' ' + blank(kDateBlank);
  const double nameWidth = at.TextWidth(name, kTextPoints) + 8;
  at.Text(kMargin, y, nameWidth, name, kTextPoints, false, Qt::AlignLeft);
  at.Text(kMargin + nameWidth, y, at.Width() - 2 * kMargin - nameWidth, date, kTextPoints, false, Qt::AlignLeft);
}

// The title, the tier and on a sheet its instructions and the pupil's line.
void PaintHeader(const Layout& at, const games::Worksheet& sheet, const std::string& title, bool sheetSide) {
  const double width = at.Width() - 2 * kMargin;
  double y = kMargin;
  y += at.Text(kMargin, y, width, QString::fromStdString(title), kTitlePoints, true, Qt::AlignHCenter) + 2;
  if (!sheet.tier.empty()) {
    y += at.Text(kMargin, y, width, QString::fromStdString(sheet.tier), kTextPoints, false, Qt::AlignHCenter);
  }
  if (!sheetSide) return;
  y += at.Text(kMargin, y, width, QString::fromStdString(sheet.instructions), kTextPoints, false, Qt::AlignLeft);
  PaintNameLine(at, y);
}

}  // namespace

std::size_t PaintWorksheetPage(QPainter& painter, const games::Worksheet& sheet, bool key, QRectF page,
                               double pixelsPerMm, std::size_t from) {
  const Layout at{painter, page, pixelsPerMm};
  const Frame frame = FrameOf(at, sheet);
  painter.save();
  painter.setPen(Qt::black);
  std::size_t next = sheet.bank.size();
  if (!key) {
    PaintHeader(at, sheet, sheet.title, true);
    PaintGrid(at, sheet, frame);
    PaintSheetBank(at, sheet, frame);
  } else if (from == 0) {
    PaintHeader(at, sheet, text::Message(text::Msg::AnswerKeyTitle, {sheet.title}), false);
    PaintGrid(at, sheet, frame);
    PaintRings(at, sheet, frame);
    const std::vector<std::string> under{sheet.LeftOutLine(), sheet.FairnessLine()};
    const auto [after, bottom] =
        PaintKeyEntries(at, sheet, 0, frame.bankTop, frame.bankTop + KeyRoom(sheet, frame), frame);
    PaintLines(at, under, frame.left, bottom, BoardWidth());
    next = after;
  } else {
    PaintHeader(at, sheet, text::Message(text::Msg::AnswerKeyContinued, {sheet.title}), false);
    next = PaintKeyEntries(at, sheet, from,
                           kMargin + LineHeight(kTitlePoints) + 6 + (sheet.tier.empty() ? 0 : LineHeight(kTextPoints)),
                           frame.footerTop - 2, frame)
               .first;
  }
  PaintFooter(at, sheet, frame);
  painter.restore();
  return next;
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
      // A key's places that do not fit under its board go on pages of their own.
      for (std::size_t from = 0;;) {
        from = PaintWorksheetPage(painter, sheet, key, whole.translated(-page.topLeft()), pixelsPerMm, from);
        if (!key || from >= sheet.bank.size()) break;
        if (!device.newPage()) return false;
      }
    }
  }
  return painter.end();
}

bool PrintWorksheets(QPrinter& printer, const std::vector<games::Worksheet>& sheets, bool withKeys) {
  printer.setDocName(QString::fromStdString(text::Message(text::Msg::WorksheetDocumentName)));
  return PaintWorksheets(printer, sheets, withKeys) && printer.printerState() != QPrinter::Error;
}

}  // namespace glyphmaze::platform
