#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/puzzle_code.h"
#include "tests/support/boards.h"
#include "tests/support/worksheet_text.h"

namespace glyphmaze::engine {
namespace {

const std::vector<std::string> kFruit{"PEAR", "APPLE", "MANGO", "FIG"};

PuzzleCode FairCode(std::uint32_t seed, Directions directions = Directions::AllEight,
                    const std::vector<std::string>& words = kFruit) {
  return CodeOfBoard(kFairCodeFormat, words, directions, seed);
}

TEST(FairCode, isFourGroupsOfFourAndReadsBackWithItsDirectionsWhateverTheSeed) {
  for (const Directions directions : {Directions::AllEight, Directions::Forwards, Directions::AcrossAndDown}) {
    for (const std::uint32_t seed : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 123456789u}) {
      SCOPED_TRACE(seed);
      const std::string text = EncodeCode(FairCode(seed, directions));
      EXPECT_EQ(text.size(), 19u) << text;
      EXPECT_TRUE(testing::LooksLikeCode(text)) << text;
      const auto decoded = DecodeCode(text);
      ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
      EXPECT_EQ(std::get<PuzzleCode>(decoded), FairCode(seed, directions));
    }
  }
  // The codes of one game differ from their first symbols on.
  EXPECT_NE(EncodeCode(FairCode(1)).substr(0, 4), EncodeCode(FairCode(2)).substr(0, 4));
}

// One or two symbols wrong, or two swapped, never make another code.
TEST(FairCode, everyOneSymbolChangeAndEverySwapOfNeighboursIsRefusedAsMistyped) {
  std::string symbols = EncodeCode(FairCode(987654321, Directions::Forwards));
  std::erase(symbols, '-');
  for (std::size_t at = 0; at < symbols.size(); ++at) {
    for (const char other : kCodeAlphabet) {
      if (other == symbols[at]) continue;
      std::string changed = symbols;
      changed[at] = other;
      EXPECT_EQ(DecodeCode(changed), (std::variant<PuzzleCode, CodeError>(CodeError::Mistyped))) << changed;
    }
    if (at + 1 < symbols.size() && symbols[at] != symbols[at + 1]) {
      std::string swapped = symbols;
      std::swap(swapped[at], swapped[at + 1]);
      EXPECT_EQ(DecodeCode(swapped), (std::variant<PuzzleCode, CodeError>(CodeError::Mistyped))) << swapped;
    }
  }
}

// What a mail, a chat or a word processor makes of a pasted code.
TEST(FairCode, readsThroughTheBlanksAndDashesThatPastingBrings) {
  const std::string code = EncodeCode(FairCode(42));
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string a = code.substr(0, 4);
  const std::string rest = code.substr(5);
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a line break after", code + "\n"},
      {"a carriage return and line break after", code + "\r\n"},
      {"a tab before", "\t" + code},
      {"a no-break space for a dash", a + "\xC2\xA0" + rest},
      {"an en dash for a dash", a + "\xE2\x80\x93" + rest},
      {"a soft hyphen inside", a.substr(0, 2) + "\xC2\xAD" + a.substr(2) + "-" + rest},
      {"lower case and a line break", lower + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeCode(c.text);
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    EXPECT_EQ(std::get<PuzzleCode>(decoded).seed, 42u);
  }
  // The same characters read a first-format code too.
  const std::string old = EncodeCode(CodeOfBoard(kCodeFormat, kFruit, Directions::AllEight, 42));
  EXPECT_TRUE(std::holds_alternative<PuzzleCode>(DecodeCode(old.substr(0, 4) + "\xE2\x80\x93" + old.substr(5) + "\t")));
  // A character that only looks like a blank is no blank.
  EXPECT_EQ(DecodeCode(a + "\xE2\x80\x94" + rest), (std::variant<PuzzleCode, CodeError>(CodeError::Malformed)));
}

// Lists whose 16-bit checks meet, as they do by the hundred in a crowded
// library, are told apart by the 32-bit one.
TEST(FairCode, theWordsCheckTellsApartListsThatTheFirstFormatsCheckConfuses) {
  std::map<std::uint32_t, std::vector<std::string>> seen;
  std::vector<std::string> first;
  std::vector<std::string> second;
  for (int n = 0; second.empty(); ++n) {
    std::vector<std::string> words{"GAME" + std::to_string(n), "WORD"};
    const auto [at, added] = seen.emplace(WordsCheck(words), words);
    if (!added) {
      first = at->second;
      second = words;
    }
  }
  EXPECT_NE(LongWordsCheck(first), LongWordsCheck(second));
  const std::string oldCode = EncodeCode(CodeOfBoard(kCodeFormat, first, Directions::AllEight, 5));
  EXPECT_TRUE(std::holds_alternative<PuzzleCode>(CodeForWords(oldCode, second)));
  const PuzzleCode fair = FairCode(5, Directions::AllEight, first);
  EXPECT_TRUE(CodeMatches(fair, first, Directions::AllEight));
  EXPECT_FALSE(CodeMatches(fair, second, Directions::AllEight));
  EXPECT_EQ(CodeForWords(EncodeCode(fair), second), (std::variant<PuzzleCode, CodeError>(CodeError::OtherWords)));
}

// The code carries the directions its board was made in: a game's stored
// directions do not change its board, while a first-format code, which
// mixes them into its check, still plays only with its game's.
TEST(FairCode, replaysItsBoardInTheDirectionsItCarriesWhateverTheGamesAre) {
  const PuzzleCode code = FairCode(77, Directions::AcrossAndDown);
  Board made;
  const Puzzle puzzle = BuildCodePuzzle(made, code, kFruit, false);
  for (const Directions game : {Directions::AllEight, Directions::Forwards}) {
    const auto decoded = CodeForWords(EncodeCode(code), kFruit, game);
    ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
    Board replayed;
    EXPECT_EQ(BuildCodePuzzle(replayed, std::get<PuzzleCode>(decoded), kFruit, false).paths, puzzle.paths);
    EXPECT_EQ(testing::RowsOf(replayed), testing::RowsOf(made));
  }
  for (const WordPath& path : puzzle.paths) EXPECT_TRUE(path.direction == 0 || path.direction == 2);
  const std::string old = EncodeCode(CodeOfBoard(kCodeFormat, kFruit, Directions::Forwards, 77));
  EXPECT_EQ(CodeForWords(old, kFruit, Directions::AllEight),
            (std::variant<PuzzleCode, CodeError>(CodeError::OtherWords)));
  const auto oldDecoded = CodeForWords(old, kFruit, Directions::Forwards);
  ASSERT_TRUE(std::holds_alternative<PuzzleCode>(oldDecoded));
  EXPECT_EQ(std::get<PuzzleCode>(oldDecoded).directions, Directions::Forwards);
}

// The README shows this code as a board of its example library's FRUIT.
TEST(FairCode, theReadmesExampleIsACodeOfItsExampleGame) {
  const auto decoded = CodeForWords("JUHD-V78L-GVEM-LB7C", std::vector<std::string>{"APPLE", "BANANA", "CHERRY"});
  ASSERT_TRUE(std::holds_alternative<PuzzleCode>(decoded));
  EXPECT_EQ(std::get<PuzzleCode>(decoded).format, kFairCodeFormat);
}

}  // namespace
}  // namespace glyphmaze::engine
