// Games handed in and out through files: word lists and library files
// imported, one game exported and imported back.
#include "games/game_files.h"

#include "games/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "games/game.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/leftovers.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::games {
namespace {

using Lines = std::vector<std::string>;
using storage::GamesListEnd;

// Each test gets a fresh scratch folder, a store whose data folder it is, and a library read
// through that store. Tests seed the library by writing wsearch.ini there before the call they
// check; without it the library starts empty.
class GameFiles : public ::testing::Test {
 protected:
  // The bytes go to a real file first, since ImportFile takes a path. The bare name goes along
  // with it: a list without a title line is named after it, so mixed.txt makes the game MIXED.
  // "LIB" is only the label the report lines show for the library.
  Outcome Import(const std::string& name, const std::string& bytes) {
    testing::WriteWholeFile(folder_ / name, bytes);
    return ImportFile(folder_ / name, name, player_, "LIB");
  }
  // Names come in the order the list holds them, unsorted, so a test can see that an added game
  // went to the end.
  Lines Listed() const { return player_.GamesList(GamesListEnd::NoneOnly); }

  // The order of these three members matters: C++ builds them from top to bottom, the store needs
  // the folder's path and the library needs the store. Destruction runs the other way, so the
  // folder outlives both.
  testing::TempFolder folder_;
  storage::FileProfileStore store_{storage::FileProfileStore::Options{folder_.path(), {}}};
  storage::Library player_{store_};
};

TEST_F(GameFiles, aWordListAddsItsGamesAndTellsTheSplitAndEveryWordLeftOut) {
  // FRUIT 2 is listed beforehand, so one of the two names the split will make is already taken.
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT 2\n[FRUIT 2]\n1=OLD\n");
  std::string list = "# Title: Fruit\r\n";
  for (const char* word : {"pomme", "Poire", "café", "crème", "naïve", "Straße", "œuvre", "sø", "ça", "año", "fig",
                           "kiwi", "lime", "plum", "pear", "date", "lemon"}) {
    list += std::string(word) + ",";
  }
  list += "\r\nFIG\r\nx\r\n";

  const Outcome outcome = Import("fruit.txt", list);

  // A skipped game and words left out do not make the import fail: the status is still 0 when a
  // game was added.
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.lines, (Lines{"Added 1 game to LIB: FRUIT 1 (9 words).",
                                  "The list's 17 words are more than the 16 a game holds, so they make 2 games.",
                                  "Left out: \"FIG\" (line 3): it is FIG, as an earlier word is.",
                                  "Left out: \"x\" (line 4): it is shorter than 2 letters.",
                                  "Skipped 1 game already listed: FRUIT 2."}));
  // The 17 words are shared out as 9 and 8, not 16 and 1. The second game is skipped for its name,
  // so only FRUIT 1 joins the list, after the game that was there.
  EXPECT_EQ(Listed(), (Lines{"FRUIT 2", "FRUIT 1"}));
  // Accents go and ligatures are spelled out: ß gives SS, œ gives OE, ø gives O. These are the
  // first nine words in list order; AÑO would have opened the second game.
  EXPECT_EQ(player_.NewGameWords("FRUIT 1"),
            (Lines{"POMME", "POIRE", "CAFE", "CREME", "NAIVE", "STRASSE", "OEUVRE", "SO", "CA"}));
  // The other eight words are not merged into the listed game of that name, which keeps its own
  // single word.
  EXPECT_EQ(player_.NewGameWords("FRUIT 2"), Lines{"OLD"});
}

