#pragma once

#include <optional>
#include <string>

#include "controls/form.h"

namespace glyphmaze {

enum class PrintResult { Printed, NoPrinter, Failed };

// The way a page leaves the program: a form's client area, drawn at its
// natural size (1440 twips to the inch) from the top left of the paper's
// printable area, on the default printer or into a PDF file. The form itself
// is never shown.
class Printer {
 public:
  virtual ~Printer() = default;
  // One page on the default printer, with no printer dialog. Printed means
  // the job was handed to the printing system; whether paper comes out is
  // its business.
  virtual PrintResult Print(const Form& page) = 0;
  // Asks the player where to save a PDF, offering fileName in the user's
  // documents folder. No value: the player cancelled.
  virtual std::optional<std::string> ChoosePdfFile(const std::string& fileName) = 0;
  // The same page as Print makes, into a PDF at path; false when the file
  // could not be written.
  virtual bool SavePdf(const Form& page, const std::string& path) = 0;
};

}  // namespace glyphmaze
