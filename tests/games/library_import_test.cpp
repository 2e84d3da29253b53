// Adding the games of one library file to another, over both stores.
#include "games/library_import.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/game_files.h"
#include "games/word_list.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::games {
namespace {

using storage::FileProfileStore;
using storage::GamesListEnd;
using storage::kMaxGames;
using storage::Library;
using storage::MemoryProfileStore;
using storage::ProfileStore;

using Names = std::vector<std::string>;
using namespace std::string_literals;

// The parameter of the LibraryImport tests: onDisk picks the store, and name serves only for test
// names and failure output.
struct Backend {
  const char* name;
  bool onDisk;
};

// GoogleTest finds this overload by the parameter's namespace and prints the name. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

// The memory store has no use for the folder. The file store gets an empty write function in its
// options; the test that counts writes supplies one of its own.
std::unique_ptr<ProfileStore> MakeStore(const Backend& backend, const testing::TempFolder& folder) {
  if (backend.onDisk) return std::make_unique<FileProfileStore>(FileProfileStore::Options{folder.path(), {}});
  return std::make_unique<MemoryProfileStore>();
}

// Two libraries of one store: the player's and the file the games come from.
class LibraryImport : public ::testing::TestWithParam<Backend> {
 protected:
  // Lines "Section/Key=Value" into library.
  static void Put(Library& library, const Names& lines) {
    // The first slash ends the section and the first equals sign after it ends the key, so a value
    // may hold both characters but a section no slash. For "settings/Time=0.5" the slash is at 8
    // and the equals sign at 13, which gives a key of 13 - 8 - 1 = 4 characters. A failed
    // ASSERT_TRUE leaves Put alone, and the calling test runs on.
    for (const std::string& line : lines) {
      const auto slash = line.find('/');
      const auto equals = line.find('=', slash);
      ASSERT_TRUE(
          library.Write(line.substr(0, slash), line.substr(slash + 1, equals - slash - 1), line.substr(equals + 1)))
          << line;
    }
  }
  // Reads the numbered keys from first to last, both included. The default "(missing)" keeps a key
  // that is absent apart from one that is there with an empty value, a difference that decides
  // where a games list ends.
  Names Keys(const Library& library, const std::string& section, int from, int to) const {
    Names values;
    for (int k = from; k <= to; ++k) values.push_back(library.Read(section, std::to_string(k), "(missing)"));
    return values;
  }

  ImportResult Import() { return ImportGames(*store_, "other.ini", player_); }

  // The order of these members matters: the store is built from the folder, and both libraries
  // from the store. Members are initialized in the order of declaration, so moving one up would
  // use another before it exists.
  testing::TempFolder folder_;
  std::unique_ptr<ProfileStore> store_ = MakeStore(GetParam(), folder_);
  Library player_{*store_};
  Library other_{*store_, "other.ini"};
};

// ELM at key 4 of TREES must not come over, because a new game there would stop at the empty key
// 3. The new names take keys 2 and 3 of the player's list, right after FRUIT.
TEST_P(LibraryImport, newGamesFollowTheLastListedOneWithTheWordsTheyPlay) {
  Put(player_, {"settings/Time=0.5", "games/1=FRUIT", "FRUIT/1=APPLE"});
  Put(other_,
      {"games/1=TREES", "games/2=BIRDS", "TREES/1=OAK", "TREES/2=ASH", "TREES/3=", "TREES/4=ELM", "BIRDS/1=WREN"});

  const ImportResult result = Import();

  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.added, (Names{"TREES", "BIRDS"}));
  EXPECT_EQ(result.skipped.size(), 0U);
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), (Names{"FRUIT", "TREES", "BIRDS"}));
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOrGames), (Names{"FRUIT", "TREES", "BIRDS"}));
  // The words a new game of the other file plays: reading stops at the empty key 3.
  EXPECT_EQ(player_.NewGameWords("TREES"), (Names{"OAK", "ASH"}));
  // An import fills all sixteen word keys, two with words and fourteen with nothing, and leaves
  // key 17 alone.
  EXPECT_EQ(Keys(player_, "TREES", 1, 17),
            (Names{"OAK", "ASH", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "(missing)"}));
  EXPECT_EQ(player_.NewGameWords("BIRDS"), Names{"WREN"});
  EXPECT_EQ(player_.Setting("Time"), "0.5");
  EXPECT_EQ(player_.NewGameWords("FRUIT"), Names{"APPLE"});
}