// What a hand-written library holds arrives as the designer's Save would
// store it, with the game's directions.
TEST_F(GameFiles, aLibrarysNamesAndWordsAreStoredAsTheDesignerStoresThemWithTheirDirections) {
  // A game's name is put in capitals but keeps its accents, while its words lose theirs. Of the
  // five entries of the first game, 42 has no letters and the 17 letters from A to Q pass the
  // limit of 15, so three words remain. PEAR and CAT are stored as they stand and get no line in
  // the report.
  const Outcome outcome = Import("other.ini",
                                 "[games]\n1=Café au lait\n2=easy\n[Café au lait]\n1=apple\n2=Crème\n3=42\n"
                                 "4=ABCDEFGHIJKLMNOPQ\n5=PEAR\n[easy]\n1=CAT\nDirections=across-down\n");

  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.lines,
            (Lines{"Added 2 games to LIB: CAFÉ AU LAIT (3 words), EASY (1 word).",
                   "Stored \"apple\" of CAFÉ AU LAIT as APPLE.", "Stored \"Crème\" of CAFÉ AU LAIT as CREME.",
                   "Left out: \"42\" of CAFÉ AU LAIT: it has no letters A to Z.",
                   "Left out: \"ABCDEFGHIJKLMNOPQ\" of CAFÉ AU LAIT: it is longer than 15 letters."}));
  // The words close up over the two left out: PEAR was entry 5 and is now third.
  EXPECT_EQ(player_.NewGameWords("CAFÉ AU LAIT"), (Lines{"APPLE", "CREME", "PEAR"}));
  EXPECT_EQ(ReadGame(player_, "EASY").directions, "across-down");
  EXPECT_EQ(ReadGame(player_, "CAFÉ AU LAIT").directions, "");
}

// Only a game that is added has its words told: one already listed stores
// nothing.
// Stopped at its first report, while the list is read or the games are
// chosen, an import writes nothing.
TEST_F(GameFiles, aCancelledImportWritesNothing) {
  // Both inputs must be big enough to bring at least two reports, because the flag is raised only
  // at the second. The list repeats one word 100000 times, about 600 KB; the library lists 20
  // games without sections.
  std::string list;
  for (int i = 0; i < 100000; ++i) list += "apple\n";
  std::string library = "[games]\n";
  for (int i = 1; i <= 20; ++i) library += std::to_string(i) + "=G" + std::to_string(i) + "\n";
  for (const auto& [name, bytes] : {std::pair{"list.txt", list}, {"games.ini", library}}) {
    SCOPED_TRACE(name);
    testing::WriteWholeFile(folder_ / name, bytes);
    std::atomic<bool> cancel = false;
    int reports = 0;
    // The first report leaves the flag false and the second sets it, so the import is already
    // under way when it has to notice the flag.
    const ImportProgress progress{.report = [&](std::size_t, std::size_t) { cancel = ++reports > 1; },
                                  .cancel = &cancel};

    const Outcome outcome = ImportFile(folder_ / name, name, player_, "LIB", progress);

    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lines, Lines{"The import was cancelled: no game was added."});
    // No library existed before the import, so even a partial write would show here as a new file.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "wsearch.ini"));
  }
}

TEST_F(GameFiles, theWordsOfAGameNotAddedAreNotTold) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=OLD\n[OLD]\n1=KEPT\n");
  // The listed OLD matches the file's "old" with letter case aside. The skip line quotes the name
  // as the file spells it, and the change from apple to APPLE goes unreported because nothing of
  // that game is stored.
  const Outcome outcome = Import("other.ini", "[games]\n1=old\n2=new\n[old]\n1=apple\n[new]\n1=pear\n");

  EXPECT_EQ(outcome.lines, (Lines{"Added 1 game to LIB: NEW (1 word).", "Skipped 1 game already listed: old.",
                                  "Stored \"pear\" of NEW as PEAR."}));
  EXPECT_EQ(player_.NewGameWords("OLD"), Lines{"KEPT"});
}

// An earlier section of the name keeps no directions the new game lacks.
TEST_F(GameFiles, anEarlierSectionsDirectionsDoNotComeBack) {
  // The section OLD is there but [games] does not list it, so the import treats OLD as a new game.
  // It has to clear the section first: writing only the word would leave Directions=forward
  // attached to the new game.
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=A\n[OLD]\n1=GONE\nDirections=forward\n");
  EXPECT_EQ(Import("other.ini", "[games]\n1=OLD\n[OLD]\n1=NEW\n").status, 0);
  EXPECT_EQ(ReadGame(player_, "OLD").directions, "");
  EXPECT_EQ(player_.NewGameWords("OLD"), Lines{"NEW"});
}

