#include "engine/word_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/boards.h"
#include "text/utf8.h"

namespace glyphmaze::engine {
namespace {

// The boards of the fair code format depend on the shipped blocked words:
// a code handed out must make the same board in every later build. Changing
// the lists of data/blocked/ needs a new format number (kFairCodeFormat),
// whose boards use the new lists while format 2 keeps these; then pin the
// new lists' fingerprint beside this one.
constexpr std::uint32_t kBlockedFingerprint = 1135733093u;

TEST(ShippedBlockedWords, areTheListsTheFairFormatsBoardsWereMadeWith) {
  EXPECT_EQ(BlockedFingerprint(ShippedBlockedWords()), kBlockedFingerprint);
  EXPECT_EQ(ShippedBlockedLists().size(), 4U) << "English, French, German and Spanish";
  for (const std::string& word : ShippedBlockedWords()) {
    EXPECT_GE(word.size(), 3U) << word;
    EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << word;
  }
}

TEST(BlockedWordsOf, readsOneFoldedWordALineWithoutCommentsBlanksOrShortWords) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> words;
  } cases[] = {
      {"plain lines", "spud\nTater\n", {"SPUD", "TATER"}},
      {"comments and blank lines", "# a list\n\n  spud  # the one\n#tater\n", {"SPUD"}},
      {"accents and a sharp s folded", "crème\nScheiße\n", {"CREME", "SCHEISSE"}},
      {"Windows line ends, no end at the last", "spud\r\ntater", {"SPUD", "TATER"}},
      {"words of fewer than three letters dropped", "ab\nx\nabc\n", {"ABC"}},
      {"nothing", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BlockedWordsOf(c.text), c.words);
  }
}

// A small board: BAD runs backwards along row 1, DEB down column 0, and
// the single letter Q stands once, not once a direction.
TEST(WordSet, findsAWordInEveryDirectionOnceForEachPlaceAndFoldsWhenAsked) {
  testing::BoardRows rows{};
  std::vector<std::string> lines(kBoardSize, std::string(kBoardSize, '.'));
  lines[0] = "D..............";
  lines[1] = "EDAB...........";
  lines[2] = "B.......Q......";
  lines[3] = "É..............";
  for (std::size_t i = 0; i < lines.size(); ++i) rows[i] = lines[i];
  const Board board = testing::BoardFromRows(rows);
  WordSet exact;
  exact.Add(U"BAD", 0);
  exact.Add(U"Q", 1);
  exact.Add(U"DEB", 2);
  std::vector<std::tuple<int, int, int, int>> found;
  for (const Reading& r : exact.ReadingsOn(board)) found.emplace_back(r.id, r.row, r.col, r.direction);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::tuple<int, int, int, int>>{{0, 1, 3, 1}, {1, 2, 8, 0}, {2, 0, 0, 2}}));
  // BE runs up column 0 from row 2; folded, down onto the É too.
  for (const auto& [compare, directions] : {std::pair{WordSet::Compare::Exact, std::vector<int>{3}},
                                            std::pair{WordSet::Compare::Folded, std::vector<int>{2, 3}}}) {
    WordSet set(compare);
    set.Add(U"BE", 0);
    std::vector<int> read;
    for (const Reading& r : set.ReadingsOn(board)) {
      EXPECT_EQ(std::pair(r.row, r.col), std::pair(2, 0));
      read.push_back(r.direction);
    }
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, directions);
  }
}

}  // namespace
}  // namespace glyphmaze::engine
