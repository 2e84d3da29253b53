/*
 * Turns a puzzle code into a game and the board on show back into its code, and makes worksheets
 * from the same data. A code carries a check over a game's words and directions plus a seed, not
 * the words themselves, so playing one means finding a listed game with the same check. PlayBoard
 * sets Playing, which the code, the window title and the worksheets then read.
 */
#include <variant>

#include "engine/puzzle_code.h"
#include "glyphmaze_version.h"
#include "play/form1.h"
#include "storage/library.h"
#include "text/number_text.h"

namespace glyphmaze {

namespace {

constexpr const char* kAnswerKeySetting = "AnswerKey";
constexpr const char* kNoListedGame =
    "No game in the list of available games has the words this puzzle code was made from.";

}  // namespace

// The code is read before anything else, so that a mistyped one costs the
// running game nothing.
bool Form1::PlayPuzzleCode(const std::string& code) {
  const auto decoded = engine::DecodeCode(code);
  if (const auto* error = std::get_if<engine::CodeError>(&decoded)) {
    Services().messages.Show(engine::CodeErrorText(*error), MsgButtons::Ok, MsgIcon::Stop);
    return false;
  }
  const std::uint32_t check = std::get<engine::PuzzleCode>(decoded).wordsCheck;
  for (int index = 0; index < List2.ListCount(); ++index) {
    std::vector<std::string> words = Services().library.NewGameWords(List2.List(index));
    const engine::Directions directions = engine::DirectionsOf(Services().library.GameDirections(List2.List(index)));
    // The title is not compared, so a renamed game still matches; of several matches the first in
    // the list is played.
    if (engine::WordsCheck(words, directions) != check) continue;
    Timer2.SetEnabled(false);
    if (!ResignAccepted()) return false;
    // PlayBoard's notice reads this selection, and so does the next New Game, which therefore
    // stays with this game.
    List2.SetListIndex(index);
    PlayBoard(List2.List(index), words, std::get<engine::PuzzleCode>(decoded).seed);
    return true;
  }
  Services().messages.Show(kNoListedGame, MsgButtons::Ok, MsgIcon::Stop);
  return false;
}

std::string Form1::PuzzleCode() const {
  if (!Playing) return {};
  return engine::EncodeCode(
      {engine::kCodeFormat, engine::WordsCheck(Playing->words, Playing->directions), Playing->seed});
}

void Form1::ShowCode() {
  const std::string title = kVersionText;
  SetCaption(Playing ? title + " - " + PlayingTitle + " - " + PuzzleCode() : title);
}

bool Form1::CanMakeWorksheet() const { return Playing.has_value() || List2.ListIndex() >= 0; }

std::vector<Worksheet> Form1::Worksheets(int count) {
  std::vector<Worksheet> sheets;
  if (!CanMakeWorksheet() || count < 1) return sheets;
  if (Playing) {
    sheets.push_back(MakeWorksheet(*Playing));
    --count;
  }
  // While a board exists its own stored words count, not the library's, so a game edited or
  // another one selected since does not change the set.
  const std::string title = Playing ? Playing->title : List2.Text();
  const std::vector<std::string> words = Playing ? Playing->words : Services().library.NewGameWords(title);
  const engine::Directions directions = Playing ? Playing->directions
                                                : engine::DirectionsOf(Services().library.GameDirections(title));
  for (Worksheet& sheet : MakeClassSet(title, words, count, Rng(), Services().clock.Ticks(), directions)) {
    // An equal code means the same board as the first sheet, so it is not added twice.
    if (!sheets.empty() && sheet.code == sheets.front().code) continue;
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

std::string Form1::WorksheetFileName(const Worksheet& sheet) {
  const std::string game = FileNamePart(sheet.title);
  return "glyphmaze-" + (game.empty() ? "" : game + "-") + sheet.code + ".pdf";
}

bool Form1::AnswerKeyChosen() const {
  return text::ReadNumber(services_.library.Read("settings", kAnswerKeySetting, "1")) != 0;
}

void Form1::ChooseAnswerKey(bool withKey) {
  // Choosing yes with nothing stored writes nothing, as the default "1" already reads as yes.
  if (withKey != AnswerKeyChosen()) Services().library.Write("Settings", kAnswerKeySetting, withKey ? "1" : "0");
}

}  // namespace glyphmaze
