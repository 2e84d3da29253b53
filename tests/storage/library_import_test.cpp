// Adding the games of one library file to another, over both stores.
#include "storage/library_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "temp_folder.h"

namespace glyphmaze::storage {
namespace {

using Names = std::vector<std::string>;

// The parameter of the suite. The name ends up in the test names and in failure messages, while
// onDisk alone picks the store.
struct Backend {
  const char* name;
  bool onDisk;
};

// GoogleTest finds this overload through the namespace of Backend; without it a failing parameter
// would be printed as raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

// The folder matters only to the file store. The empty second option leaves the byte-writing
// function unset, which the on-disk test further down fills in to count and fail writes.
std::unique_ptr<ProfileStore> MakeStore(const Backend& backend, const testing::TempFolder& folder) {
  if (backend.onDisk) return std::make_unique<FileProfileStore>(FileProfileStore::Options{folder.path(), {}});
  return std::make_unique<MemoryProfileStore>();
}

// Two libraries of one store: the player's and the file the games come from.
class LibraryImport : public ::testing::TestWithParam<Backend> {
 protected:
  // Lines "Section/Key=Value" into library.
  static void Put(Library& library, const Names& lines) {
    // "FRUIT/1=APPLE" has its slash at 5 and its equals sign at 7, so it splits into "FRUIT", one
    // character "1" and "APPLE". The equals sign is searched from the slash on, so later ones stay
    // in the value, and "TREES/3=" gives an empty value.
    for (const std::string& line : lines) {
      const auto slash = line.find('/');
      const auto equals = line.find('=', slash);
      // A failed assertion leaves only this helper; the calling test goes on.
      ASSERT_TRUE(library.Write(line.substr(0, slash), line.substr(slash + 1, equals - slash - 1),
                                line.substr(equals + 1)))
          << line;
    }
  }
  // Reads keys from to to, both included. The default "(missing)" tells an absent key from one
  // stored with an empty value, a difference the list and word readers depend on.
  Names Keys(const Library& library, const std::string& section, int from, int to) const {
    Names values;
    for (int k = from; k <= to; ++k) values.push_back(library.Read(section, std::to_string(k), "(missing)"));
    return values;
  }

  // Declaration order matters here: the store is made from the folder and both libraries from the
  // store, and destruction runs the other way round.
  testing::TempFolder folder_;
  std::unique_ptr<ProfileStore> store_ = MakeStore(GetParam(), folder_);
  Library player_{*store_};
  Library other_{*store_, "other.ini"};
};

TEST_P(LibraryImport, newGamesFollowTheLastListedOneWithTheWordsTheyPlay) {
  Put(player_, {"settings/Time=0.5", "games/1=FRUIT", "FRUIT/1=APPLE"});
  Put(other_, {"games/1=TREES", "games/2=BIRDS", "TREES/1=OAK", "TREES/2=ASH", "TREES/3=", "TREES/4=ELM",
               "BIRDS/1=WREN"});

  const ImportResult result = ImportGames(other_, player_);

  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.added, (Names{"TREES", "BIRDS"}));
  EXPECT_EQ(result.skipped, Names{});
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), (Names{"FRUIT", "TREES", "BIRDS"}));
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOrGames), (Names{"FRUIT", "TREES", "BIRDS"}));
  // The words a new game of the other file plays: reading stops at the empty key 3.
  EXPECT_EQ(player_.NewGameWords("TREES"), (Names{"OAK", "ASH"}));
  // The import writes all sixteen word keys, not just the two words: 3 to 16 become empty and 17
  // stays missing. ELM, behind the empty key 3, is not carried over.
  EXPECT_EQ(Keys(player_, "TREES", 1, 17), (Names{"OAK", "ASH", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                  "", "(missing)"}));
  EXPECT_EQ(player_.NewGameWords("BIRDS"), Names{"WREN"});
  EXPECT_EQ(player_.Setting("Time"), "0.5");
  EXPECT_EQ(player_.NewGameWords("FRUIT"), Names{"APPLE"});
}

