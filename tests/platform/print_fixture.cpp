/*
 * Keeps the tests away from the machine's own printers and reads back the PDF files they make.
 * Before main runs, the CUPS client is pointed at a socket in a folder of this process, where
 * SilentPrintServer can listen. PdfPrinter turns printed pages into numbered files instead. The
 * reading functions run command line tools on such a file through RunProgram and take its text,
 * its picture or its image count from their output.
 */
#include "print_fixture.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace glyphmaze::platform::testing {

namespace {

// Set before main, so before the printing code first asks CUPS anything:
// the client library keeps the server it found first. The client's own
// settings (default printer, server) come from the same folder.
const bool kPrivateCups = [] {
  // Works this early because the folder is a static inside a function, made at its first call, and
  // so does not depend on the order in which globals are set up.
  setenv("CUPS_SERVER", PrivateCupsSocket().c_str(), 1);
  setenv("CUPS_SERVERROOT", PrivateCupsFolder().c_str(), 1);
  // Either variable could name a default printer from the caller's environment and override the
  // private settings.
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  return true;
}();

// Also drops the form feed that ends a page.
std::string RightTrimmed(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
  return line;
}

// Letters set apart on the board come out of the PDF with gaps: "C A T" becomes "CAT".
std::string WithoutSpaces(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\f') out += c;
  }
  return out;
}

}  // namespace

// The process id keeps test programs that run side by side out of each other's folders.
const std::filesystem::path& PrivateCupsFolder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("glyphmaze-cups-" + std::to_string(getpid()));
  return folder;
}

std::filesystem::path PrivateCupsSocket() { return PrivateCupsFolder() / "cups.sock"; }

// Listens but accepts nothing, so a client can connect and then waits for an answer. A failed step
// throws nothing and shows in listening_ instead.
SilentPrintServer::SilentPrintServer() {
  std::filesystem::create_directories(PrivateCupsFolder());
  const std::string path = PrivateCupsSocket().string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for a closing zero. The copy adds none; it comes from the zeroed address.
  if (path.size() >= sizeof address.sun_path) return;
  path.copy(address.sun_path, path.size());
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // A socket file left at this path would make bind fail.
  unlink(path.c_str());
  listening_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               listen(fd_, 64) == 0;
}

SilentPrintServer::~SilentPrintServer() {
  if (fd_ >= 0) close(fd_);
  // Closing a socket does not remove its file.
  unlink(PrivateCupsSocket().c_str());
}

PrintResult PdfPrinter::Print(const PrintedPage& page) {
  // The number goes up even when saving fails, so it counts attempts, not finished files.
  const std::filesystem::path path = Page(pages_++);
  return !printer_.SavePdf(page, path.string()) ? PrintResult::Printed : PrintResult::Failed;
}

std::filesystem::path PdfPrinter::Page(int n) const { return folder_ / ("page-" + std::to_string(n) + ".pdf"); }

bool HasProgram(const std::string& program) {
  return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

// Waits up to a minute. A program that cannot start or does not finish gives an empty string and
// -1; one that crashes also gives -1, but what it had written is returned. Error output is not
// part of the result.
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments, int* exitCode) {
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  QProcess process;
  process.start(QString::fromStdString(program), args);
  if (!process.waitForFinished(60000)) {
    if (exitCode != nullptr) *exitCode = -1;
    return {};
  }
  if (exitCode != nullptr) *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return process.readAllStandardOutput().toStdString();
}

// The word list's column starts where its label does; the board's letters
// lie left of it, the label and the words right of it.
PdfReading ReadPdf(const std::filesystem::path& pdf) {
  PdfReading reading;
  reading.text = RunProgram("pdftotext", {"-layout", pdf.string(), "-"});
  std::vector<std::string> lines;
  std::istringstream in(reading.text);
  for (std::string line; std::getline(in, line);) lines.push_back(RightTrimmed(line));
  std::size_t column = std::string::npos;
  for (const std::string& line : lines) {
    column = line.find("Word List");
    if (column != std::string::npos) break;
  }
  // Without the label the columns cannot be told apart, so the text alone is returned.
  if (column == std::string::npos) return reading;
  bool underLabel = false;
  for (const std::string& line : lines) {
    // With the label at column 9, "C A T    Word List" splits into the row "CAT" and the label
    // "Word List". A line shorter than the column belongs wholly to the board.
    const std::string left = WithoutSpaces(line.substr(0, std::min(column, line.size())));
    const std::string right = line.size() > column ? RightTrimmed(line.substr(column)) : std::string();
    if (!left.empty()) reading.boardRows.push_back(left);
    if (right.empty()) continue;
    // The first text in the right column is the label; what follows below it is words.
    if (underLabel) {
      reading.words.push_back(WithoutSpaces(right));
    } else {
      reading.label = right;
      underLabel = true;
    }
  }
  return reading;
}

QImage PdfImage(const std::filesystem::path& pdf) {
  const std::filesystem::path png = pdf.parent_path() / (pdf.stem().string() + "-image");
  RunProgram("pdftoppm", {"-png", "-gray", "-r", "40", "-singlefile", pdf.string(), png.string()});
  // The tool adds ".png" to the name it is given, so puzzle.pdf yields puzzle-image.png beside it.
  // If that file cannot be read, the image is null.
  return QImage(QString::fromStdString(png.string() + ".png"));
}

int PdfImageCount(const std::filesystem::path& pdf) {
  std::istringstream in(RunProgram("pdfimages", {"-list", pdf.string()}));
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Five lines mean three images. A run without output gives -2, which cannot be mistaken for a
  // PDF without images.
  return lines - 2;  // a heading and a rule before the images
}

}  // namespace glyphmaze::platform::testing
