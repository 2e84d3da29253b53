#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "platform/qt_printer.h"
#include "seams/printer.h"

namespace glyphmaze::platform::testing {

// The CUPS server every print of this test program goes to: a socket in a
// folder of its own, where nothing listens unless a test starts a server
// there. No test reaches the machine's own printers.
const std::filesystem::path& PrivateCupsFolder();
std::filesystem::path PrivateCupsSocket();

// The printing code's own print server: a socket at PrivateCupsSocket()
// that takes connections and never answers one. Closing it ends the
// waiting connections, and so the jobs.
class SilentPrintServer {
 public:
  SilentPrintServer();
  ~SilentPrintServer();
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;
  bool Listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};

// A printer whose pages become PDF files through the printing code: page n
// (from 0) is folder/page-n.pdf.
class PdfPrinter final : public Printer {
 public:
  explicit PdfPrinter(std::filesystem::path folder) : folder_(std::move(folder)) {}
  PrintResult Print(const PrintedPage& page) override;
  std::optional<std::string> ChoosePdfFile(const std::string&) override { return std::nullopt; }
  PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) override { return printer_.SavePdf(page, path); }
  PrintResult PrintWorksheets(const std::vector<games::Worksheet>&, bool) override { return PrintResult::Failed; }
  PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                            const std::string& path) override {
    return printer_.SaveWorksheets(sheets, withKeys, path);
  }
  std::filesystem::path Page(int n) const;
  int Pages() const { return pages_; }

 private:
  std::filesystem::path folder_;
  QtPrinter printer_;
  int pages_ = 0;
};

// What a PDF page says, read back with poppler's tools.
struct PdfReading {
  std::vector<std::string> boardRows;  // the letters left of the word list, a row a line
  std::string label;                   // the first line right of the board
  std::vector<std::string> words;      // the lines under it
  std::string text;                    // all of pdftotext -layout
};
PdfReading ReadPdf(const std::filesystem::path& pdf);
// What the program wrote to its standard output; empty when it could not
// run. exitCode, when given, receives its exit code (-1: it did not finish).
std::string RunProgram(const std::string& program, const std::vector<std::string>& arguments, int* exitCode = nullptr);
bool HasProgram(const std::string& program);
// The page drawn by pdftoppm at a low resolution, in grey.
QImage PdfImage(const std::filesystem::path& pdf);
// How many images the PDF holds (pdfimages -list).
int PdfImageCount(const std::filesystem::path& pdf);

}  // namespace glyphmaze::platform::testing
