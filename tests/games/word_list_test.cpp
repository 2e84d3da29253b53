// Plain-text word lists: a table of files against the games they give and
// the words they leave out.
#include "games/word_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphmaze::games {
namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kLimit = 1 << 20;

// "NAME: WORD WORD ..." a game.
Lines GamesOf(const WordList& list) {
  Lines games;
  for (const ListedGame& game : list.games) {
    std::string line = game.name + ":";
    // The blank goes before each word, so a line never ends in one. WordsFrom builds its expected
    // text the same way, which lets a case write "N:" + WordsFrom(0, 16).
    for (const std::string& word : game.words) line += " " + word;
    games.push_back(line);
  }
  return games;
}

const char* ReasonName(LeftOutReason reason) {
  switch (reason) {
    case LeftOutReason::OtherAlphabet: return "other alphabet";
    case LeftOutReason::NoLetters: return "no letters";
    case LeftOutReason::TooShort: return "too short";
    case LeftOutReason::TooLong: return "too long";
    case LeftOutReason::Duplicate: return "duplicate";
  }
  return "?";
}

// "text (line): reason" a word left out.
Lines LeftOutOf(const WordList& list) {
  Lines words;
  for (const LeftOutWord& word : list.leftOut) {
    words.push_back(word.text + " (" + std::to_string(word.line) + "): " + ReasonName(word.reason));
  }
  return words;
}

// The cases fill it by position, so the order of the fields matters. otherEncoding comes last with
// an empty default so that a case can leave it out. bytes goes to ReadWordList as it stands and
// file goes along as a name; the tests write no file.
struct ListCase {
  const char* name;
  std::string file;
  std::string bytes;
  Lines games;
  Lines leftOut;
  std::vector<int> otherEncoding = {};  // lines read as Windows-1252
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class WordListFiles : public ::testing::TestWithParam<ListCase> {};

TEST_P(WordListFiles, giveTheirGamesAndNameEveryWordLeftOut) {
  const ListCase& c = GetParam();
  const WordList list = ReadWordList(c.bytes, c.file, kLimit);
  // A refusal ends the case here, since the comparisons below would just repeat it as missing
  // words. The message is evaluated on failure alone, when refusal holds a value, so the
  // dereference never meets an empty optional.
  ASSERT_FALSE(list.refusal) << *list.refusal;
  EXPECT_EQ(GamesOf(list), c.games);
  EXPECT_EQ(LeftOutOf(list), c.leftOut);
  // Lines are listed, counted from 1, when a file is UTF-8 but for some of them:
  // utf8ButForSomeLines expects 2, 4 and 5. latin1File expects none, though all four of its lines
  // hold bytes that are not UTF-8.
  EXPECT_EQ(list.otherEncoding, c.otherEncoding);
}

// Number i becomes W and two letters, the quotient and remainder of i by 26: 0 is WAA, 27 is WBB.
// The words are distinct and three letters long, so none is left out. count must not pass 676,
// where the quotient would run off the alphabet.
std::string Numbered(int count) {
  std::string text;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int i = 0; i < count; ++i)
    text +=
        std::string("W") + letters[static_cast<std::size_t>(i / 26)] + letters[static_cast<std::size_t>(i % 26)] + "\n";
  return text;
}

// Takes the range from first up to but without last, and must spell its words just as Numbered
// does. WordsFrom(0, 9) is WAA to WAI and WordsFrom(9, 17) goes on with WAJ to WAQ.
std::string WordsFrom(int first, int last) {
  std::string words;
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int i = first; i < last; ++i) {
    words += std::string(" W") + letters[static_cast<std::size_t>(i / 26)] + letters[static_cast<std::size_t>(i % 26)];
  }
  return words;
}

