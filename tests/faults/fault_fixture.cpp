/*
 * Plays a game through the main window's own event handlers, so a test's file faults meet the
 * calls a player's clicks make. Start-up builds the window over the current store, so a test
 * prepares its store and files first. Play then finds a listed word's cells on the board, clicks
 * them and switches practice mode.
 */
#include "tests/faults/fault_fixture.h"

#include <array>

#include "text/utf8.h"

namespace glyphmaze::faults {

namespace {

struct Cell {
  int row, col;
};

// The cells of word on the board in a straight line, first letter first;
// empty when it lies nowhere.
std::vector<Cell> PathOf(const engine::Board& board, const std::string& word) {
  constexpr std::array<std::array<int, 2>, 8> kSteps{
      {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
  // Decoded to characters, so a letter beyond ASCII still matches one cell.
  const std::u32string letters = text::Characters(word);
  const int length = static_cast<int>(letters.size());
  for (int r = 0; r < board.Rows(); ++r) {
    for (int c = 0; c < board.Cols(); ++c) {
      for (const auto& [dr, dc] : kSteps) {
        std::vector<Cell> path;
        for (int j = 0; j < length; ++j) {
          const int row = r + dr * j, col = c + dc * j;
          if (row < 0 || row >= board.Rows() || col < 0 || col >= board.Cols()) break;
          if (board.Read(row, col) != letters[static_cast<std::size_t>(j)]) break;
          path.push_back({row, col});
        }
        // A break above leaves the path short: three matches of a five-letter word give 3, not 5,
        // and the next direction is tried.
        if (static_cast<int>(path.size()) == length) return path;
      }
    }
  }
  return {};
}

}  // namespace

void FaultTest::StartUp() {
  fakes_ = std::make_unique<testing::FakeServices>(*store_);
  form_ = std::make_unique<Form1>(fakes_->services(), 7);
  form_->Form_Load();
}

void FaultTest::StartPlayAndWrite() {
  StartUp();
  form_->List2.SetListIndex(form_->List2.ListCount() > 0 ? 0 : -1);
  form_->Command1_Click();
  for (int r = 0; r < form_->Grid1.Rows(); ++r) {
    for (int c = 0; c < form_->Grid1.Cols(); ++c) ASSERT_FALSE(form_->Grid1.IsEmpty(r, c)) << r << "," << c;
  }
  if (form_->List1.ListCount() > 0) {
    const int before = form_->List1.ListCount();
    const std::string word = form_->List1.List(0);
    const std::vector<Cell> path = PathOf(form_->Grid1, word);
    // A failed ASSERT returns from this method only; the calling test runs on.
    ASSERT_FALSE(path.empty()) << word << " is not on the board";
    for (const Cell& cell : path) {
      // The half cell added aims each click at the cell's middle, x from the column and y from the
      // row.
      form_->Picture1_MouseDown(1, 0, static_cast<float>(cell.col * kCellTwips + kCellTwips / 2),
                                static_cast<float>(cell.row * kCellTwips + kCellTwips / 2));
    }
    EXPECT_EQ(form_->List1.ListCount(), before - 1) << word << " was not found";
  }
  form_->Check1.Click();
  EXPECT_EQ(form_->PracticeMode, 1);
}

}  // namespace glyphmaze::faults