TEST_F(GameFiles, anExportedGameImportsBackAsTheSameGame) {
  testing::WriteWholeFile(folder_ / "wsearch.ini",
                          "[games]\n1=CAFÉ ÖLÇÜ\n2=OTHER\n[CAFÉ ÖLÇÜ]\n1=CAFE\n2=OLCU\n3=TEA\nDirections=across-down\n"
                          "[OTHER]\n1=NOPE\n");
  // The full path lets the same store serve three files in this test: the seeded library, the
  // exported file and the fresh library.
  const std::string shared = folder_ / ExportFileName("CAFÉ ÖLÇÜ");

  const Outcome exported = ExportGame(player_, "CAFÉ ÖLÇÜ", shared, folder_ / "wsearch.ini");

  EXPECT_EQ(exported.lines, Lines{"Exported CAFÉ ÖLÇÜ (3 words) to " + shared + "."});
  ASSERT_EQ(exported.status, 0);
  const storage::Library file(store_, shared);
  // The exported file is itself a library, and OTHER did not come along.
  EXPECT_EQ(file.GamesList(GamesListEnd::NoneOnly), Lines{"CAFÉ ÖLÇÜ"});
  storage::Library fresh(store_, folder_ / "fresh.ini");
  const Outcome imported = ImportFile(shared, "shared", fresh, "FRESH");
  // A single report line means that no word was changed or left out on the way back, so the export
  // wrote them in the form an import stores.
  EXPECT_EQ(imported.lines, Lines{"Added 1 game to FRESH: CAFÉ ÖLÇÜ (3 words)."});
  EXPECT_EQ(fresh.GamesList(GamesListEnd::NoneOnly), Lines{"CAFÉ ÖLÇÜ"});
  EXPECT_EQ(fresh.NewGameWords("CAFÉ ÖLÇÜ"), (Lines{"CAFE", "OLCU", "TEA"}));
  EXPECT_EQ(ReadGame(fresh, "CAFÉ ÖLÇÜ").directions, "across-down");
  struct stat info {};
  ASSERT_EQ(stat(shared.c_str(), &info), 0);
  // The mask keeps the permission bits alone; 0644 lets group and others read the file that is
  // handed on.
  EXPECT_EQ(info.st_mode & 0777, 0644U);
}

// A link chosen as the file stays a link; the file it leads to is replaced.
TEST_F(GameFiles, anExportThroughALinkWritesTheFileItLeadsTo) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=A\n[A]\n1=ANT\n");
  std::filesystem::create_directory(folder_ / "shared");
  testing::WriteWholeFile(folder_ / "shared/a.ini", "old\n");
  std::filesystem::create_symlink("shared/a.ini", folder_ / "a.ini");

  EXPECT_EQ(ExportGame(player_, "A", folder_ / "a.ini", folder_ / "wsearch.ini").status, 0);

  // Reading the link back tells it apart from a regular file put in its place, which would hold
  // the same game when read by name.
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "a.ini"), "shared/a.ini");
  EXPECT_EQ(testing::ReadWholeFile(folder_ / "shared/a.ini"), "[games]\n1=A\n[A]\n1=ANT\n");
}

// What killed exports of the file left beside it goes; what a living writer
// is writing stays.
TEST_F(GameFiles, anExportRemovesWhatKilledExportsOfTheFileLeft) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=A\n[A]\n1=ANT\n");
  const testing::Leftovers left = testing::MakeLeftovers(folder_ / "a.ini", "[games]\n");
  // An empty path never exists, so without this stop the check that the ended writer's file is
  // gone would pass with nothing tested.
  ASSERT_FALSE(left.ended.empty());
  ASSERT_EQ(ExportGame(player_, "A", folder_ / "a.ini", folder_ / "wsearch.ini").status, 0);
  EXPECT_FALSE(std::filesystem::exists(left.ended));
  EXPECT_TRUE(std::filesystem::exists(left.living));
}

