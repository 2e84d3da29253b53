/*
 * Checks the random letters that fill the board while no game runs, by calling Timer2_Timer
 * directly. Each tick refills Grid1, copies it to Picture1 and erases the rings. Presses are
 * compared with the words in List1, so on an idle board they normally match nothing.
 */
#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

class IdleAnimation : public PlayTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(IdleAnimation, tickFillsEveryCellWithAFormattedCapitalAndShowsIt) {
  form.Timer2_Timer();
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      const PictureCell& cell = form.Grid1.Snapshot().At(r, c);
      EXPECT_GE(cell.letter, 'A');
      EXPECT_LE(cell.letter, 'Z');
      EXPECT_TRUE(cell.centred && cell.bold);
    }
  }
  EXPECT_EQ(form.Picture1.Picture(), form.Grid1.Snapshot());
}

TEST_F(IdleAnimation, refillsColumnByColumnWithAReseedBeforeEveryCell) {
  // A copy taken before the tick, so it replays the same random sequence without disturbing the
  // form's own.
  engine::Random reference = form.Rng();
  reference.TakeReading(fakes.clock.ticks);  // once for the whole refill
  GridPicture expected;
  // Columns on the outside: the letters are drawn in this order, and swapping the loops would put
  // them in other cells.
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      reference.Reseed();
      expected.At(r, c) = PictureCell{static_cast<char32_t>(engine::RandomLetter(reference)), true, true};
    }
  }
  form.Timer2_Timer();
  EXPECT_EQ(form.Picture1.Picture(), expected);
}

TEST_F(IdleAnimation, consecutiveTicksGiveDifferentBoards) {
  form.Timer2_Timer();
  const GridPicture first = form.Picture1.Picture();
  form.Timer2_Timer();
  EXPECT_NE(form.Picture1.Picture(), first);
}

TEST_F(IdleAnimation, pressesBeforeTheFirstGameDoNothing) {
  form.Timer2_Timer();
  Press(3, 3);
  EXPECT_TRUE(form.Picture1.Rings().empty());
  EXPECT_EQ(form.Selection, "");
}

TEST_F(IdleAnimation, tickErasesTheRingsOfAPressAgainstTheLettersShown) {
  form.Timer2_Timer();
  const char shown = form.Grid1.Read(3, 3);
  // A word starting with the letter shown makes the press count and leave a ring to erase.
  form.List1.AddItem(std::string(1, shown) + "QQQ");
  Press(3, 3);
  EXPECT_EQ(form.Selection, std::string(1, shown));
  EXPECT_EQ(form.Picture1.Rings().size(), 1u);
  form.Timer2_Timer();
  EXPECT_TRUE(form.Picture1.Rings().empty());
}

}  // namespace
}  // namespace glyphmaze::testing
