// The library readers and new games built from an arbitrary library file. The
// input is the file's contents, a seed and the games to pick; the main window
// starts up on the file and starts those games. Besides the sanitizers and the
// time limit (a placement that never ends shows as a timeout), it checks that
// the readers keep their limits and that after each new game every cell holds
// one letter and every word of the word list lies on the board in a straight
// line in one of the eight directions. Presses on the board (aimed at a word's
// letters, at any cell, or off the cells), a clock tick and an idle tick
// follow each game.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/scratch.h"
#include "play/form1.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/number_text.h"
#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "text/utf8.h"

namespace {

using glyphmaze::fuzz::Fail;
namespace storage = glyphmaze::storage;
namespace text = glyphmaze::text;

std::string g_path;
const storage::Library* g_library = nullptr;  // the library of the input being run

constexpr std::size_t kMaxRead = storage::kReadCharacters;  // characters

void CheckGamesList(storage::GamesListEnd end) {
  const auto games = g_library->GamesList(end);
  if (games.size() > static_cast<std::size_t>(storage::kMaxGames)) Fail("more games than keys");
  for (const std::string& name : games) {
    if (name.empty() || text::CharacterCount(name) > kMaxRead || name == "none") Fail("games list holds " + name);
    if (end == storage::GamesListEnd::NoneOrGames && name == "games") Fail("games list runs past \"games\"");
  }
}

void CheckWordReaders(const std::string& game) {
  const auto words = g_library->NewGameWords(game);
  if (words.size() > static_cast<std::size_t>(storage::kMaxWords)) Fail("more than 16 words");
  for (const std::string& word : words) {
    if (word.empty() || text::CharacterCount(word) > kMaxRead || word == "none") Fail("new game reads word " + word);
  }
  const auto cells = g_library->DesignerWordCells(game);
  if (cells.size() > static_cast<std::size_t>(storage::kMaxWords)) Fail("more than 16 word cells");
  for (const std::string& cell : cells) {
    if (text::CharacterCount(cell) > kMaxRead || cell == "none" || cell == "games") Fail("designer reads cell " + cell);
  }
}

void CheckLibraryReaders() {
  CheckGamesList(storage::GamesListEnd::NoneOnly);
  CheckGamesList(storage::GamesListEnd::NoneOrGames);
  for (const char* key : {"Practice", "Visible", "Time", "Title"}) {
    const std::string value = g_library->Setting(key);
    if (text::CharacterCount(value) > kMaxRead) Fail("setting longer than a read");
    text::ReadNumber(value);
  }
}

void CheckNewGame(glyphmaze::Form1& form, const std::string& game) {
  const auto& board = form.Grid1;
  for (int r = 0; r < board.Rows(); ++r) {
    for (int c = 0; c < board.Cols(); ++c) {
      if (board.IsEmpty(r, c)) Fail("a cell was left without a letter");
    }
  }
  if (form.List1.ListCount() > storage::kMaxWords) Fail("more than 16 words in play");
  const auto stored = g_library->NewGameWords(game);
  for (const std::string& word : form.List1.Items()) {
    if (word.empty()) Fail("an empty word in play");
    if (!glyphmaze::testing::BoardHolds(board, word)) Fail("word in play is not on the board: " + word);
    // Listed as well-formed UTF-8, a stray byte made its character.
    const auto isStored = [&word](const std::string& w) { return text::WellFormed(w) == word; };
    if (std::none_of(stored.begin(), stored.end(), isStored)) Fail("word in play is not the game's: " + word);
  }
  if (form.Timer2.Enabled()) Fail("the idle animation runs during a game");
}

// Presses on the board, each byte one: a cell's centre, the next letter of
// the first word left, or a position off the cells. Then a tick of the clock.
void Play(glyphmaze::Form1& form, glyphmaze::testing::FakeClock& clock, const std::vector<std::uint8_t>& presses) {
  const float kOff[] =
      {-1.0f, 50.0f, 7500.0f, 1e9f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  std::size_t next = 0;
  for (const std::uint8_t press : presses) {
    float x = 0, y = 0;
    if (press < 225) {
      x = static_cast<float>((press % 15) * 500 + 250), y = static_cast<float>((press / 15) * 500 + 250);
    } else if (press < 250 && form.List1.ListCount() > 0) {
      const std::vector<glyphmaze::testing::Cell> path = glyphmaze::testing::CellsOf(form.Grid1, form.List1.List(0));
      if (path.empty()) Fail("word in play is not on the board: " + form.List1.List(0));
      next = form.ClickCount == 0 ? 0 : next;
      const auto [row, col] = path[std::min(next++, path.size() - 1)];
      x = static_cast<float>(col * 500 + 250), y = static_cast<float>(row * 500 + 250);
    } else {
      x = kOff[press % 6], y = kOff[(press / 6) % 6];
    }
    const int before = form.List1.ListCount();
    form.Picture1_MouseDown(1, 0, x, y);
    if (form.List1.ListCount() > before) Fail("a press added a word");
    if (static_cast<std::size_t>(form.ClickCount) != text::CharacterCount(form.Selection))
      Fail("clicks and selection disagree");
  }
  for (const std::string& word : form.List1.Items()) {
    if (!glyphmaze::testing::BoardHolds(form.Grid1, word)) Fail("word left is not on the board: " + word);
  }
  clock.AdvanceSeconds(1);
  form.Timer1_Timer();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string home = glyphmaze::fuzz::MakeScratchFolder("fuzz-new-game");
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  mkdir((home + "/glyphmaze").c_str(), 0700);
  g_path = home + "/glyphmaze/" + storage::kLibraryFile;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glyphmaze::storage::FileProfileStore store;  // nothing kept from the input before
  glyphmaze::testing::FakeServices fakes{store};
  g_library = &fakes.library;
  FuzzedDataProvider in(data, size);
  const auto seed = in.ConsumeIntegral<std::uint64_t>();
  const auto picks = in.ConsumeIntegralInRange<int>(1, 3);
  std::vector<std::vector<std::uint8_t>> presses(static_cast<std::size_t>(picks));
  for (auto& game : presses) {
    game.resize(in.ConsumeIntegralInRange<std::size_t>(0, 16));
    for (auto& press : game) press = in.ConsumeIntegral<std::uint8_t>();
  }
  glyphmaze::fuzz::WriteFileBytes(g_path, in.ConsumeRemainingBytesAsString());
  CheckLibraryReaders();

  glyphmaze::Form1 form(fakes.services(), seed);
  form.Form_Load();
  for (const std::string& game : form.List2.Items()) CheckWordReaders(game);
  for (int i = 0; i < picks; ++i) {
    const int count = form.List2.ListCount();
    const int index = count == 0 ? -1 : static_cast<int>((seed >> (8 * i)) % static_cast<unsigned>(count + 1)) - 1;
    form.List2.SetListIndex(index);
    const std::string game = form.List2.Text();
    form.Command1_Click();
    CheckNewGame(form, game);
    Play(form, fakes.clock, presses[static_cast<std::size_t>(i)]);
  }
  form.Timer2_Timer();
  for (int r = 0; r < form.Grid1.Rows(); ++r) {
    for (int c = 0; c < form.Grid1.Cols(); ++c) {
      if (form.Grid1.Read(r, c) < 'A' || form.Grid1.Read(r, c) > 'Z') Fail("the idle animation wrote a non-letter");
    }
  }
  return 0;
}