TEST_F(GameFiles, anExportIsRefusedForAnUnlistedGameAndOverTheLibraryAndLeavesNoFileBehind) {
  const std::string library = folder_ / "wsearch.ini";
  testing::WriteWholeFile(library, "[games]\n1=A\n[A]\n1=ANT\n");
  // The path differs from the library's, so comparing the two as text would not find that they are
  // one file; the link has to be followed.
  std::filesystem::create_symlink(library, folder_ / "link.ini");
  std::filesystem::create_directory(folder_ / "dir");
  const struct {
    const char* game;
    std::string path;
    std::string why;
  } cases[] = {
      {"B", folder_ / "b.ini", "no such game is listed"},
      {"A", library, "it is the library itself"},
      {"A", folder_ / "link.ini", "it is the library itself"},
      {"A", folder_ / "dir", "Is a directory"},
      {"A", folder_ / "missing/a.ini", "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome outcome = ExportGame(player_, c.game, c.path, library);
    EXPECT_EQ(outcome.status, 1);
    // The last two reasons are the system's own error texts, the others are the export's. The
    // whole report is this one line, with the path as it was given.
    EXPECT_EQ(outcome.lines, Lines{"cannot export " + std::string(c.game) + " to " + c.path + ": " + c.why});
  }
  EXPECT_EQ(testing::ReadWholeFile(library), "[games]\n1=A\n[A]\n1=ANT\n");
  Lines left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
    left.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  // Neither b.ini nor a temporary file is here, and the folder "missing" was not made for the
  // export's sake.
  EXPECT_EQ(left, (Lines{"dir", "link.ini", "wsearch.ini"}));
}

// A name the player gives finds the game listed under it, else the games of
// the same name but for letter case and accents.
TEST_F(GameFiles, aGivenNameFindsItsGameAsStoredFirstThenLetterCaseAndAccentsAside) {
  testing::WriteWholeFile(folder_ / "wsearch.ini",
                          "[games]\n1=FRUIT\n2=CAFE\n3=CAFÉ\n4=FÊTE FRANÇAISE\n[FÊTE FRANÇAISE]\n1=CAKE\n");
  const struct {
    const char* given;
    Lines found;
  } cases[] = {
      {"FRUIT", {"FRUIT"}},
      {"fruit", {"FRUIT"}},
      {"CAFÉ", {"CAFÉ"}},
      {"cafe", {"CAFE", "CAFÉ"}},
      {"fête française", {"FÊTE FRANÇAISE"}},
      {"FRUITS", {}},
  };
  // An exact match ends the search: CAFÉ finds itself alone although CAFE differs only by the
  // accent. "cafe" matches neither name exactly, so both come back, in list order. An export under
  // such a doubtful name fails, as "café" does below.
  for (const auto& c : cases) EXPECT_EQ(GamesNamed(player_, c.given), c.found) << c.given;
  // The export finds games so too, and writes the game as the list spells it.
  EXPECT_EQ(ExportGame(player_, "café", folder_ / "c.ini", "LIB").status, 1);
  // With letter case aside this name finds one game only, so the export goes ahead.
  const Outcome outcome = ExportGame(player_, "fête française", folder_ / "f.ini", "LIB");
  EXPECT_EQ(outcome.status, 0) << outcome.lines.front();
  EXPECT_EQ(testing::ReadWholeFile(folder_ / "f.ini"), "[games]\n1=FÊTE FRANÇAISE\n[FÊTE FRANÇAISE]\n1=CAKE\n");
}

// Slashes of both kinds become dashes, so a name cannot lead into another folder, and leading dots
// go, as they would hide the file on Unix. A name of nothing but a slash leaves nothing to use and
// gets game.ini.
TEST(ExportFileName, isThePlainNameOfTheGame) {
  EXPECT_EQ(ExportFileName("CAFÉ ÖLÇÜ"), "CAFÉ ÖLÇÜ.ini");
  EXPECT_EQ(ExportFileName("A/B\\C"), "A-B-C.ini");
  EXPECT_EQ(ExportFileName("..HIDDEN"), "HIDDEN.ini");
  EXPECT_EQ(ExportFileName("/"), "game.ini");
}

TEST(SampleGames, areFoundFromTheBuildTree) {
  const std::string file = SampleGamesFile();
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// count different words of letters alone, each of length letters: "BAAA", "BAAB", ...
Lines ManyWords(std::size_t count, std::size_t length = 4) {
  Lines words;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word(length, 'A');
    word.front() = 'B';
    // Writes i in base 26 from the last letter leftwards and stops before the leading B. For
    // length 4, i = 27 gives B in the last place, then 27 / 26 = 1 gives B before it: BABB. Words
    // stay different up to 26 to the power of length - 1, which is 17576 for length 4; beyond that
    // they repeat.
    for (std::size_t n = i, at = length - 1; n > 0 && at > 0; n /= 26, --at) word[at] = static_cast<char>('A' + n % 26);
    words.push_back(word);
  }
  return words;
}

// Word i, counted from 0, stands on line i + 1, with no title line before it.
std::string OneALine(const Lines& words) {
  std::string list;
  for (const std::string& word : words) list += word + "\n";
  return list;
}

// A word of a list is told when it loses a character that is no letter,
// not for its letter case or its accents, however they are written.
TEST_F(GameFiles, aWordListTellsTheWordsStoredWithoutSomeOfTheirCharacters) {
  // A line is one word here, so the space in "ice cream" is dropped and does not split it. The
  // combining accent in the third line is only an accent and goes untold, while apostrophes and
  // the digit 7 are lost characters and are told.
  const Outcome outcome = Import("mixed.txt", "ice cream\ncafé\ncafe\u0301s\nrock\u2019n\u2019roll\nStraße\n7up\n");
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.lines,
            (Lines{"Added 1 game to LIB: MIXED (6 words).", "Stored \"ice cream\" (line 1) as ICECREAM.",
                   "Stored \"rock\u2019n\u2019roll\" (line 4) as ROCKNROLL.", "Stored \"7up\" (line 6) as UP."}));
}

