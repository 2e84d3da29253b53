/*
 * Checks that a puzzle code carries a format, a check over the word list and a seed through text
 * and back, and that a bad code is refused with the fitting error. Codes are built by CodeOf,
 * written by EncodeCode and read by DecodeCode, or by CodeForWords, which also compares the word
 * list. Both readers return a variant, which ErrorOf unwraps where a refusal is expected. The last
 * test leaves the text aside and builds boards straight from seeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/puzzle_code.h"
#include "tests/support/worksheet_text.h"

namespace glyphmaze::engine {
namespace {

const std::vector<std::string> kFruit{"PEAR", "APPLE", "MANGO", "FIG"};

// The braces fill PuzzleCode in member order: format, words check, seed. A test that needs another
// format overwrites that member afterwards.
PuzzleCode CodeOf(std::uint32_t seed, const std::vector<std::string>& words = kFruit) {
  return {kCodeFormat, WordsCheck(words), seed};
}

// EXPECT records the failure but lets the test run on, so the fallback value keeps std::get from
// throwing on a code that decoded. A case that expects Malformed still fails then, through the
// EXPECT.
CodeError ErrorOf(const std::variant<PuzzleCode, CodeError>& decoded) {
  EXPECT_TRUE(std::holds_alternative<CodeError>(decoded));
  return std::holds_alternative<CodeError>(decoded) ? std::get<CodeError>(decoded) : CodeError::Malformed;
}

TEST(PuzzleCodeText, isThreeGroupsOfFourSymbolsAndReadsBackWhateverTheSeed) {
  // The ends of the 32-bit range and the top bit alone show that no bit of the seed is lost or
  // taken for a sign.
  for (const std::uint32_t seed : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 123456789u}) {
    SCOPED_TRACE(seed);
    const std::string text = EncodeCode(CodeOf(seed));
    EXPECT_TRUE(testing::LooksLikeCode(text)) << text;
    const auto decoded = DecodeCode(text);
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    EXPECT_EQ(std::get<PuzzleCode>(decoded), CodeOf(seed));
  }
}

TEST(PuzzleCodeText, readsBackInLowerCaseWithBlanksOrWithoutDashes) {
  const std::string text = EncodeCode(CodeOf(42));
  std::string lower;
  for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string plain = text;
  std::erase(plain, '-');
  // The third spelling puts a blank where the first dash stood (index 4) and keeps the second
  // dash, so both separators occur in one text.
  for (const std::string& typed : {lower, plain, " " + text.substr(0, 4) + " " + text.substr(5) + " "}) {
    SCOPED_TRACE(typed);
    const auto decoded = DecodeCode(typed);
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    EXPECT_EQ(std::get<PuzzleCode>(decoded).seed, 42u);
  }
}

// Each mistake a player makes copying a code by hand is caught, not played
// as some other board.
TEST(PuzzleCodeText, refusesWhatIsNoCodeOrWasMistyped) {
  const std::string good = EncodeCode(CodeOf(987654321));
  std::string changed = good;
  // Index 6 is the second symbol of the middle group, as the dashes stand at 4 and 9. Choosing
  // between A and B guarantees a real change.
  changed[6] = changed[6] == 'A' ? 'B' : 'A';
  std::string swapped = good;
  std::swap(swapped[5], swapped[6]);
  // Swapping two equal symbols changes nothing, so the next pair of the group is used instead.
  if (swapped == good) std::swap(swapped[7], swapped[8]);
  std::string lookAlike = good;
  lookAlike[0] = 'O';
  // Where a text has both an unused symbol and a stray character, Malformed wins. The stray
  // character case keeps the full 14 characters, so its length cannot be what refuses it.
  const struct {
    const char* name;
    std::string text;
    CodeError error;
  } cases[] = {
      {"empty", "", CodeError::Malformed},
      {"one symbol short", good.substr(0, good.size() - 1), CodeError::Malformed},
      {"one symbol too many", good + "2", CodeError::Malformed},
      {"a look-alike letter", lookAlike, CodeError::UnusedSymbols},
      {"a zero", "0" + good.substr(1), CodeError::UnusedSymbols},
      {"a one and a stray character", "1" + good.substr(1) + "+", CodeError::Malformed},
      {"a stray character", good.substr(0, 13) + "+", CodeError::Malformed},
      {"one symbol changed", changed, CodeError::Mistyped},
      {"two symbols swapped", swapped, CodeError::Mistyped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorOf(DecodeCode(c.text)), c.error);
  }
  EXPECT_EQ(CodeErrorText(CodeError::Mistyped), "This puzzle code has a mistake in it: check it letter by letter.");
  EXPECT_EQ(CodeErrorText(CodeError::Malformed),
            "This is not a puzzle code. A puzzle code has sixteen letters and digits (twelve in older codes), such as "
            "JUHD-V78L-GVEM-LB7C.");
}

TEST(PuzzleCodeText, ofAnotherFormatIsToldAsSuchNotPlayed) {
  for (const std::uint32_t format : {0u, kFairCodeFormat + 1, 15u}) {
    SCOPED_TRACE(format);
    PuzzleCode later = CodeOf(7);
    // The format is changed before encoding, so the text is well formed and the format alone is at
    // fault.
    later.format = format;
    EXPECT_EQ(ErrorOf(DecodeCode(EncodeCode(later))), CodeError::NewerFormat);
  }
  EXPECT_EQ(CodeErrorText(CodeError::UnusedSymbols),
            "Puzzle codes never use the letters O and I or the digits 0 and 1: check the code letter by letter.");
}

TEST(PuzzleCodeWords, aCodeOfOtherWordsOrOfTheSameWordsInAnotherOrderIsRefused) {
  const std::string text = EncodeCode(CodeOf(99));
  EXPECT_TRUE(std::holds_alternative<PuzzleCode>(CodeForWords(text, kFruit)));
  // One word dropped, two swapped, one letter added, and two words joined. The joined list has the
  // same letters in the same order as kFruit, so the check must also depend on where words end.
  const std::vector<std::vector<std::string>> others{
      {"PEAR", "APPLE", "MANGO"},
      {"APPLE", "PEAR", "MANGO", "FIG"},
      {"PEAR", "APPLE", "MANGO", "FIGS"},
      {"PEARAPPLE", "MANGO", "FIG"},
  };
  for (const auto& words : others) EXPECT_EQ(ErrorOf(CodeForWords(text, words)), CodeError::OtherWords);
  EXPECT_EQ(CodeErrorText(CodeError::OtherWords), "This puzzle code was made from another list of words.");
}

// Practice changes the fill only: the words lie where they lie without it.
TEST(SeededPuzzle, theSeedAloneDecidesTheBoardAndPracticeOnlyItsFill) {
  Board first;
  const Puzzle puzzle = BuildSeededPuzzle(first, 555, kFruit, false);
  Board again;
  EXPECT_EQ(BuildSeededPuzzle(again, 555, kFruit, false).paths, puzzle.paths);
  EXPECT_EQ(again.Snapshot(), first.Snapshot());
  Board practice;
  EXPECT_EQ(BuildSeededPuzzle(practice, 555, kFruit, true).paths, puzzle.paths);
  Board other;
  BuildSeededPuzzle(other, 556, kFruit, false);
  // Only the letters are compared for the neighbouring seed, not the paths.
  EXPECT_NE(other.Snapshot(), first.Snapshot());
  EXPECT_EQ(puzzle.paths.size(), puzzle.inPlay.size());
}

}  // namespace
}  // namespace glyphmaze::engine
