#include <optional>
#include <string>
#include <vector>

#include "engine/directions.h"
#include "engine/puzzle.h"
#include "engine/puzzle_code.h"
#include "engine/word_set.h"
#include "play/form1.h"
#include "games/worksheet.h"
#include "storage/library.h"
#include "text/letters.h"
#include "text/messages.h"

namespace glyphmaze {

namespace {

// What the player is told once the new board is shown, if anything: the
// words that found no room, and why no clock starts when none is in play.
std::optional<std::string> NewGameNotice(const engine::Puzzle& puzzle, const ListBox& games) {
  using text::Message;
  using text::Msg;
  if (puzzle.inPlay.empty() && puzzle.leftOut.empty()) {
    if (games.ListIndex() < 0) return Message(Msg::ChooseAGameToStart);
    return Message(Msg::NoWordsToFind, {text::Printable(games.Text())});
  }
  if (puzzle.leftOut.empty()) return std::nullopt;
  const std::string leftOut = games::JoinedWords(puzzle.leftOut);
  return Message(puzzle.inPlay.empty() ? Msg::WordsNotHiddenNoneLeft : Msg::WordsNotHidden, {leftOut});
}

}  // namespace

void Form1::Command1_Click() {
  Timer2.SetEnabled(false);
  if (!ResignAccepted()) return;
  // The clock seeds the code; the board's draws then come from the seed alone.
  Rng().TakeReading(Services().clock.Ticks());
  const games::Game game = games::ReadGame(Services().library, List2.Text());
  const engine::WordSet own = engine::BlockedSet(games::ReadOwnBlockedWords(OwnBlockedFile));
  const std::uint32_t seed = games::NewBoardSeed(game, PracticeMode == 1, Rng(), own);
  PlayBoard({game, seed, PracticeMode == 1});
}

bool Form1::ResignAccepted() {
  return !GameInProgress() || Services().messages.Show(text::Message(text::Msg::ResignQuestion), MsgButtons::YesNo,
                                                       MsgIcon::Question) == MsgAnswer::Yes;
}

void Form1::PlayBoard(const games::BoardSource& source) {
  Services().pointer.Set(Pointer::Hourglass);
  MarkColour = 0;
  PlayingTitle = source.game.name;
  // A board with no word to hide has no code to pass on.
  Playing = source.game.words.empty() ? std::nullopt : std::optional<games::BoardSource>(source);
  ShowCode();
  // Clears the board, places the words in key order and fills the free cells.
  const engine::Puzzle puzzle = games::BuildBoard(Grid1, source);
  // Words left out are not listed: the list holds exactly the words to find.
  List1.Clear();
  for (const std::string& word : puzzle.inPlay) List1.AddItem(word);
  WordCount = static_cast<std::int16_t>(puzzle.inPlay.size());
  ShowBoard();
  if (const std::optional<std::string> notice = NewGameNotice(puzzle, List2)) {
    // A resigned game's clock must not tick on over the new board, and the
    // new one starts only once the player has read the notice.
    Timer1.SetEnabled(false);
    Services().pointer.Set(Pointer::Default);
    Services().messages.Show(*notice, MsgButtons::Ok, MsgIcon::Information);
  }
  // With no word to find there is nothing to win: no clock starts.
  if (WordCount == 0) return;
  // Nothing between these three lets a clock tick run, so the first tick
  // sees the new StartTime and GameWon 0.
  Timer1.SetEnabled(true);
  StartTime = Services().clock.Now();
  GameWon = 0;
  Services().pointer.Set(Pointer::Default);
}

void Form1::List2_Click() { Command1_Click(); }

}  // namespace glyphmaze
