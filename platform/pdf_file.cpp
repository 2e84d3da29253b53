#include "platform/pdf_file.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <QIODevice>
#include <QPdfWriter>
#include <QString>

#include "files/files.h"
#include "platform/worksheet_page.h"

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

bool IsWholePdfFile(const std::string& path) {
  files::Bytes bytes;
  return files::LoadFile(path, std::numeric_limits<std::size_t>::max(), bytes) == 0 && IsWholePdf(bytes);
}

// The temporary file as the PDF writer sees it: each write goes whole to its
// descriptor, and the first that fails keeps its reason (a full disk, a
// file-size limit).
class DescriptorDevice final : public QIODevice {
 public:
  explicit DescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly); }
  int Error() const { return error_; }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (error_ != 0) return -1;
    if (files::WriteAll(fd_, std::string_view(data, static_cast<std::size_t>(size)))) return size;
    error_ = errno;
    return -1;
  }

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace

QPageSize LocalePaper(const QLocale& locale) {
  if (locale.measurementSystem() == QLocale::ImperialUSSystem) return QPageSize(QPageSize::Letter);
  switch (locale.territory()) {
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Guatemala:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::DominicanRepublic: return QPageSize(QPageSize::Letter);
    default: return QPageSize(QPageSize::A4);
  }
}

int WritePdf(const std::string& path, const PaintPdf& paint) {
  if (path.empty()) return ENOENT;
  const auto fill = [&paint](const files::TemporaryFile& file) {
    DescriptorDevice device(file.fd);
    bool painted = false;
    {
      // The writer has written the whole document once it goes.
      QPdfWriter writer(&device);
      writer.setPageSize(LocalePaper());
      writer.setPageMargins(QMarginsF(0, 0, 0, 0));
      painted = paint(writer);
    }
    errno = device.Error() != 0 ? device.Error() : EIO;
    return painted && device.Error() == 0 && IsWholePdfFile(file.path);
  };
  return files::ReplaceFile(path, fill, files::Leftovers::Remove);
}

int WriteWorksheetsPdf(const std::string& path, const std::vector<games::Worksheet>& sheets, bool withKeys,
                       const QPageSize& paper) {
  return WritePdf(path, [&](QPdfWriter& writer) {
    writer.setPageSize(paper);
    writer.setResolution(600);
    writer.setTitle(sheets.empty() ? QString() : QString::fromStdString(sheets.front().title));
    writer.setCreator("Glyphmaze");
    return PaintWorksheets(writer, sheets, withKeys);
  });
}

}  // namespace glyphmaze::platform