// Blanks at the ends of a name are not part of the section it names, so a
// name that differs from a listed one only by them is that game.
TEST_P(LibraryImport, gameListedAlreadyInAnyCaseOrWithBlanksAroundItIsSkippedAndKeepsItsWords) {
  // TREES is new at key 3 of the other file but listed by the time "trees" is reached at key 4, so
  // names are also checked against those added earlier in the same import. Each repeat is
  // reported: "animals" appears twice among the skipped.
  Put(player_, {"games/1=FRUIT", "games/2= ANIMALS ", "FRUIT/1=APPLE", "ANIMALS/1=LION"});
  Put(other_, {"games/1=Fruit", "games/2=  animals", "games/3=\tTREES  ", "games/4=trees", "games/5=animals\t",
               "Fruit/1=PEAR", "animals/1=GONE", "TREES/1=OAK"});

  const ImportResult result = Import();

  EXPECT_EQ(result.added, Names{"TREES"});
  EXPECT_EQ(result.Skipped(Skip::AlreadyListed), (Names{"Fruit", "animals", "trees", "animals"}));
  // The new name is stored without its blanks, while the player's own " ANIMALS " is left exactly
  // as it was.
  EXPECT_EQ(Keys(player_, "games", 1, 4), (Names{"FRUIT", " ANIMALS ", "TREES", "(missing)"}));
  EXPECT_EQ(player_.NewGameWords("FRUIT"), Names{"APPLE"});
  EXPECT_EQ(player_.NewGameWords("ANIMALS"), Names{"LION"});
  EXPECT_EQ(player_.NewGameWords("TREES"), Names{"OAK"});
}

