/*
 * Replays puzzle codes against boards stored letter by letter, so that a change to decoding, word
 * placement or filler drawing shows up as a different row. There is one table and one test for
 * each code format. Both tests decode an entry's code with its word list, check what the code
 * yielded, build a board from it and compare that with the stored rows. The formats differ in
 * where the directions come from: the table supplies them for the first format, the decoded code
 * for the fair one.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/puzzle_code.h"
#include "tests/support/boards.h"

namespace glyphmaze::engine {
namespace {

// Boards of the first code format, recorded from the build that handed such
// codes out: each code must make the same board in every later build, so
// nothing here may be made again from today's code.
struct OldBoard {
  std::vector<std::string> words;
  Directions directions;
  // The code does not carry this. The first two entries of kOldBoards share one code and seed and
  // differ only here: PEAR runs from row 3, column 13 down to row 6, column 10 (counting from 0)
  // in both, but the practice board has Z in every cell without a word.
  bool practice;
  std::uint32_t seed;
  const char* code;  // the code the board was shown with
  // One string a row in UTF-8, one character a cell. An accented letter takes two bytes, so
  // "WPCAFÉCIELBHHMI" is 15 cells but 16 bytes.
  testing::BoardRows rows;
};

// The word lists must stay above the tables: kOldBoards copies them while the file's globals are
// being constructed, which happens in order of definition.
const std::vector<std::string> kFruit{"PEAR", "APPLE", "MANGO", "FIG"};
const std::vector<std::string> kAnimals{"CAT", "DOG", "EMU", "GNU", "YAK", "ELK", "RAT", "BAT",
                                        "COW", "PIG", "HEN", "EEL", "APE", "OWL", "FOX", "ANT"};
// CREAM also ends ICECREAM, and SUN reads backwards in URANUS, so a word can be spelt in more than
// its own place.
const std::vector<std::string> kInside{"ICECREAM", "CREAM", "LEVEL", "URANUS", "SUN"};
const std::vector<std::string> kAccents{"CAFÉ", "CRÈME", "ÉCLAIR", "A"};

const OldBoard kOldBoards[] = {
    {kFruit,
     Directions::AllEight,
     false,
     555,
     "A55N-A846-A9FU",
     {
         "DBXSXSONSPSDJIM",
         "CRSYGGDALGSOLBD",
         "ISJDLXTKVELEKKQ",
         "WWRJBFEZFWJNOPG",
         "GOIQWGLWDKGLEXN",
         "JJBVHCPBXVKAFVO",
         "BTWQMIPSLSRSXMD",
         "UEMYFQAMRUFBEAQ",
         "UYCNANBSGXRHXNB",
         "XFDVFEDMQTAGUGR",
         "WVJJBACGNQUDTOW",
         "MEDOGWDAVSGDLCZ",
         "EQKFVKEGKOICTUK",
         "FQNJATDVJSFQTFY",
         "OFHJGTBJJQDNYLS",
     }},
    {kFruit,
     Directions::AllEight,
     true,
     555,
     "A55N-A846-A9FU",
     {
         "ZZZZZZZZZZZZZZZ",
         "ZZZZZZZZZZZZZZZ",
         "ZZZZZZZZZZZZZZZ",
         "ZZZZZZEZZZZZZPZ",
         "ZZZZZZLZZZZZEZZ",
         "ZZZZZZPZZZZAZZZ",
         "ZZZZZZPZZZRZZMZ",
         "ZZZZZZAZZZZZZAZ",
         "ZZZZZZZZZZZZZNZ",
         "ZZZZZZZZZZZZZGZ",
         "ZZZZZZZZZZZZZOZ",
         "ZZZZZZZZZZGZZZZ",
         "ZZZZZZZZZZIZZZZ",
         "ZZZZZZZZZZFZZZZ",
         "ZZZZZZZZZZZZZZZ",
     }},
    {kAnimals,
     Directions::Forwards,
     false,
     0xFFFFFFFFu,
     "F979-PN26-RCUS",
     {
         "INAZHVBXRLRQHQH",
         "HFMZWEDFWIAHJNU",
         "EBJVBXKHQUKBHJJ",
         "VCMUYAEQNJKILOH",
         "JOOUWATGUPRCPCN",
         "NFWWCYQDFBCTZJD",
         "MNOLZAASFXAMLIN",
         "WGPXMTTKLRPKCCP",
         "IUUNNJXTMPIITUA",
         "HYMAEELCAJGAHYY",
         "QNJQMFSJNOXDFEY",
         "PDNEPOFEDRUYPXT",
         "LMUCMKHRLFPAIBI",
         "IODEXUHRMKFUKJK",
         "CDLWSNSEMDOGXNG",
     }},
    {kInside,
     Directions::AcrossAndDown,
     false,
     42,
     "DG2W-ZMXT-AQDM",
     {
         "RDSCREAMESIQNNP",
         "FLRCSBKDHPPSSXP",
         "CJVSVHHKWDVGIKR",
         "KPTECMSXWYOGMTN",
         "JVFCSRXFKTRYYON",
         "XJICECREAMZYQXA",
         "SKBLEVELBYDHTGN",
         "VXXKKFVLMOYMTYT",
         "VMQFJVOROFXFFPV",
         "CKQSLWXOUVFUXFT",
         "OPTUOJHPBOCGWML",
         "GWGTCMPXVWZFIWU",
         "WYANNRHYWTYQJHP",
         "UYURANUSNXKOGWP",
         "SQPCTUKKDSUNHYQ",
     }},
    {kAccents,
     Directions::AllEight,
     false,
     7,
     "RF86-E8QT-SLFA",
     {
         "BQRYMYCDPAVMJNO",
         "GBBUCIAOMBTRZTF",
         "BKSYGFAMPCYJJSF",
         "GKEXMIMKPHPOBBY",
         "WPCAFÉCIELBHHMI",
         "KVHAGTBIMZYQHMS",
         "CEMÈRCSDZÉGYEEQ",
         "PRBPLWMVJCVYCZL",
         "DOJPSBOYWLIVLUD",
         "VYLTWPAUOABFPIS",
         "IJVPHSUVBIOYYQR",
         "QHWIJGWMMRULBVE",
         "ABXRRNKFRIWNHHB",
         "RSYFUOXLSYVYHXU",
         "RJTYXOSVXLENJQW",
     }},
};

TEST(OldBoards, aFirstFormatCodeReadsBackAndMakesTheBoardItMadeWhenItWasHandedOut) {
  for (const OldBoard& old : kOldBoards) {
    SCOPED_TRACE(old.code);
    // The directions must be the entry's own, because a first-format code is refused as OtherWords
    // under different ones.
    const auto decoded = CodeForWords(old.code, old.words, old.directions);
    // std::get throws on a CodeError, so this has to stop the test first; the entries after a
    // refused code are then not tried.
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    const PuzzleCode code = std::get<PuzzleCode>(decoded);
    // A literal, so the number itself is pinned; a named constant would move along with any change
    // to it.
    EXPECT_EQ(code.format, 1u);
    EXPECT_EQ(code.seed, old.seed);
    Board board;
    BuildSeededPuzzle(board, code.seed, old.words, old.practice, old.directions);
    // The stored rows pass through a Board as well, so both sides are compared in the form RowsOf
    // gives.
    EXPECT_EQ(testing::RowsOf(board), testing::RowsOf(testing::BoardFromRows(old.rows)));
  }
}

// Boards of the fair format, recorded when it was made: its codes, too, must
// make the same boards in every later build (the shipped blocked lists and
// the checks included; see kBlockedFingerprint).
struct FairBoard {
  // Points at one of the lists above, which live as long as the program, so nothing is copied.
  const std::vector<std::string>* words;
  // What decoding must give back, not something handed to the decoder.
  Directions directions;
  bool practice;
  std::uint32_t seed;
  const char* code;
  testing::BoardRows rows;
};

const FairBoard kFairBoards[] = {
    {&kAnimals,
     Directions::AllEight,
     false,
     20270105u,
     "7JWK-TGPB-B88D-W4SM",
     {
         "DNDMVUFRNUXYNVQ",
         "OFQTEJJLWIQNCYO",
         "WKGSRRCFZEQIUVJ",
         "LFAKNGRRATEWETD",
         "SPKYKEBBOUCLDTC",
         "PHJMIDADBMALPQW",
         "XCDOLOTQFMTGJWG",
         "ITIEWRHOTFOOUKX",
         "FHFKNFWNKGDAPEW",
         "FQYBNJAGKFNAVMD",
         "VZEEDIIZDLRUBIU",
         "LWHMOPVXCFEDBKC",
         "GNONGVBIJMDGDHB",
         "RNCCOUATURKJWQZ",
         "WJDPKRYSIPJXOFV",
     }},
    {&kInside,
     Directions::AcrossAndDown,
     false,
     7u,
     "XE5A-99VS-2PJY-4TUL",
     {
         "MAQPGRMXWUFUTWM",
         "KURANUSKODZSVKY",
         "NBVKEMRRJLRURAY",
         "DNIBXQUOTWXCHPH",
         "LOICECREAMPFKVI",
         "HQZGLWGTZKLTIRT",
         "DGCDNNUCREAMSLE",
         "MCJIUMDFCUGBUXC",
         "FGICVQPUTTJUNQI",
         "FDRBNMQWXNHCORG",
         "BOYKJGUCTNIFOIR",
         "TPGUFYDVWGHBJQF",
         "OKFLEVELETIHTIE",
         "WHPIAITDBIALXFJ",
         "WSRGXQXUSNBXXTI",
     }},
    {&kAnimals,
     Directions::Forwards,
     true,
     99u,
     "3LMR-BFR3-HC94-54JQ",
     {
         "ZZZZZZZZZZZZZZZ",
         "ZZZZZZZDZZZZZZZ",
         "ZZZPZELKOZZZZZZ",
         "ZZZZIZZZZGZZZZZ",
         "ZZZZZGZZZZZZZZZ",
         "ZZZZTZZYAKZZZZZ",
         "ZZZAZZZZZEMUZZZ",
         "GZBZZZZZRZFZZZZ",
         "NZZZZCATAZOAPEZ",
         "UZZZZZZZTZXEZZZ",
         "ZHZZZZZZZZZZEZZ",
         "ZEZCZZZZZZZOZLZ",
         "ZNZZOZZZZZZZWZZ",
         "ZZANTWZZZZZZZLZ",
         "ZZZZZZZZZZZZZZZ",
     }},
};

TEST(OldBoards, aFairFormatCodeMakesTheBoardItMadeWhenItWasHandedOutWhateverTheGamesDirections) {
  for (const FairBoard& fair : kFairBoards) {
    SCOPED_TRACE(fair.code);
    // AllEight stands for the game's setting and is deliberately wrong for two entries: the second
    // was made with AcrossAndDown, and that is what must come out.
    const auto decoded = CodeForWords(fair.code, *fair.words, Directions::AllEight);
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    const PuzzleCode code = std::get<PuzzleCode>(decoded);
    // Compares the whole code with one worked out afresh from the words, directions and seed, so a
    // change in how any of them enters the code fails here even if the board still matches.
    EXPECT_EQ(code, CodeOfBoard(kFairCodeFormat, *fair.words, fair.directions, fair.seed));
    Board board;
    // No directions are passed, since the builder takes them from the code; practice still has to
    // be given.
    BuildCodePuzzle(board, code, *fair.words, fair.practice);
    EXPECT_EQ(testing::RowsOf(board), testing::RowsOf(testing::BoardFromRows(fair.rows)));
  }
}

}  // namespace
}  // namespace glyphmaze::engine
