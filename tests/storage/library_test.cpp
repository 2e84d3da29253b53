// The rules of the game library file, through its readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/number_text.h"
#include "storage/profile_store.h"
#include "tests/support/temp_folder.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze::storage {
namespace {

using Names = std::vector<std::string>;

// Writes values to keys "1", "2", ... of section.
void Fill(ProfileStore& store, const std::string& section, const Names& values) {
  // Keys count from 1, so values[0] lands under "1". An empty string is still written, which makes
  // a key that exists with an empty value, not a gap. A failed ASSERT leaves just this function;
  // the calling test goes on.
  for (std::size_t i = 0; i < values.size(); ++i) {
    ASSERT_TRUE(store.Write(kLibraryFile, section, std::to_string(i + 1), values[i]));
  }
}

class LibraryRules : public ::testing::Test {
 protected:
  // Hides the free function of the same name inside the tests, so those that build a store of
  // their own have to call storage::Fill.
  void Fill(const std::string& section, const Names& values) { storage::Fill(store_, section, values); }

  MemoryProfileStore store_;
  // Holds on to store_, which is declared first so that it is built before the library and
  // destroyed after it.
  Library library_{store_};
};

TEST_F(LibraryRules, withNoFileEveryReaderGivesItsDefault) {
  EXPECT_EQ(library_.Setting("Practice"), "0");
  EXPECT_EQ(library_.Setting("Visible"), "1");
  EXPECT_EQ(library_.Setting("Time"), "0");
  EXPECT_EQ(library_.Setting("Title"), "0");
  EXPECT_EQ(library_.GamesList(GamesListEnd::NoneOnly), Names{});
  EXPECT_EQ(library_.GamesList(GamesListEnd::NoneOrGames), Names{});
  EXPECT_EQ(library_.NewGameWords("FRUIT"), Names{});
  EXPECT_EQ(library_.DesignerWordCells("FRUIT"), Names{});
  EXPECT_EQ(store_.WriteCount(), 0) << "reading writes nothing";
}

TEST_F(LibraryRules, gamesListReadersStopWhereTheirRulesSay) {
  // An empty value is passed over and the list goes on, and repeated names stay. "none" ends both
  // lists, while "games" ends just the designer's and is listed as a name at start-up. Markers
  // match in lower case alone, so "NONE" and "GAMES" are ordinary names.
  const struct {
    Names stored;
    Names atStartUp;
    Names inDesigner;
  } cases[] = {
      {{"A", "", "B"}, {"A", "B"}, {"A", "B"}},
      {{"A", "none", "B"}, {"A"}, {"A"}},
      {{"A", "games", "B"}, {"A", "games", "B"}, {"A"}},
      {{"NONE", "GAMES", "None"}, {"NONE", "GAMES", "None"}, {"NONE", "GAMES", "None"}},
      {{"A", "A", "", "", "B"}, {"A", "A", "B"}, {"A", "A", "B"}},
      {{"", "none"}, {}, {}},
  };
  for (const auto& c : cases) {
    // A fresh store for each row keeps the keys of a longer row from showing up behind a shorter
    // one. The library is made before the store is filled, so the lists must come from what is
    // stored at the time of the call.
    MemoryProfileStore store;
    const Library library(store);
    storage::Fill(store, "games", c.stored);
    EXPECT_EQ(library.GamesList(GamesListEnd::NoneOnly), c.atStartUp) << ::testing::PrintToString(c.stored);
    EXPECT_EQ(library.GamesList(GamesListEnd::NoneOrGames), c.inDesigner) << ::testing::PrintToString(c.stored);
  }
}

TEST_F(LibraryRules, gamesListEndsAtTheFirstMissingKey) {
  ASSERT_TRUE(store_.Write(kLibraryFile, "games", "1", "A"));
  // Key 2 does not exist, so "B" cannot be reached. A key 2 with an empty value would have been
  // skipped instead.
  ASSERT_TRUE(store_.Write(kLibraryFile, "games", "3", "B"));
  EXPECT_EQ(library_.GamesList(GamesListEnd::NoneOnly), Names{"A"});
}

TEST_F(LibraryRules, gamesListVisitsNoKeyPast4096) {
  Names stored;
  // 4200 keys overrun the limit by 104; the list must keep the first 4096 and drop the rest.
  for (int k = 1; k <= 4200; ++k) stored.push_back("G" + std::to_string(k));
  Fill("games", stored);
  const Names listed = library_.GamesList(GamesListEnd::NoneOnly);
  ASSERT_EQ(listed.size(), 4096u);
  EXPECT_EQ(listed.back(), "G4096");
}

TEST_F(LibraryRules, overlongNameIsListedCutAndItsWordsAreNotFoundUnderTheCutName) {
  const std::string name(35, 'N');
  Fill("games", {name});
  // The words are stored under the full 35 letters, but the list gives back 31, and no section has
  // that shorter name.
  Fill(name, {"CAT"});
  const Names listed = library_.GamesList(GamesListEnd::NoneOnly);
  ASSERT_EQ(listed, Names{std::string(31, 'N')});
  EXPECT_EQ(library_.NewGameWords(listed[0]), Names{});
}

// The read gives 31 characters, not 31 bytes: a name of letters outside
// ASCII comes whole up to 31 of them and is cut between characters after.
TEST_F(LibraryRules, readsCountCharactersNotBytes) {
  std::string thirtyOne;
  // In UTF-8 the first letter takes two bytes and the second three, so these 31 characters fill 16
  // * 2 + 15 * 3 = 77 bytes. A limit counted in bytes would cut the name.
  for (int i = 0; i < 31; ++i) thirtyOne += i % 2 == 0 ? "É" : "€";
  // The second name has 33 characters and loses its last two; the third is cut before its
  // non-ASCII letter. The byte E9 followed by S is not valid UTF-8 and must come through
  // unchanged.
  Fill("games", {thirtyOne, thirtyOne + "ÖÖ", std::string(40, 'A') + "Ö", "CAF\xE9S"});
  EXPECT_EQ(library_.GamesList(GamesListEnd::NoneOnly),
            (Names{thirtyOne, thirtyOne, std::string(31, 'A'), "CAF\xE9S"}));
  // The default is held to the same limit: 32 characters go in and 31 come back.
  EXPECT_EQ(library_.Read("none", "1", thirtyOne + "X"), thirtyOne);
}

TEST_F(LibraryRules, directionsAreReadAsStoredAndEmptyWhenMissing) {
  ASSERT_TRUE(store_.Write(kLibraryFile, "FRUIT", "directions", "across-down"));
  // Starts with text so that the test can tell a cleared string from one left alone when the key
  // is missing.
  std::string directions = "left over";
  EXPECT_EQ(library_.NewGameWords("Fruit", &directions), Names{});
  EXPECT_EQ(directions, "across-down");
  library_.NewGameWords("ANIMALS", &directions);
  EXPECT_EQ(directions, "");
}

// A game's words and directions read at once are what the two reads give apart.
TEST(LibraryFile, directionsReadWithTheWordsAreWhatTheirOwnReadGives) {
  const std::string texts[] = {
      "[Fruit]\n1=APPLE\ndirections=across\n",
      "[FRUIT]\n DIRECTIONS = across-down \nDirections=down\n1=PEAR\n",  // the first of a key counts
      "[FRUIT]\n1=FIG\n",
      "[FRUIT]\nDirections=" + std::string(40, 'a') + "\n1=KIWI\n",  // whole, not cut as a read is
      "[OTHER]\nDirections=across\n",
  };
  for (const std::string& text : texts) {
    testing::TempFolder folder;
    testing::WriteWholeFile(folder / kLibraryFile, text);
    FileProfileStore store(FileProfileStore::Options{folder.path(), {}});
    const Library library(store);
    std::string directions = "left over";
    EXPECT_EQ(library.NewGameWords("FRUIT", &directions), library.NewGameWords("FRUIT")) << text;
    // The expected text comes from the store itself, so each row compares two routes to the same
    // key; a missing key counts as empty on both.
    EXPECT_EQ(directions, store.Read(kLibraryFile, "FRUIT", kDirectionsKey).value_or("")) << text;
  }
}

TEST_F(LibraryRules, wordReadersTreatEmptyValuesAndMarkersTheirOwnWay) {
  // An empty value ends a new game's words, but in the designer it stays as an empty cell and
  // reading goes on. "none" ends both, "games" ends the designer's cells alone, and upper-case
  // markers are plain words.
  const struct {
    Names stored;
    Names newGame;
    Names designerCells;
  } cases[] = {
      {{"CAT", "", "DOG"}, {"CAT"}, {"CAT", "", "DOG"}},
      {{"CAT", "none", "DOG"}, {"CAT"}, {"CAT"}},
      {{"CAT", "NONE", "DOG"}, {"CAT", "NONE", "DOG"}, {"CAT", "NONE", "DOG"}},
      {{"CAT", "games", "DOG"}, {"CAT", "games", "DOG"}, {"CAT"}},
      {{"", "DOG"}, {}, {"", "DOG"}},
  };
  for (const auto& c : cases) {
    MemoryProfileStore store;
    const Library library(store);
    storage::Fill(store, "Animals", c.stored);
    EXPECT_EQ(library.NewGameWords("ANIMALS"), c.newGame) << ::testing::PrintToString(c.stored);
    EXPECT_EQ(library.DesignerWordCells("ANIMALS"), c.designerCells) << ::testing::PrintToString(c.stored);
  }
}

TEST_F(LibraryRules, wordReadersVisitSixteenKeysAtMost) {
  Names stored;
  // W17 and W18 lie past the sixteenth key and must not be counted by either reader.
  for (int k = 1; k <= 18; ++k) stored.push_back("W" + std::to_string(k));
  Fill("FRUIT", stored);
  EXPECT_EQ(library_.NewGameWords("FRUIT").size(), 16u);
  EXPECT_EQ(library_.DesignerWordCells("FRUIT").size(), 16u);
}

TEST(LibraryFile, handWrittenUpperCaseSettingsHeaderIsReadAsTheSettings) {
  testing::TempFolder folder;
  // Upper-case header, lower-case key, blanks around the equals sign and CRLF line ends must all
  // be accepted; Visible is left out and falls back to its default.
  testing::WriteWholeFile(folder / kLibraryFile, "[SETTINGS]\r\npractice = 1\r\nTime=1.5E-03\r\n");
  FileProfileStore store(FileProfileStore::Options{folder.path(), {}});
  const Library library_(store);
  EXPECT_EQ(text::ReadNumber(library_.Setting("Practice")), 1);
  EXPECT_DOUBLE_EQ(text::ReadNumber(library_.Setting("Time")), 0.0015);
  EXPECT_EQ(library_.Setting("Visible"), "1");
}

TEST(NumberText, readsTheDecimalNumberAtTheStartOfTheText) {
  // Leading blanks and tabs are skipped, and reading stops at the first character that does not
  // fit: "0x10" gives 0 and "1,5" gives 1. An exponent without digits is dropped, so "1e+" is 1.
  // No number at all, or one too large for a double, gives 0.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {"0.001875", 0.001875},
      {"1.5E-03", 0.0015},
      {"1.5e-3", 0.0015},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"E5", 0},
      {"  12abc", 12},
      {"-3.5", -3.5},
      {"+2", 2},
      {".5", 0.5},
      {"5.", 5},
      {"1e", 1},
      {"1e+", 1},
      {"2E+2x", 200},
      {"0x10", 0},
      {"1,5", 1},
      {"1e999", 0},
      {"- 1", 0},
      {"\t7", 7},
      {"1.53935185185185E-03", 0.00153935185185185},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, writesTheGeneralNumberForm) {
  // At most fifteen significant digits are kept, so 0.1 + 0.2 comes out as "0.3". A whole number
  // of fifteen digits stays plain, while 1e15, with sixteen, takes an exponent. Small values can
  // go either way: 0.001875 stays plain, but 133 / 86400 needs all fifteen digits behind its zeros
  // and takes an exponent.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {133.0 / 86400, "1.53935185185185E-03"},
      {0.0625, "0.0625"},
      {162.0 / 86400, "0.001875"},
      {0, "0"},
      {1, "1"},
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e-20, "1E-20"},
      {0.000123, "0.000123"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::FormatGeneralNumber(c.value), c.text) << c.value;
}

TEST(NumberText, writtenTimesReadBackToFifteenDigits) {
  for (int seconds = 1; seconds < 200000; seconds += 997) {
    const double days = seconds / 86400.0;
    // Rounding to fifteen significant digits moves a value by at most 5e-15 of itself, so a
    // tolerance of 1e-14 of the value leaves room for that and for the arithmetic.
    EXPECT_NEAR(text::ReadNumber(text::FormatGeneralNumber(days)), days, days * 1e-14) << seconds;
  }
}

}  // namespace
}  // namespace glyphmaze::storage
