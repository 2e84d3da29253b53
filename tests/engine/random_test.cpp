#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace glyphmaze::engine {
namespace {

TEST(RandomLetterTest, theDrawIsRoundedToTheNearestCodeHalfwayToTheEvenOne) {
  struct Case {
    double r;
    char letter;
  };
  // 25r = k + 0.5 exactly for these draws, so the tie rule decides.
  for (double half : {0.5, 1.5, 2.5, 4.5, 5.5, 24.5}) ASSERT_EQ(25 * (half / 25), half);
  for (const Case& c : {Case{0.0, 'A'}, Case{0.5 / 25, 'A'}, Case{1.5 / 25, 'C'}, Case{2.5 / 25, 'C'},
                        Case{4.5 / 25, 'E'}, Case{5.5 / 25, 'G'}, Case{24.5 / 25, 'Y'}, Case{0.99999, 'Z'},
                        Case{0.6 / 25, 'B'}, Case{0.4 / 25, 'A'}, Case{24.6 / 25, 'Z'}}) {
    EXPECT_EQ(LetterForDraw(c.r), c.letter) << "r = " << c.r << ", 25r = " << 25 * c.r;
  }
}

TEST(RandomLetterTest, aAndZComeUpHalfAsOftenAsTheOtherLetters) {
  Random random{2024, 1};
  std::array<int, 26> counts{};
  const int draws = 250000;
  for (int i = 0; i < draws; ++i) {
    random.Reseed();  // as the fill and the animation do before each cell, with one reading
    ++counts[static_cast<std::size_t>(RandomLetter(random) - 'A')];
  }
  for (int i = 0; i < 26; ++i) {
    const double expected = draws * ((i == 0 || i == 25) ? 1.0 / 50 : 1.0 / 25);
    EXPECT_NEAR(counts[static_cast<std::size_t>(i)], expected, expected * 0.08) << static_cast<char>('A' + i);
  }
}

TEST(RandomTest, reseedingWithEqualReadingsStillGivesFreshDraws) {
  struct Case {
    const char* name;
    bool readBeforeEachReseed;  // else one reading for all of them, as a new game or a refill does
  };
  for (const Case& c : {Case{"a reading before each reseed", true}, Case{"one reading", false}}) {
    Random random{1, 1};
    std::set<double> draws;
    std::set<int> anchors;
    for (int i = 0; i < 1000; ++i) {
      if (c.readBeforeEachReseed) random.TakeReading(1);
      random.Reseed();
      const double r = random.Next();
      EXPECT_GE(r, 0.0);
      EXPECT_LT(r, 1.0);
      draws.insert(r);
      anchors.insert(static_cast<int>(r * 15));
    }
    EXPECT_EQ(draws.size(), 1000u) << c.name;
    EXPECT_EQ(anchors.size(), 15u) << c.name;
  }
}

TEST(RandomTest, eachReseedMixesInTheLatestReading) {
  Random a{8, 1}, b{8, 2};
  EXPECT_EQ(a.Next(), b.Next());  // no reseed yet: the seed alone decides
  a.Reseed();
  b.Reseed();
  EXPECT_NE(a.Next(), b.Next());
  // The same reading from now on: the states stay apart.
  b.TakeReading(1);
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    a.Reseed();
    b.Reseed();
    same += a.Next() == b.Next();
  }
  EXPECT_EQ(same, 0);
}

TEST(RandomTest, theSameSeedAndReadingsReplayTheSameDrawsAndAnotherSeedDoesNot) {
  Random a{99, 1}, b{99, 1}, c{100, 1};
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    a.Reseed();
    b.Reseed();
    c.Reseed();
    const double x = a.Next();
    EXPECT_EQ(x, b.Next());
    same += x == c.Next();
  }
  EXPECT_EQ(same, 0);
}

TEST(RandomTest, drawsAreSpreadEvenlyOverTheUnitInterval) {
  Random random{5, 1};
  std::array<int, 10> tenths{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++tenths[static_cast<std::size_t>(random.Next() * 10)];
  for (int count : tenths) EXPECT_NEAR(count, draws / 10, draws / 10 * 0.05);
}

}  // namespace
}  // namespace glyphmaze::engine