TEST_F(GameFiles, theFirstHundredWordsStoredOtherwiseAreNamedAndTheRestCounted) {
  Lines words = ManyWords(103);
  // The dash makes each word one that loses a character: B-AAA is stored as BAAA. The words still
  // differ without it, so none is left out as a repeat.
  for (std::string& word : words) word.insert(1, "-");
  const Outcome outcome = Import("dashes.txt", OneALine(words));
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(std::count_if(outcome.lines.begin(), outcome.lines.end(),
                          [](const std::string& line) { return line.starts_with("Stored \"B-"); }),
            100);
  // 103 words less the 100 named leaves 3, told in one closing line.
  EXPECT_EQ(outcome.lines.back(), "...and 3 more words stored otherwise.");
}

// A word of more letters than a board's line holds is kept, and told, from a
// word list and from a library file alike; 13 letters still fit.
TEST_F(GameFiles, everyWordTooLongForTheBoardIsTold) {
  const struct {
    const char* name;
    std::string file, bytes, stored;
  } cases[] = {
      {"wordList", "dinosaurs.txt",
       "# Title: Dinosaurs\nParasaurolophus\ncompsognathus\nTRICERATOPSES\nT-Rex\n"
       "Pachycephalo\nmicroraptorsss\n",
       "Stored \"T-Rex\" (line 5) as TREX."},
      {"libraryFile", "dinosaurs.ini",
       "[games]\n1=DINOSAURS\n[DINOSAURS]\n1=PARASAUROLOPHUS\n2=COMPSOGNATHUS\n3=TRICERATOPSES\n4=T-Rex\n"
       "5=PACHYCEPHALO\n6=MICRORAPTORSSS\n",
       "Stored \"T-Rex\" of DINOSAURS as TREX."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a library of its own: both make a game named DINOSAURS, and in a shared one
    // the second would be skipped as already listed. These locals are used in place of the
    // fixture's members.
    const testing::TempFolder folder;
    storage::FileProfileStore store{storage::FileProfileStore::Options{folder.path(), {}}};
    storage::Library player{store};
    testing::WriteWholeFile(folder / c.file, c.bytes);
    const Outcome outcome = ImportFile(folder / c.file, c.file, player, "LIB");
    ASSERT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.lines, ::testing::Contains(c.stored));
    // The lines about the board come last, after those on changed words. COMPSOGNATHUS and
    // TRICERATOPSES have exactly 13 letters and so are not among them.
    const Lines told(outcome.lines.end() - 2, outcome.lines.end());
    EXPECT_EQ(told, (Lines{"PARASAUROLOPHUS has 15 letters; at most 13 fit on the board.",
                           "MICRORAPTORSSS has 14 letters; at most 13 fit on the board."}));
    EXPECT_EQ(player.NewGameWords("DINOSAURS").size(), 6U) << "the long words are kept";
  }
}