// An empty key is a free slot that readers pass over, whereas a missing key or "none" ends the
// list. Two new games therefore need a "none" after them only if the next key exists. With A,
// none, "", "", OLD they take keys 2 and 3, and key 4 must turn from empty to "none", or OLD at
// key 5 would be listed again. With A, games, B, none, OLD they take keys 4 and 5, overwriting
// OLD, and the missing key 6 ends the list.
TEST_P(LibraryImport, theListGoesOnAfterEveryNameAReaderListsAndEndsAgainAfterTheNewGames) {
  const struct {
    const char* name;
    Names player;     // section "games", keys 1, 2, ...
    Names keysAfter;  // keys 1 to 7 afterwards
  } cases[] = {
      {"endsAtAMissingKey", {"A"}, {"A", "NEW1", "NEW2", "(missing)", "(missing)", "(missing)", "(missing)"}},
      // The designer's removal leaves "none" and a free slot after the last name.
      {"endsAtNoneWithAFreeSlotAfter",
       {"A", "none", ""},
       {"A", "NEW1", "NEW2", "(missing)", "(missing)", "(missing)", "(missing)"}},
      {"freeSlotsBeforeTheEndAreKept", {"", "A", "", "none"}, {"", "A", "", "NEW1", "NEW2", "(missing)", "(missing)"}},
      // Names past a "none" were not listed; none of them may come back.
      {"oldNamesPastTheEndStayUnlisted",
       {"A", "none", "OLD", "GONE"},
       {"A", "NEW1", "NEW2", "none", "(missing)", "(missing)", "(missing)"}},
      {"freeSlotAfterTheNewGamesIsClosed",
       {"A", "none", "", "", "OLD"},
       {"A", "NEW1", "NEW2", "none", "OLD", "(missing)", "(missing)"}},
      // The main window lists past "games" at start-up: BRAVO and CHARLIE stay listed.
      {"namesPastAGamesMarkStayListed",
       {"ALPHA", "games", "BRAVO", "CHARLIE"},
       {"ALPHA", "games", "BRAVO", "CHARLIE", "NEW1", "NEW2", "(missing)"}},
      {"gamesMarkThenNone",
       {"A", "games", "B", "none", "OLD"},
       {"A", "games", "B", "NEW1", "NEW2", "(missing)", "(missing)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    // Each case gets its own folder and store, so keys left by one list cannot lengthen the next.
    const std::unique_ptr<ProfileStore> store = MakeStore(GetParam(), folder);
    Library player(*store);
    Library other(*store, "other.ini");
    for (std::size_t i = 0; i < c.player.size(); ++i) player.Write("games", std::to_string(i + 1), c.player[i]);
    // Taken before the import, so that the expected list is what the reader showed until then plus
    // the two new names, whatever marks and free slots the case holds.
    const Names listedBefore = player.GamesList(GamesListEnd::NoneOnly);
    Put(other, {"games/1=NEW1", "games/2=NEW2"});

    EXPECT_EQ(ImportGames(*store, "other.ini", player).added, (Names{"NEW1", "NEW2"}));

    EXPECT_EQ(Keys(player, "games", 1, 7), c.keysAfter);
    Names listedAfter = listedBefore;
    listedAfter.insert(listedAfter.end(), {"NEW1", "NEW2"});
    EXPECT_EQ(player.GamesList(GamesListEnd::NoneOnly), listedAfter);
  }
}

// CATS had three words and comes back with one. Writing key 1 alone would leave TIGER and PUMA at
// keys 2 and 3, and the new game would play them too.
TEST_P(LibraryImport, wordsOfAnEarlierGameOfThatNameDoNotComeBack) {
  // A removed game's section stays in the file.
  Put(player_, {"games/1=none", "CATS/1=LION", "CATS/2=TIGER", "CATS/3=PUMA"});
  Put(other_, {"games/1=CATS", "CATS/1=LYNX"});

  Import();

  EXPECT_EQ(player_.NewGameWords("CATS"), Names{"LYNX"});
  // The blanked keys still count as cells, so the designer shows sixteen and not one.
  EXPECT_EQ(player_.DesignerWordCells("CATS").size(), 16U);
}

// Each refused name keeps the section it would have written over as it was.
TEST_P(LibraryImport, namesThatCouldNotReachTheirOwnSectionAreSkippedWithTheirReason) {
  // 31 characters is the longest name that is kept. Cut to that length, name32 would equal name31,
  // which the player already lists, and its word LOST would replace KEPT.
  const std::string name31(31, 'L');
  const std::string name32 = name31 + "X";
  Put(player_, {"games/1=" + name31, name31 + "/1=KEPT", "settings/Time=0.5"});
  Put(other_, {"games/1=GAMES", "games/2=Settings", "games/3=OK", "games/4=games", "games/5=   ", "games/6=" + name32,
               "games/7=" + std::string(40, 'M'), "Settings/1=X", "OK/1=YES", name32 + "/1=LOST"});

  const ImportResult result = Import();

  // The reasons depend on exact spelling: "games" in lower case is a list mark, while "GAMES" is
  // refused as the section that holds the list. Too long a name is shown as its first 31
  // characters and three dots, and a blank one with its blanks.
  EXPECT_EQ(result.added, Names{"OK"});
  EXPECT_EQ(result.Skipped(Skip::FilesOwnSection), (Names{"GAMES", "Settings"}));
  EXPECT_EQ(result.Skipped(Skip::ListMark), Names{"games"});
  EXPECT_EQ(result.Skipped(Skip::Blank), Names{"   "});
  EXPECT_EQ(result.Skipped(Skip::TooLong), (Names{name31 + "...", std::string(31, 'M') + "..."}));
  // The cut form of name32 matches a listed game, but its length is judged on the full name, so it
  // counts as too long and not as listed.
  EXPECT_EQ(result.Skipped(Skip::AlreadyListed), Names{});
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), (Names{name31, "OK"}));
  EXPECT_EQ(player_.NewGameWords(name31), Names{"KEPT"});
  // Sections are matched without regard to case, so the word of "Settings" would have landed among
  // the player's options.
  EXPECT_EQ(player_.Read("settings", "1", "(missing)"), "(missing)");
  EXPECT_EQ(player_.Setting("Time"), "0.5");
}