// The names are compared with those the import itself has just added too: "trees" is skipped
// because "TREES" came in one key earlier. Skipped names are reported in the other file's
// spelling, and PEAR must not replace APPLE.
TEST_P(LibraryImport, gameOfANameListedAlreadyInAnyCaseIsSkippedAndKeepsItsWords) {
  Put(player_, {"games/1=FRUIT", "FRUIT/1=APPLE"});
  Put(other_, {"games/1=Fruit", "games/2=TREES", "games/3=trees", "Fruit/1=PEAR", "TREES/1=OAK"});

  const ImportResult result = ImportGames(other_, player_);

  EXPECT_EQ(result.added, Names{"TREES"});
  EXPECT_EQ(result.skipped, (Names{"Fruit", "trees"}));
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), (Names{"FRUIT", "TREES"}));
  EXPECT_EQ(player_.NewGameWords("FRUIT"), Names{"APPLE"});
}

TEST_P(LibraryImport, theListGoesOnWhereItEndedAndEndsAgainAfterTheNewGames) {
  const struct {
    const char* name;
    Names player;        // section "games", keys 1, 2, ...
    Names keysAfter;     // keys 1 to 6 afterwards
  } cases[] = {
      {"endsAtAMissingKey", {"A"}, {"A", "NEW1", "NEW2", "(missing)", "(missing)", "(missing)"}},
      // The designer's removal leaves "none" and a free slot after the last name.
      {"endsAtNoneWithAFreeSlotAfter", {"A", "none", ""}, {"A", "NEW1", "NEW2", "(missing)", "(missing)", "(missing)"}},
      {"freeSlotsBeforeTheEndAreKept", {"", "A", "", "none"}, {"", "A", "", "NEW1", "NEW2", "(missing)"}},
      // Names past a "none" were not listed; none of them may come back.
      {"oldNamesPastTheEndStayUnlisted", {"A", "none", "OLD", "GONE"}, {"A", "NEW1", "NEW2", "none", "(missing)", "(missing)"}},
      {"freeSlotAfterTheNewGamesIsClosed", {"A", "none", "", "", "OLD"}, {"A", "NEW1", "NEW2", "none", "OLD", "(missing)"}},
  };
  // Each case gets its own folder, store and pair of libraries, so keys left by one case cannot
  // lengthen the list of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::unique_ptr<ProfileStore> store = MakeStore(GetParam(), folder);
    Library player(*store);
    Library other(*store, "other.ini");
    for (std::size_t i = 0; i < c.player.size(); ++i) player.Write("games", std::to_string(i + 1), c.player[i]);
    Put(other, {"games/1=NEW1", "games/2=NEW2"});

    EXPECT_EQ(ImportGames(other, player).added, (Names{"NEW1", "NEW2"}));

    // With A, none, OLD, GONE the list ends at key 2. NEW1 and NEW2 take keys 2 and 3, and GONE at
    // key 4 gives way to "none". With an empty key 4 and OLD at 5, "none" must fill the gap, as
    // readers pass over empty keys and would list OLD again.
    EXPECT_EQ(Keys(player, "games", 1, 6), c.keysAfter);
  }
}

TEST_P(LibraryImport, wordsOfAnEarlierGameOfThatNameDoNotComeBack) {
  // A removed game's section stays in the file.
  Put(player_, {"games/1=none", "CATS/1=LION", "CATS/2=TIGER", "CATS/3=PUMA"});
  Put(other_, {"games/1=CATS", "CATS/1=LYNX"});

  ImportGames(other_, player_);

  EXPECT_EQ(player_.NewGameWords("CATS"), Names{"LYNX"});
  // The designer's reader keeps empty cells and stops at a missing key, so sixteen cells show that
  // TIGER and PUMA were overwritten with empty values, not removed.
  EXPECT_EQ(player_.DesignerWordCells("CATS").size(), 16U);
}

// A game's words live in a section of the game's name, so a game called "Settings" would write its
// words among the settings. The refusal ignores case and does not stop the games after it.
TEST_P(LibraryImport, namesOfTheFilesOwnSectionsAreRefused) {
  Put(other_, {"games/1=GAMES", "games/2=Settings", "games/3=OK", "Settings/1=X", "OK/1=YES"});

  const ImportResult result = ImportGames(other_, player_);

  EXPECT_EQ(result.added, Names{"OK"});
  EXPECT_EQ(result.refused, (Names{"GAMES", "Settings"}));
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), Names{"OK"});
  EXPECT_EQ(player_.Read("settings", "1", "(missing)"), "(missing)");
}

