// Every sample game's boards come back from their codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/library_import.h"
#include "tests/support/fakes.h"
#include "play/form1.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "storage/profile_store.h"
#include "tests/support/memory_profile_store.h"

namespace glyphmaze {
namespace {

// The sample games imported into a library of the test's own, so that
// start-up's writes never reach the shipped file.
class SampleCodes : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    storage::FileProfileStore files;
    ASSERT_TRUE(games::ImportGames(files, GLYPHMAZE_SOURCE_DIR "/examples/wsearch.ini", fakes.library).written);
    form.Form_Load();
    form.PracticeMode = GetParam() ? 1 : 0;
  }
  storage::MemoryProfileStore store;
  testing::FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// A code made, another game played, then the code played: the same letters,
// the same words in the same places.
TEST_P(SampleCodes, aCodePlaysTheSameBoardForEveryGame) {
  ASSERT_GE(form.List2.ListCount(), 12);
  for (int game = 0; game < form.List2.ListCount(); ++game) {
    SCOPED_TRACE(form.List2.List(game));
    ++fakes.clock.ticks;
    form.List2.Choose(game);
    const std::string code = form.PuzzleCode();
    const GridPicture board = form.Grid1.Snapshot();
    const std::vector<std::string> words = form.List1.Items();
    std::vector<engine::WordPath> places;
    for (const games::BankWord& entry : games::MakeWorksheet(*form.Playing).bank) places.push_back(entry.path);
    ++fakes.clock.ticks;
    form.List2.Choose((game + 1) % form.List2.ListCount());
    ASSERT_NE(form.Grid1.Snapshot(), board);
    ASSERT_TRUE(form.PlayPuzzleCode(code));
    EXPECT_EQ(form.Grid1.Snapshot(), board);
    EXPECT_EQ(form.List1.Items(), words);
    EXPECT_EQ(form.List2.ListIndex(), game);
    std::vector<engine::WordPath> again;
    for (const games::BankWord& entry : games::MakeWorksheet(*form.Playing).bank) again.push_back(entry.path);
    EXPECT_EQ(again, places);
  }
}

INSTANTIATE_TEST_SUITE_P(Practice, SampleCodes, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "on" : "off"; });

}  // namespace
}  // namespace glyphmaze
