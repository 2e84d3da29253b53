// Two copies of the program on one library file of 4,096 games, each with
// its designer open, deleting games and adding them again as fast as they
// can. Each player adds back the game it deleted unless it is listed again
// already, and never agrees to a second game of a name. At the end every
// game is listed once, with its words.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <set>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "designer_fixture.h"
#include "storage/file_profile_store.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::testing {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kPlayTime = std::chrono::seconds(3);

// "GAMEAAA", "GAMEAAB", ...; the words of a game follow from its name.
std::string NameOf(int index) {
  std::string name = "GAME";
  for (int place = 26 * 26; place > 0; place /= 26) name += static_cast<char>('A' + index / place % 26);
  return name;
}
Texts WordsOf(const std::string& name) { return {"WORD" + name.substr(4), "VERB" + name.substr(4)}; }

// Never a second game of one name; Yes to everything else, and No to
// keeping the words of the game shown.
class Player final : public MessageBox {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon) override {
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    const bool no = text.starts_with("You already have a game called") || text == kKeepWords;
    return no ? MsgAnswer::No : MsgAnswer::Yes;
  }
  std::optional<std::size_t> Choose(const std::string& /*text*/, const std::vector<std::string>& /*items*/) override {
    return std::nullopt;
  }
};

bool Listed(const storage::Library& library, const std::string& name) {
  const Texts games = library.GamesList(storage::GamesListEnd::NoneOrGames);
  return std::find(games.begin(), games.end(), name) != games.end();
}

void Type(TextBox& box, const std::string& text) {
  box.KeyDown('X', 0);
  box.Edit(text);
}

// Tells the parent "D<name>" before a Delete and "A<name>" once the game
// is listed again, a line each.
void Note(int fd, char what, const std::string& name) {
  if (fd < 0) return;
  const std::string line = what + name + "\n";
  [[maybe_unused]] const ssize_t sent = write(fd, line.data(), line.size());
}

// One copy of the program: its exit status is 0 when every game it deleted
// is listed again.
int Play(const std::string& folder, unsigned seed, SteadyClock::time_point until, int noteFd = -1) {
  storage::FileProfileStore store({.dataFolder = folder});
  FakeServices fakes(store);
  Player player;
  DesignerRun run;
  Form2 form(Services{player, fakes.clock, fakes.pointer, fakes.beeper, fakes.library, fakes.printer}, run);
  form.Form_Load();
  std::minstd_rand random(seed);
  while (SteadyClock::now() < until) {
    if (form.List1.ListCount() == 0) return 2;
    const int position = static_cast<int>(random() % static_cast<unsigned>(form.List1.ListCount()));
    const std::string name = form.List1.List(position);
    form.List1.Choose(position);
    Note(noteFd, 'D', name);
    form.Command2_Click();
    for (int attempt = 0; !Listed(fakes.library, name); ++attempt) {
      if (attempt == 20) return 3;
      form.Command1_Click();
      Type(form.Text1, name);
      const Texts words = WordsOf(name);
      for (std::size_t i = 0; i < words.size(); ++i) Type(form.Text[static_cast<int>(i) + 1], words[i]);
      form.Command3_Click();
    }
    Note(noteFd, 'A', name);
  }
  return 0;
}

// A library of 4,096 games, "GAMEAAB" at key 1 and so on.
Texts WriteLibrary(const std::string& folder) {
  Texts names;
  storage::FileProfileStore store({.dataFolder = folder});
  storage::Library library(store);
  storage::Library::Batch batch(library);
  for (int k = 1; k <= storage::kMaxGames; ++k) {
    names.push_back(NameOf(k));
    library.Write("games", std::to_string(k), names.back());
    const Texts words = WordsOf(names.back());
    for (std::size_t i = 0; i < words.size(); ++i) library.Write(names.back(), std::to_string(i + 1), words[i]);
  }
  return batch.Commit() ? names : Texts{};
}

int ExitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TwoPrograms, deletingAndAddingGamesAtOnceLeaveEveryGameListedOnceWithItsWords) {
  const TempFolder folder;
  const Texts names = WriteLibrary(folder.path());
  ASSERT_EQ(names.size(), static_cast<std::size_t>(storage::kMaxGames));
  const auto until = SteadyClock::now() + kPlayTime;
  std::vector<pid_t> programs;
  for (const unsigned seed : {1u, 2u}) {
    const pid_t pid = fork();
    if (pid == 0) _exit(Play(folder.path(), seed, until));
    programs.push_back(pid);
  }
  for (const pid_t pid : programs) EXPECT_EQ(ExitStatus(pid), 0);

  storage::FileProfileStore store({.dataFolder = folder.path()});
  const storage::Library library(store);
  Texts listed = library.GamesList(storage::GamesListEnd::NoneOnly);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, names);
  int withoutTheirWords = 0;
  for (const std::string& name : names) withoutTheirWords += library.NewGameWords(name) == WordsOf(name) ? 0 : 1;
  EXPECT_EQ(withoutTheirWords, 0);
}

// One of the two is killed again and again at any moment, and started
// again. A game it was killed between deleting and adding back may be
// missing; no other game is, none is listed twice, and none has lost a word.
TEST(TwoPrograms, killedOneAtAnyMomentLosesNoOtherGameAndHalfWritesNone) {
  constexpr int kKills = 25;
  const TempFolder folder;
  const Texts names = WriteLibrary(folder.path());
  ASSERT_EQ(names.size(), static_cast<std::size_t>(storage::kMaxGames));
  const pid_t steady = fork();
  if (steady == 0) _exit(Play(folder.path(), 1, SteadyClock::now() + kPlayTime));
  std::set<std::string> mayBeMissing;
  std::minstd_rand random(7);
  for (int kill = 0; kill < kKills; ++kill) {
    int notes[2];
    ASSERT_EQ(pipe(notes), 0);
    const pid_t killed = fork();
    if (killed == 0) {
      close(notes[0]);
      _exit(
          Play(folder.path(), 100 + static_cast<unsigned>(kill), SteadyClock::now() + std::chrono::hours(1), notes[1]));
    }
    close(notes[1]);
    usleep(static_cast<useconds_t>(20'000 + random() % 150'000));
    ::kill(killed, SIGKILL);
    ExitStatus(killed);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(notes[0], buffer, sizeof buffer)) > 0;)
      said.append(buffer, static_cast<std::size_t>(got));
    close(notes[0]);
    std::istringstream lines(said);
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    if (last.starts_with('D')) mayBeMissing.insert(last.substr(1));
  }
  EXPECT_EQ(ExitStatus(steady), 0);

  storage::FileProfileStore store({.dataFolder = folder.path()});
  const storage::Library library(store);
  std::map<std::string, int> times;
  for (const std::string& name : library.GamesList(storage::GamesListEnd::NoneOnly)) ++times[name];
  int missing = 0;
  for (const std::string& name : names) {
    const auto found = times.find(name);
    if (found == times.end()) {
      missing += mayBeMissing.contains(name) ? 0 : 1;
      continue;
    }
    EXPECT_EQ(found->second, 1) << name << " is listed " << found->second << " times";
    EXPECT_EQ(library.NewGameWords(name), WordsOf(name)) << name;
  }
  EXPECT_EQ(missing, 0) << "games missing that no killed program was deleting";
}

}  // namespace
}  // namespace glyphmaze::testing
