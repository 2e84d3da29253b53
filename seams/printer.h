#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/picture.h"
#include "games/worksheet.h"

namespace glyphmaze {

enum class PrintResult {
  Printed,        // handed to the printing system; whether paper comes out is its business
  NoPrinter,      // there is no default printer
  Failed,         // not printed; a job given up on before it sent the page sends nothing
  Cancelled,      // the player closed the print dialog
  MayStillPrint,  // given up on while the system was taking the job: it may still come out
  NoAnswer,       // the printing system did not answer in time, so no print dialog was shown
};

// Why a PDF file was not written (the system's reason); none: it was.
using PdfRefusal = std::optional<std::string>;

// A place on a printed page, in twips from the top left of its printable area.
struct PagePlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PagePlace&) const = default;
};

// What one printed page shows, at its natural size (1440 twips to the
// inch): board pictures, then one-line texts, then framed lists of lines
// (what does not fit is cut off), each at its place.
struct PrintedPage {
  struct Board {
    PagePlace place;
    GridPicture picture;
    std::vector<Ring> rings;
    bool operator==(const Board&) const = default;
  };
  struct Text {
    PagePlace place;
    std::string text;
    bool bold = false;
    bool operator==(const Text&) const = default;
  };
  struct List {
    PagePlace place;
    std::vector<std::string> lines;
    bool operator==(const List&) const = default;
  };
  int width = 0;
  int height = 0;
  std::vector<Board> boards{};
  std::vector<Text> texts{};
  std::vector<List> lists{};
  bool operator==(const PrintedPage&) const = default;
};

// The way pages leave the program: on a printer or into a PDF file.
class Printer {
 public:
  virtual ~Printer() = default;
  // One page on the default printer, from the top left of the paper's
  // printable area, with no printer dialog.
  virtual PrintResult Print(const PrintedPage& page) = 0;
  // Asks the player where to save a PDF, offering fileName in the user's
  // documents folder. No value: the player cancelled.
  virtual std::optional<std::string> ChoosePdfFile(const std::string& fileName) = 0;
  // The same page as Print makes, into a PDF at path, without asking the
  // printing system; a refusal when the file could not be written, and then
  // whatever was at path stays as it was.
  virtual PdfRefusal SavePdf(const PrintedPage& page, const std::string& path) = 0;
  // Worksheets: the sheets, then with keys their answer keys in the same
  // order, on the printer and paper the player sets up in the print dialog;
  // NoAnswer when the printing system does not list its printers in time.
  virtual PrintResult PrintWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys) = 0;
  // The same pages into a PDF at path, as SavePdf writes one.
  virtual PdfRefusal SaveWorksheets(const std::vector<games::Worksheet>& sheets, bool withKeys,
                                    const std::string& path) = 0;
};

}  // namespace glyphmaze
