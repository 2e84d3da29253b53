/*
 * Handles the print and the save command for worksheets. Both go through AskSheets, which asks for
 * the options, stores them and makes the sheets, and then hand the result to the printer service.
 * An empty result from AskSheets ends either command without a further message.
 */
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "games/worksheet.h"
#include "play/form1.h"
#include "seams/printer.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze {

// The choices come first and the sheets after them, so a cancelled dialog
// makes none; the answer key and the remembered options are kept for the
// next time.
std::optional<Form1::ChosenSheets> Form1::AskSheets(text::Msg title) {
  if (!CanMakeWorksheet()) return std::nullopt;
  // The number of puzzles is not remembered: the dialog starts at 1 each time.
  const games::WorksheetChoice start{AnswerKeyChosen(), 1, SheetOptionsChosen()};
  // With no AskWorksheet set, the kept choices are used as they are.
  const std::optional<games::WorksheetChoice> choice = AskWorksheet ? AskWorksheet(text::Message(title), start) : start;
  if (!choice) return std::nullopt;
  ChooseAnswerKey(choice->withKey);
  ChooseSheetOptions(choice->options);
  auto sheets = Worksheets(choice->puzzles, choice->options);
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    Services().messages.Show(*why, MsgButtons::Ok, MsgIcon::Information);
    return std::nullopt;
  }
  auto& made = std::get<std::vector<games::Worksheet>>(sheets);
  // Past this test there is at least one sheet, which SaveWorksheet relies on when it calls
  // front().
  if (made.empty()) return std::nullopt;
  return ChosenSheets{std::move(made), *choice};
}

void Form1::PrintWorksheet() {
  const std::optional<ChosenSheets> asked = AskSheets(text::Msg::PrintWorksheetTitle);
  if (!asked) return;
  const PrintResult result = Services().printer.PrintWorksheets(asked->sheets, asked->choice.withKey);
  // A cancelled print dialog was the player's own decision, so it needs no message.
  if (result == PrintResult::Printed || result == PrintResult::Cancelled) return;
  const text::Msg told = result == PrintResult::NoAnswer ? text::Msg::PrintSystemSilent
                                                         : text::Msg::WorksheetNotPrinted;
  Services().messages.Show(text::Message(told), MsgButtons::Ok, MsgIcon::Stop);
}

// A cancelled file dialog writes nothing.
void Form1::SaveWorksheet() {
  const std::optional<ChosenSheets> asked = AskSheets(text::Msg::SaveWorksheetTitle);
  if (!asked) return;
  const auto path = Services().printer.ChoosePdfFile(games::WorksheetFileName(asked->sheets.front()));
  if (!path) return;
  // A value here is the reason for a failure, so the branch runs when the file was not written.
  if (const PdfRefusal why = Services().printer.SaveWorksheets(asked->sheets, asked->choice.withKey, *path)) {
    Services().messages.Show(text::Message(text::Msg::PdfNotWrittenWhy, {text::Printable(*path), *why}), MsgButtons::Ok,
                             MsgIcon::Stop);
  }
}

}  // namespace glyphmaze