// Games come out as even as they can: 40 words need three, since two hold 32, and the odd word
// goes to the first, 14 + 13 + 13. A split name is cut to 28 characters so that " 1" brings it to
// 30. The bytes ED A0 80 read as Windows-1252 are í, a no-break space and €, which leaves ABI.
// "Stra\xDF" and "e" are separate literals because a hex escape takes in every hex digit that
// follows it.
INSTANTIATE_TEST_SUITE_P(
    WordList, WordListFiles,
    ::testing::Values(
        ListCase{"oneWordALineNamedAfterTheFile",
                 "lists/fruit.txt",
                 "apple\nPear\n  plum  \n",
                 {"FRUIT: APPLE PEAR PLUM"},
                 {}},
        ListCase{"windowsAndOldMacLineEnds",
                 "fruit.list",
                 "apple\r\npear\rplum\r\n\r\n",
                 {"FRUIT: APPLE PEAR PLUM"},
                 {}},
        ListCase{"noFinalLineEndAndNoExtension", "Fruit", "apple\npear", {"FRUIT: APPLE PEAR"}, {}},
        ListCase{"commasSemicolonsAndTabsOnOneLine",
                 "f.txt",
                 "apple, pear;plum\tfig,,\n",
                 {"F: APPLE PEAR PLUM FIG"},
                 {}},
        ListCase{"blankLinesAndCommentsSkipped",
                 "f.txt",
                 "\n# fruit we like\n  # more\napple\n\n\npear\n",
                 {"F: APPLE PEAR"},
                 {}},
        ListCase{"titleLineNamesTheGame", "x.txt", "# Title: Café Ölçü\ncafé\n", {"CAFÉ ÖLÇÜ: CAFE"}, {}},
        ListCase{"titleAfterBlankLinesAnyCaseNoBlanks", "x.txt", "\n\n#title:fruit\nfig\n", {"FRUIT: FIG"}, {}},
        ListCase{"titleOnlyOnTheFirstLine", "x.txt", "fig\n# Title: Later\n", {"X: FIG"}, {}},
        ListCase{"emptyTitleNamesAfterTheFile", "x.txt", "# Title:\nfig\n", {"X: FIG"}, {}},
        ListCase{"byteOrderMarkSkipped", "x.txt", "\xEF\xBB\xBF# Title: Bom\nfig\n", {"BOM: FIG"}, {}},
        ListCase{"latin1File",
                 "l.txt",
                 "caf\xE9\nna\xEFve\nStra\xDF"
                 "e\n\x8C"
                 "uvre\n",
                 {"L: CAFE NAIVE STRASSE OEUVRE"},
                 {}},
        // UTF-8 but for a line: a stray Latin-1 byte, an overlong "/", a lone surrogate.
        ListCase{"utf8ButForSomeLines",
                 "l.txt",
                 "café\ncr\xE8me\néclair\nx\xC0\xAFy\nab\xED\xA0\x80\nnaïve\n",
                 {"L: CAFE CREME ECLAIR XAY ABI NAIVE"},
                 {},
                 {2, 4, 5}},
        ListCase{"accentsFolded",
                 "a.txt",
                 "DIFÍCIL, CROCHÊ, Straße, Æsop, Øre, Œuf, Åre, Ñandú, façade, Łódź",
                 {"A: DIFICIL CROCHE STRASSE AESOP ORE OEUF ARE NANDU FACADE LODZ"},
                 {}},
        ListCase{"decomposedAccentsFolded", "a.txt", "cafe\xCC\x81\n", {"A: CAFE"}, {}},
        ListCase{"otherCharactersDropped", "a.txt", "ice-cream 2\nx_y.z\n", {"A: ICECREAM XYZ"}, {}},
        ListCase{"otherAlphabetsLeftOut",
                 "a.txt",
                 "ΑΛΦΑ\ncat\nмир\nmixedΩ\n",
                 {"A: CAT"},
                 {"ΑΛΦΑ (1): other alphabet", "мир (3): other alphabet", "mixedΩ (4): other alphabet"}},
        ListCase{"tooShortTooLongAndEmptyAfterTheFold",
                 "a.txt",
                 "a\nÉ\nok\n123\n--\nabcdefghijklmnop\nabcdefghijklmno\n",
                 {"A: OK ABCDEFGHIJKLMNO"},
                 {"a (1): too short", "É (2): too short", "123 (4): no letters", "-- (5): no letters",
                  "abcdefghijklmnop (6): too long"}},
        ListCase{"duplicatesAfterTheFoldLeftOut",
                 "a.txt",
                 "café\nCAFE\nCafé\ntea\n",
                 {"A: CAFE TEA"},
                 {"CAFE (2): duplicate", "Café (3): duplicate"}},
        ListCase{"sixteenWordsAreOneGame", "n.txt", Numbered(16), {"N:" + WordsFrom(0, 16)}, {}},
        ListCase{"seventeenWordsSplitEvenly",
                 "n.txt",
                 Numbered(17),
                 {"N 1:" + WordsFrom(0, 9), "N 2:" + WordsFrom(9, 17)},
                 {}},
        ListCase{"fortyWordsInThreeGames",
                 "n.txt",
                 Numbered(40),
                 {"N 1:" + WordsFrom(0, 14), "N 2:" + WordsFrom(14, 27), "N 3:" + WordsFrom(27, 40)},
                 {}},
        ListCase{"longNameCutToLeaveRoomForTheNumber",
                 "a-name-of-exactly-thirty-chars.txt",
                 Numbered(17),
                 {"A-NAME-OF-EXACTLY-THIRTY-CHA 1:" + WordsFrom(0, 9),
                  "A-NAME-OF-EXACTLY-THIRTY-CHA 2:" + WordsFrom(9, 17)},
                 {}},
        ListCase{"controlCharactersInTheNameBecomeBlanks",
                 "x.txt",
                 "# Title: two\x01\x02names\tx\nfig\napple\npear\nplum\nlemon\n",
                 {"TWO NAMES X: FIG APPLE PEAR PLUM LEMON"},
                 {}},
        ListCase{"nameOfBlanksOnly", " .txt", "fig\n", {"WORD LIST: FIG"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::string bytes;
  std::string why;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class WordListRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WordListRefused, givesNothingAndSaysWhy) {
  // With a limit of 64 the 65 letters of overTheLimit are one byte too many, and the message
  // repeats the 64. The other cases are shorter, so their refusals come from what they hold and
  // not from their size.
  const WordList list = ReadWordList(GetParam().bytes, "x.txt", 64);
  EXPECT_EQ(list.refusal.value_or("(read)"), GetParam().why);
  EXPECT_TRUE(list.games.empty());
  EXPECT_TRUE(list.leftOut.empty());
}

// The explicit length 8 keeps the two NULs inside the binary case; built from the bare literal,
// the string would end before them. A file with just a title and comments is refused like an empty
// one.
INSTANTIATE_TEST_SUITE_P(
    WordList, WordListRefused,
    ::testing::Values(RefusedCase{"empty", "", "it holds no words"},
                      RefusedCase{"onlyBlanksAndComments", "\xEF\xBB\xBF\n  \n# Title: X\n# note\n\t\n",
                                  "it holds no words"},
                      RefusedCase{"binary", std::string("PK\x03\x04\0\0ab", 8), "it is not a text file"},
                      RefusedCase{"controlCharacters", "\x01\x02\x03\x04word\n", "it is not a text file"},
                      RefusedCase{"utf16", "\xFF\xFEw\0o\0", "it is UTF-16 text; save it as UTF-8 and import it again"},
                      RefusedCase{"overTheLimit", std::string(65, 'a'), "it is larger than 64 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A huge list's notes stay a few: the first of each kind, the rest counted.
TEST(WordList, notesPastTheFirstHundredOfAKindAreCounted) {
  std::string bytes = "é\n";
  for (int i = 0; i < 10000; ++i) bytes += i % 50 == 0 ? "caf\xE9\n" : "apple\n";
  bytes += "x\n";
  const WordList list = ReadWordList(bytes, "big.txt", kLimit);

  const Lines notes = WordListNotes(list);

  // The sum is 100 encoding notes and their count, é, 100 duplicates and their count, then x: 101
  // + 1 + 101 + 1 = 204. It is an ASSERT because the lines below index up to 203. é and x share a
  // reason yet stand apart, on either side of the duplicates between them.
  ASSERT_EQ(notes.size(), 204U);
  EXPECT_EQ(notes[0], "Line 2 is not UTF-8: it was read as Windows-1252.");
  EXPECT_EQ(notes[100], "...and 100 more lines read as Windows-1252.");
  EXPECT_EQ(notes[101], "Left out: \"é\" (line 1): it is shorter than 2 letters.");
  EXPECT_EQ(notes[102], "Left out: \"apple\" (line 4): it is APPLE, as an earlier word is.");
  EXPECT_EQ(notes[202], "...and 9,898 more words left out for the same reason.");
  EXPECT_EQ(notes[203], "Left out: \"x\" (line 10002): it is shorter than 2 letters.");
}

TEST(WordList, aListWhoseEveryWordIsLeftOutGivesNoGameButNamesThem) {
  const WordList list = ReadWordList("a\nb\n", "x.txt", kLimit);
  EXPECT_FALSE(list.refusal);
  EXPECT_TRUE(list.games.empty());
  EXPECT_EQ(LeftOutOf(list), (Lines{"a (1): too short", "b (2): too short"}));
}

TEST(WordList, reportNamesGamesTheSplitAndEveryWordLeftOutWithControlCharactersEscaped) {
  const WordList list = ReadWordList("# Title: Fruit\n" + Numbered(17) + "\\x\x01\nΩ\nWAA\n", "f.txt", kLimit);
  EXPECT_EQ(WordListReport(list), (Lines{"FRUIT 1: 9 words", "FRUIT 2: 8 words",
                                         "The list's 17 words are more than the 16 a game holds, so they make 2 games.",
                                         "Left out: \"\\\\x\\x01\" (line 19): it is shorter than 2 letters.",
                                         "Left out: \"Ω\" (line 20): it has letters of another alphabet (Ω).",
                                         "Left out: \"WAA\" (line 21): it is WAA, as an earlier word is."}));
}

TEST(WordList, namesAndWordsOfALibraryAreStoredAsTheDesignerStoresThem) {
  EXPECT_EQ(StoredWord("apple"), "APPLE");
  EXPECT_EQ(StoredWord("Crème brûlée"), "CREMEBRULEE");
  // Here a letter of another alphabet is dropped and the rest kept, whereas ReadWordList leaves
  // such a word out whole, as it does mixedΩ.
  EXPECT_EQ(StoredWord("Ωmega"), "MEGA");
  EXPECT_EQ(StoredWord("42"), "");
  EXPECT_EQ(StoredName("  Café \t Ölçü "), "CAFÉ ÖLÇÜ");
  EXPECT_EQ(StoredName("a name of more than thirty characters"), "A NAME OF MORE THAN THIRTY CHA");
  EXPECT_EQ(StoredName(" \x01 "), "");
}

TEST(WordList, aFileIsALibraryWhenItHasAGamesSection) {
  EXPECT_TRUE(IsLibraryText("; samples\n[Games]\n1=FRUIT\n"));
  EXPECT_TRUE(IsLibraryText("\xEF\xBB\xBF  [games]  \r\n"));
  EXPECT_FALSE(IsLibraryText("games\n[FRUIT]\n1=APPLE\n"));
  EXPECT_FALSE(IsLibraryText("apple, pear\n"));
}

}  // namespace
}  // namespace glyphmaze::games
