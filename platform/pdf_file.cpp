#include "platform/pdf_file.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <QPrinter>
#include <QString>

#include "files/files.h"

namespace glyphmaze::platform {

namespace {

// A PDF written out to its end: the trailer closes the file and the offset
// it gives leads to the cross-reference table, so no write before it fell
// short either.
bool IsWholePdf(std::string_view bytes) {
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) {
    bytes.remove_suffix(1);
  }
  if (!bytes.starts_with("%PDF-") || !bytes.ends_with("%%EOF")) return false;
  const std::size_t at = bytes.rfind("startxref");
  if (at == std::string_view::npos) return false;
  const unsigned long long offset = std::strtoull(std::string(bytes.substr(at + 9, 24)).c_str(), nullptr, 10);
  return offset > 0 && offset < at && bytes.substr(offset).starts_with("xref");
}

}  // namespace

bool SavePdfFile(const std::string& path, const std::function<bool(QPrinter& printer)>& paint) {
  if (path.empty()) return false;
  const auto fill = [&paint](const files::TemporaryFile& file) {
    bool painted = false;
    {
      // The printer writes and closes the file before it goes.
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(file.path));
      painted = paint(printer) && printer.printerState() != QPrinter::Error;
    }
    files::Bytes bytes;
    errno = EIO;
    return painted && files::LoadFile(file.path, std::numeric_limits<std::size_t>::max(), bytes) == 0 &&
           IsWholePdf(bytes);
  };
  return files::ReplaceFile(path, fill) == 0;
}

}  // namespace glyphmaze::platform