TEST_F(GameFiles, theFirstHundredWordsTooLongForTheBoardAreNamedAndTheRestCounted) {
  // 14 letters is one too many for the board but within the 15 a stored word may have, so the
  // words are kept and told. 102 words make 7 games, well below the number that needs a
  // confirmation.
  const Outcome outcome = Import("long.txt", OneALine(ManyWords(102, 14)));
  ASSERT_EQ(outcome.status, 0);
  EXPECT_EQ(std::count_if(outcome.lines.begin(), outcome.lines.end(),
                          [](const std::string& line) { return line.ends_with("at most 13 fit on the board."); }),
            100);
  EXPECT_EQ(outcome.lines.back(), "...and 2 more words too long for the board.");
}

// More than 64 games from one word list are asked about before any write; a
// library file of as many is not.
TEST_F(GameFiles, aWordListOfMoreThanSixtyFourGamesIsImportedOnlyWhenConfirmed) {
  // 1040 words fill exactly 65 games of 16, one game over the limit.
  const std::string list = OneALine(ManyWords(65 * 16));
  std::vector<std::size_t> asked;
  // The refusal comes first, while the library is still empty, so that a count of 0 proves nothing
  // was written.
  for (const bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed);
    testing::WriteWholeFile(folder_ / "many.txt", list);
    const Outcome outcome = ImportFile(folder_ / "many.txt", "many.txt", player_, "LIB", {}, [&](std::size_t games) {
      asked.push_back(games);
      return confirmed;
    });
    EXPECT_EQ(outcome.status, confirmed ? 0 : 1);
    if (!confirmed) {
      EXPECT_EQ(outcome.lines, (Lines{"cannot import many.txt: the list would make 65 games, more than the 64 an "
                                      "import makes unasked"}));
    }
    EXPECT_EQ(Listed().size(), confirmed ? 65U : 0U);
  }
  // The question came once in each pass, with the number of games the list would make.
  EXPECT_EQ(asked, (std::vector<std::size_t>{65, 65}));
  // Emptied so that the last check of this test sees only questions from the imports that follow.
  asked.clear();
  EXPECT_EQ(ImportFile(folder_ / "many.txt", "many.txt", player_, "LIB").status, 1) << "unasked: no";
  // 1024 words make exactly 64 games, the most that go in unasked. The file's name gives them a
  // title other than that of the 65 games already listed, so none is skipped.
  testing::WriteWholeFile(folder_ / "sixty-four.txt", OneALine(ManyWords(64 * 16, 5)));
  const auto ask = [&](std::size_t games) {
    asked.push_back(games);
    return true;
  };
  EXPECT_EQ(ImportFile(folder_ / "sixty-four.txt", "sixty-four.txt", player_, "LIB", {}, ask).status, 0);
  std::string library = "[games]\n";
  for (int i = 1; i <= 70; ++i) library += std::to_string(i) + "=G" + std::to_string(i) + "\n";
  testing::WriteWholeFile(folder_ / "seventy.ini", library);
  EXPECT_EQ(ImportFile(folder_ / "seventy.ini", "seventy.ini", player_, "LIB", {}, ask).status, 0);
  // 199 games in all: the three imports share no names, and the unasked one between them added
  // none.
  EXPECT_EQ(Listed().size(), 65U + 64U + 70U);
  EXPECT_TRUE(asked.empty()) << "neither 64 games of a list nor a library file's are asked about";
}

}  // namespace
}  // namespace glyphmaze::games