// Names that the store makes "GAMES" or "SETTINGS": a no-break space, a
// vertical tab or a long s, whether from a library or a word list.
TEST_P(LibraryImport, namesThatAreTheFilesOwnSectionsOnceStoredAreAddedUnderAnotherName) {
  // The first and third names of the other file both become GAMES once stored, and so GAMES LIST.
  // The first one is added, and the third then finds that name taken and is skipped under its
  // original spelling.
  Put(player_, {"games/1=FRUIT", "settings/Time=0.5"});
  Put(other_, {"games/1=gameſ", "games/2=settings\v", "games/3=games\xC2\xA0", "gameſ/1=OAK", "settings\v/1=ASH",
               "games\xC2\xA0/1=ELM"});

  const ImportResult result = Import();
  // This has to follow the library import: the list has no title, so its name comes from
  // Settings.txt, becomes SETTINGS LIST and meets the game just added under that name.
  const ImportResult fromList = ImportWordList(ReadWordList("fig\n", "lists/Settings.txt", 1024), player_);

  EXPECT_EQ(result.added, (Names{"GAMES LIST", "SETTINGS LIST"}));
  EXPECT_EQ(result.Skipped(Skip::AlreadyListed), (Names{"games\xC2\xA0"}));
  // Two, not three, as the skipped third name leaves no entry. It must stop the test on failure
  // because renamed[1] is read next.
  ASSERT_EQ(result.renamed.size(), 2U) << "a game skipped is not renamed";
  EXPECT_EQ(result.renamed[1].name, "SETTINGS");
  EXPECT_EQ(result.renamed[1].why, "the library file keeps its options under that name");
  EXPECT_EQ(fromList.added, Names{});
  EXPECT_EQ(fromList.Skipped(Skip::AlreadyListed), Names{"SETTINGS LIST"});
  EXPECT_EQ(player_.GamesList(GamesListEnd::NoneOnly), (Names{"FRUIT", "GAMES LIST", "SETTINGS LIST"}));
  EXPECT_EQ(player_.NewGameWords("GAMES LIST"), Names{"OAK"});
  EXPECT_EQ(player_.NewGameWords("SETTINGS LIST"), Names{"ASH"});
  EXPECT_EQ(player_.Read("settings", "1", "(missing)"), "(missing)");
  EXPECT_EQ(player_.Setting("Time"), "0.5");
}

// The main window lists a "games" entry at start-up like a name, and the
// names after it.
TEST_P(LibraryImport, namesPastAGamesMarkInTheOtherFileAreAdded) {
  // The mark itself is reported as skipped and BEES behind it is added. WASPS is neither added nor
  // skipped, since "none" ended the list before it.
  Put(other_, {"games/1=ANTS", "games/2=games", "games/3=BEES", "games/4=none", "games/5=WASPS"});

  const ImportResult result = Import();

  EXPECT_EQ(result.added, (Names{"ANTS", "BEES"}));
  EXPECT_EQ(result.Skipped(Skip::ListMark), Names{"games"});
  EXPECT_FALSE(result.listsNoGame);
}

TEST_P(LibraryImport, aFullListTakesNoMoreGames) {
  {
    // The block ends the batch that groups these thousands of writes before the other file is
    // filled and the import runs.
    Library::Batch batch(player_);
    for (int k = 1; k <= kMaxGames; ++k) player_.Write("games", std::to_string(k), "G" + std::to_string(k));
  }
  Put(other_, {"games/1=NEW"});

  const ImportResult result = Import();

  EXPECT_EQ(result.added, Names{});
  EXPECT_EQ(result.Skipped(Skip::ListFull), Names{"NEW"});
  // The last key still holds its own name, so the refused game did not take the place of a listed
  // one. The empty default makes a missing key fail here.
  EXPECT_EQ(player_.Read("games", "4096", ""), "G4096");
}