TEST_P(LibraryImport, aFullListTakesNoMoreGames) {
  {
    // The braces end the batch before the import starts, so the full list is already written by
    // then.
    Library::Batch batch(player_);
    for (int k = 1; k <= kMaxGames; ++k) player_.Write("games", std::to_string(k), "G" + std::to_string(k));
  }
  Put(other_, {"games/1=NEW"});

  const ImportResult result = ImportGames(other_, player_);

  EXPECT_EQ(result.added, Names{});
  EXPECT_EQ(result.noRoom, Names{"NEW"});
  // The last slot keeps its own name: NEW is reported under noRoom and overwrites nothing.
  EXPECT_EQ(player_.Read("games", "4096", ""), "G4096");
}

TEST_P(LibraryImport, anEmptyOtherFileAddsNothingAndWritesNothing) {
  Put(player_, {"games/1=A"});

  const ImportResult result = ImportGames(other_, player_);

  // Having nothing to add counts as success, so written is true here.
  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.added, Names{});
  EXPECT_EQ(Keys(player_, "games", 1, 2), (Names{"A", "(missing)"}));
}

// Runs every test above once per backend. The backend's name becomes the suffix of the test name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, LibraryImport,
                         ::testing::Values(Backend{"Memory", false}, Backend{"File", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// On disk: one write for the whole import, and none of it when that write fails.
TEST(LibraryImportOnDisk, allGamesReachTheFileInOneWriteOrNoneDo) {
  for (const bool fails : {false, true}) {
    testing::TempFolder folder;
    int replaces = 0;
    // Stands in for the function that puts the bytes on disk. It counts each call and, in the
    // failing pass, returns false before a single byte is written.
    FileProfileStore store(FileProfileStore::Options{folder.path(), [&](int fd, std::string_view bytes) {
                                                       ++replaces;
                                                       return !fails && WriteAll(fd, bytes);
                                                     }});
    // Both files are written around the store, so the count still stands at 0 when the import
    // begins.
    testing::WriteWholeFile(folder / "wsearch.ini", "[games]\n1=A\n");
    testing::WriteWholeFile(folder / "other.ini", "[games]\n1=B\n2=C\n[B]\n1=BEE\n[C]\n1=SEA\n");
    Library player(store);
    const Library other(store, folder / "other.ini");

    const ImportResult result = ImportGames(other, player);

    // Two games bring two list entries and their word keys, yet the function runs once. It also
    // runs once when it fails, so there is no second try.
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(result.written, !fails);
    if (fails) {
      // After a failed write the player's file must still hold its earlier bytes exactly.
      EXPECT_EQ(testing::ReadWholeFile(folder / "wsearch.ini"), "[games]\n1=A\n");
    } else {
      EXPECT_EQ(player.GamesList(GamesListEnd::NoneOnly), (Names{"A", "B", "C"}));
    }
  }
}

TEST(LibraryImportOnDisk, aFileThatCannotBeReadIsToldWithTheSystemsReason) {
  testing::TempFolder folder;
  testing::WriteWholeFile(folder / "games.ini", "[games]\n1=A\n");
  EXPECT_EQ(WhyUnreadable(folder / "games.ini"), std::nullopt);
  EXPECT_EQ(WhyUnreadable(folder / "missing.ini"), "No such file or directory");
  EXPECT_EQ(WhyUnreadable(folder.path()), "Is a directory");
  // The device exists and can be opened, so this answer comes from a check of the file's kind, not
  // from a failed open.
  EXPECT_EQ(WhyUnreadable("/dev/null"), "Not a regular file");
  // Root reads files whatever their mode bits say, so this check would fail for that user. It
  // comes last because it takes the file's permissions away.
  if (geteuid() != 0) {
    chmod((folder / "games.ini").c_str(), 0);
    EXPECT_EQ(WhyUnreadable(folder / "games.ini"), "Permission denied");
  }
}

}  // namespace
}  // namespace glyphmaze::storage
