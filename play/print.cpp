#include <string>

#include "play/form1.h"
#include "play/form3.h"
#include "games/worksheet.h"
#include "seams/printer.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze {

namespace {

// "glyphmaze-<game>.pdf" while the board shows a game, in lower case with a
// dash for each run of other characters than letters and digits, accented
// Latin letters folded (CAFÉ gives cafe), so that any title makes a plain
// file name; "glyphmaze.pdf" for the idle animation.
std::string PdfFileName(const Form1& form) {
  const std::string name = form.Timer2.Enabled() ? "" : games::FileNamePart(form.PlayingTitle);
  return name.empty() ? "glyphmaze.pdf" : "glyphmaze-" + name + ".pdf";
}

std::string NotPrintedText(PrintResult result) {
  switch (result) {
    case PrintResult::NoPrinter: return text::Message(text::Msg::NoPrinterQuestion);
    case PrintResult::MayStillPrint: return text::Message(text::Msg::MayStillPrintQuestion);
    default: return text::Message(text::Msg::NotPrintedQuestion);
  }
}

}  // namespace

// The page is made the first time and then only refilled, so two prints with
// nothing changed between them give the same page. The picture is the last
// snapshot of the board: rings drawn over it are not part of it.
void Form1::Command3_Click() {
  if (!form3_) form3_ = std::make_unique<Form3>();
  Form3& page = *form3_;
  page.ShowPicture(Picture1.Picture());
  page.List1.Clear();
  for (const std::string& word : List1.Items()) page.List1.AddItem(word);
  const PrintedPage printed = PageOf(page);
  const PrintResult result = Services().printer.Print(printed);
  if (result != PrintResult::Printed) OfferPdf(printed, result);
}

// A print that did not happen is not lost in silence: the player may keep
// the page as a PDF. A cancelled save writes nothing.
void Form1::OfferPdf(const PrintedPage& page, PrintResult result) {
  if (Services().messages.Show(NotPrintedText(result), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes) return;
  const auto path = Services().printer.ChoosePdfFile(PdfFileName(*this));
  if (!path) return;
  if (const PdfRefusal why = Services().printer.SavePdf(page, *path)) {
    Services().messages.Show(text::Message(text::Msg::PdfNotWrittenWhy, {text::Printable(*path), *why}), MsgButtons::Ok,
                             MsgIcon::Stop);
  }
}

}  // namespace glyphmaze