TEST_P(LibraryImport, anOtherFileThatListsNoGameIsToldSoAndNothingIsWritten) {
  // Four ways to list nothing: an empty library, a list that "none" ends at once, a list with just
  // a free slot and a "games" mark, and a game's section that no list names.
  const Names others[] = {{}, {"games/1=none", "games/2=B"}, {"games/1=", "games/2=games"}, {"B/1=BEE"}};
  for (const Names& other : others) {
    testing::TempFolder folder;
    const std::unique_ptr<ProfileStore> store = MakeStore(GetParam(), folder);
    Library player(*store);
    Library otherLibrary(*store, "other.ini");
    Put(player, {"games/1=A"});
    Put(otherLibrary, other);

    const ImportResult result = ImportGames(*store, "other.ini", player);

    EXPECT_TRUE(result.listsNoGame);
    // Having nothing to write counts as success, so callers must look at listsNoGame to tell this
    // from an import that added games.
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.added, Names{});
    EXPECT_EQ(Keys(player, "games", 1, 2), (Names{"A", "(missing)"}));
  }
}

// Every LibraryImport test runs once for each store, with Memory or File at the end of its name.
INSTANTIATE_TEST_SUITE_P(Stores, LibraryImport, ::testing::Values(Backend{"Memory", false}, Backend{"File", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Repeats a whole string, because a letter such as Д takes two bytes in UTF-8 and does not fit the
// fill constructor of std::string, which repeats a single char.
std::string Times(std::string_view text, int count) {
  std::string times;
  for (int i = 0; i < count; ++i) times += text;
  return times;
}

// Files no store writes, as the other file: what a reader of each lists is
// added, and what the file could not keep is skipped.
TEST(LibraryImportOnDisk, handWrittenAndHostileFilesAddWhatTheirListHolds) {
  // One bad value costs only the game it belongs to: ANTS is added in each row that also has a
  // game to refuse. In the long Directions, "forward" and 25 blanks put the x at character 33,
  // past the 31 that are read. Seventeen Д are 34 bytes and 27 É are 54, yet both are accepted,
  // which a limit in bytes would refuse.
  const struct {
    const char* name;
    // A std::string and not a char pointer, since one row holds a NUL. That row's literal needs
    // the s suffix, or the text would end at the NUL.
    std::string bytes;
    Names added;
    Names unkeepable;
    // The default lets rows without such a value leave the field out.
    Names unkept = {};  // "GAME: key"
  } cases[] = {
      {"carriageReturnsOnly", "[games]\r1=ANTS\r[ANTS]\r1=QUEEN\r", {"ANTS"}, {}},
      {"byteOrderMark", "\xEF\xBB\xBF[games]\r\n1=ANTS\r\n[ANTS]\r\n1=QUEEN\r\n", {"ANTS"}, {}},
      // The main window lists "AB", whose section "AB\0CD" it never finds.
      {"nulInAName", "[games]\n1=AB\0CD\n2=ANTS\n[ANTS]\n1=QUEEN\n"s, {"ANTS"}, {"AB\0CD"s}},
      {"carriageReturnInAName", "[games]\n1=A\rB\n2=ANTS\n[ANTS]\n1=QUEEN\n", {"ANTS"}, {"A\rB"}},
      {"carriageReturnInAWord", "[games]\n1=BEES\n2=ANTS\n[BEES]\n1=HO\rNEY\n[ANTS]\n1=QUEEN\n", {"ANTS"}, {"BEES"}},
      // Read cut to 31 characters, "forward" and blanks: kept, it would play otherwise in other builds.
      {"directionsLongerThanARead",
       "[games]\n1=LONG\n2=ANTS\n[LONG]\n1=WORD\nDirections=forward" + std::string(25, ' ') + "x\n[ANTS]\n1=QUEEN\n",
       {"ANTS"},
       {},
       {"LONG: Directions"}},
      {"carriageReturnInDirections",
       "[games]\n1=ANTS\n2=BEES\n3=WASPS\n[ANTS]\n1=QUEEN\n[BEES]\n1=HONEY\nDirections=\"all\r\"\n[WASPS]\n1=NEST\n",
       {"ANTS", "WASPS"},
       {},
       {"BEES: Directions"}},
      // Counted in characters, as the read cuts them; 31 are kept, so the
      // 30 that begin them name another game.
      {"namesCountedInCharacters",
       "[games]\n1=" + Times("Д", 17) + "\n2=" + Times("É", 27) + "\n3=" + Times("A", 31) + "\n4=" + Times("A", 30) +
           "\n[" + Times("Д", 17) + "]\n1=ONE\n[" + Times("É", 27) + "]\n1=TWO\n[" + Times("A", 31) + "]\n1=THREE\n[" +
           Times("A", 30) + "]\n1=FOUR\n",
       {Times("Д", 17), Times("É", 27), Times("A", 31), Times("A", 30)},
       {}},
      {"bracketsAndEqualsInNames", "[games]\n1=[A]=B\n2=C]D\n[[A]=B]\n1=QUEEN\n[C]D]\n1=ANT\n", {"[A]=B", "C]D"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    FileProfileStore store(FileProfileStore::Options{folder.path(), {}});
    // Written straight to disk, past the store, so that the reader meets these exact bytes.
    testing::WriteWholeFile(folder / "other.ini", c.bytes);
    Library player(store);

    const ImportResult result = ImportGames(store, folder / "other.ini", player);

    EXPECT_EQ(result.added, c.added);
    EXPECT_EQ(result.Skipped(Skip::UnkeepableCharacter), c.unkeepable);
    // Only game and key are compared here; the wording of the reason is left out.
    Names unkept;
    for (const UnkeptValue& value : result.unkept) unkept.push_back(value.game + ": " + value.key);
    EXPECT_EQ(unkept, c.unkept);
    EXPECT_TRUE(result.written);
    // The player's library starts without a file, so its list afterwards must be exactly the games
    // added.
    EXPECT_EQ(player.GamesList(GamesListEnd::NoneOnly), c.added);
    // Each game in the table has one word. A name cut or split on the way would lead to another
    // section and to a different count.
    for (const std::string& game : c.added) EXPECT_EQ(player.NewGameWords(game).size(), 1U) << game;
  }
}

// The file's reader drops a carriage return around a name as it drops
// blanks: "FRUIT\r" is FRUIT's section.
TEST(LibraryImportOnDisk, aNameListedWithEdgeBlanksTheReaderDropsIsListedAlready) {
  testing::TempFolder folder;
  FileProfileStore store(FileProfileStore::Options{folder.path(), {}});
  // The quotes put the carriage return inside the value, where it is part of the listed name and
  // not of the line ending.
  testing::WriteWholeFile(folder / "wsearch.ini", "[games]\n1=\"FRUIT\r\"\n[FRUIT]\n1=APPLE\n");
  testing::WriteWholeFile(folder / "other.ini", "[games]\n1=\"\rFruit\"\n[Fruit]\n1=PEAR\n");
  Library player(store);

  // The title line names this list, not x.txt. A word list's name is reported in capitals, while
  // the library's name below keeps its own case and loses only the carriage return.
  const ImportResult fromList = ImportWordList(ReadWordList("# Title: Fruit\nfig\n", "x.txt", 1024), player);
  const ImportResult fromLibrary = ImportGames(store, folder / "other.ini", player);

  EXPECT_EQ(fromList.Skipped(Skip::AlreadyListed), Names{"FRUIT"});
  EXPECT_EQ(fromLibrary.Skipped(Skip::AlreadyListed), Names{"Fruit"});
  // Neither fig nor PEAR has replaced the player's word.
  EXPECT_EQ(player.NewGameWords("FRUIT"), Names{"APPLE"});
}

TEST(LibraryImportOnDisk, binaryFileListsNoGame) {
  testing::TempFolder folder;
  FileProfileStore store(FileProfileStore::Options{folder.path(), {}});
  std::string bytes;
  // As 251 is prime and does not divide 7919, each run of 251 bytes holds every value from 0 to
  // 250 once, among them NUL, line breaks, brackets and equals signs. The content is the same on
  // each run, so a failure can be repeated.
  for (int i = 0; i < 1 << 16; ++i) bytes += static_cast<char>((i * 7919) % 251);
  testing::WriteWholeFile(folder / "other.ini", bytes);
  Library player(store);

  EXPECT_TRUE(ImportGames(store, folder / "other.ini", player).listsNoGame);
  // An import that finds no game does not even create the player's file.
  EXPECT_FALSE(std::filesystem::exists(folder / "wsearch.ini"));
}

// On disk: one write for the whole import, and none of it when that write fails.
TEST(LibraryImportOnDisk, allGamesReachTheFileInOneWriteOrNoneDo) {
  for (const bool fails : {false, true}) {
    testing::TempFolder folder;
    int replaces = 0;
    // Stands in for the store's own writing and counts the calls. When fails is set, WriteAll is
    // never reached and the store sees a failed write with errno at ENOSPC. errno is set in the
    // good run too, where the error must still come out empty.
    FileProfileStore store(FileProfileStore::Options{folder.path(), [&](int fd, std::string_view bytes) {
                                                       ++replaces;
                                                       errno = ENOSPC;
                                                       return !fails && files::WriteAll(fd, bytes);
                                                     }});
    testing::WriteWholeFile(folder / "wsearch.ini", "[games]\n1=A\n");
    testing::WriteWholeFile(folder / "other.ini", "[games]\n1=B\n2=C\n[B]\n1=BEE\n[C]\n1=SEA\n");
    Library player(store);

    const ImportResult result = ImportGames(store, folder / "other.ini", player);

    // Two games with their words and list entries make several changes but one call. A failed
    // write is not tried again.
    EXPECT_EQ(replaces, 1);
    EXPECT_EQ(result.written, !fails);
    if (fails) {
      EXPECT_EQ(result.error, "No space left on device");
      // After the failure the player's file has its old bytes, so neither game is half there.
      EXPECT_EQ(testing::ReadWholeFile(folder / "wsearch.ini"), "[games]\n1=A\n");
    } else {
      EXPECT_EQ(result.error, "");
      EXPECT_EQ(player.GamesList(GamesListEnd::NoneOnly), (Names{"A", "B", "C"}));
    }
  }
}

TEST(LibraryImportOnDisk, aFileThatCannotBeReadIsToldWithTheSystemsReason) {
  testing::TempFolder folder;
  testing::WriteWholeFile(folder / "games.ini", "[games]\n1=A\n");
  // No value means the file can be read; otherwise the text says why not.
  EXPECT_EQ(WhyUnreadable(folder / "games.ini"), std::nullopt);
  EXPECT_EQ(WhyUnreadable(folder / "missing.ini"), "No such file or directory");
  EXPECT_EQ(WhyUnreadable(folder.path()), "Is a directory");
  // The device opens and reads without an error, so it has to be refused for its type and not for
  // a failed call.
  EXPECT_EQ(WhyUnreadable("/dev/null"), "Not a regular file");
  // Root may read a file whatever its mode, so this check would fail there. The same file was
  // readable above, which leaves the mode as the only cause.
  if (geteuid() != 0) {
    chmod((folder / "games.ini").c_str(), 0);
    EXPECT_EQ(WhyUnreadable(folder / "games.ini"), "Permission denied");
  }
}

}  // namespace
}  // namespace glyphmaze::games
