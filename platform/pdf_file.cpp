#include "platform/pdf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include <QPrinter>
#include <QString>

#include "files/files.h"

namespace glyphmaze::platform {

namespace {

namespace fs = std::filesystem;

// The permission bits a new file gets: 0666 without this process's umask,
// read where no other thread can be disturbed by a change of it.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8));
  }
  return 0644;
}

std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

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

// The temporary file as the final one: its permissions, on the disk, then
// in the file's place and the folder flushed so the rename lasts.
bool Install(const std::string& temporary, const fs::path& target, mode_t mode) {
  const int fd = open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = fchmod(fd, mode) == 0 && fsync(fd) == 0;
  if (close(fd) != 0 || !flushed) return false;
  if (std::rename(temporary.c_str(), target.c_str()) != 0) return false;
  const int folder =
      open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

}  // namespace

bool SavePdfFile(const std::string& path, const std::function<bool(QPrinter& printer)>& paint) {
  if (path.empty()) return false;
  const fs::path target = files::FollowLinks(path);
  struct stat old {};
  const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  // Appended, not concatenated: GCC 12's optimiser misreads "." + s as an
  // overlapping copy.
  std::string hidden(1, '.');
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (target.parent_path() / hidden).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return false;
  close(fd);
  bool made = false;
  {
    // The printer writes and closes the file before it goes.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(temporary));
    made = paint(printer) && printer.printerState() != QPrinter::Error;
  }
  if (made) {
    const auto bytes = ReadAll(temporary);
    made = bytes && IsWholePdf(*bytes) && Install(temporary, target, mode);
  }
  if (!made) unlink(temporary.c_str());
  return made;
}

}  // namespace glyphmaze::platform
