// The library's numbers on a German desktop, whose locale writes a decimal
// comma: the record is written and read in the file's one form.
#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "play_fixture.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::testing {
namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

// Puts the German locale in use for C and C++ alike, as a Qt program on a
// German desktop has it; made with localedef where the system has not
// generated it.
class GermanDesktop : public PlayTest {
 protected:
  static void SetUpTestSuite() {
    if (std::setlocale(LC_ALL, kGerman) == nullptr) {
      folder_.emplace();
      const std::string made = "localedef -i de_DE -f UTF-8 '" + *folder_ / kGerman + "' 2>/dev/null";
      if (std::system(made.c_str()) == 0) setenv("LOCPATH", folder_->path().c_str(), 1);
    }
  }
  static void TearDownTestSuite() { folder_.reset(); }
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, kGerman), nullptr) << "no German locale: install Debian's locales package";
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    previous_ = std::locale::global(std::locale(kGerman));
  }
  void TearDown() override {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, "C");
  }

 private:
  static std::optional<TempFolder> folder_;
  std::locale previous_;
};

std::optional<TempFolder> GermanDesktop::folder_;

TEST_F(GermanDesktop, writesTheRecordWithAPoint) {
  Start();
  StartGame(kAnimalsBoard, {"CAT", "DOG"}, "ANIMALS");
  form.List1.Clear();
  fakes.clock.AdvanceSeconds(162);
  form.Timer1_Timer();
  ASSERT_EQ(form.GameWon, 1);
  EXPECT_EQ(store.writes, (std::vector<RecordingProfileStore::WriteCall>{{"settings", "Time", "0.001875"},
                                                                         {"settings", "Title", "ANIMALS"}}));
}

TEST_F(GermanDesktop, readsTheRecordAnEnglishDesktopWrote) {
  for (const char* written : {"0.001875", "1.875E-03"}) {
    store.Prepare("settings", "Time", written);
    Form1 form2{fakes.services()};
    form2.Form_Load();
    EXPECT_DOUBLE_EQ(form2.BestTime, 0.001875) << written;
  }
}

}  // namespace
}  // namespace glyphmaze::testing
