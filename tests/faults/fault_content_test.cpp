// Library files that no designer writes: huge, random, one endless line, very
// many sections, every byte value. The game starts, plays and writes on each,
// and every line it did not write stays byte for byte as it was.
#include <random>

#include "storage/profile.h"
#include "tests/faults/fault_fixture.h"

namespace glyphmaze::faults {
namespace {

using ContentFaultTest = FaultTest;

// Lines that start-up (the word list option) and the practice-mode click write.
const std::vector<std::string> kWrittenKeys = {"Visible", "Practice"};

// Lines, then a hole up to twice the store's limit: the file reads as that
// many bytes, but making it writes only the lines to the disk, which the
// tests running beside it share.
TEST_F(ContentFaultTest, fileOverTheSizeLimitIsKeptAsItWas) {
  constexpr std::size_t kLimit = 256u << 10;
  constexpr std::uintmax_t kSize = 2 * kLimit;
  UseStore({.maxFileSize = kLimit});
  std::string lines = kTwoGames;
  while (lines.size() < kLimit / 2) lines += "; " + std::string(1021, 'x') + "\n";
  WriteLibrary(lines);
  fs::resize_file(file_, kSize);

  StartPlayAndWrite();

  const auto after = ReadBytes(file_);
  ASSERT_TRUE(after.has_value());
  ASSERT_EQ(after->size(), kSize);
  EXPECT_TRUE(after->compare(0, lines.size(), lines) == 0) << "the lines of the large file changed";
  EXPECT_EQ(after->find_first_not_of('\0', lines.size()), std::string::npos) << "the rest of the large file changed";
}

// Start-up's write and the practice-mode click would take the file past the
// limit: they are refused, and the file stays as it was and readable.
TEST_F(ContentFaultTest, fileJustUnderTheSizeLimitIsNotWrittenPastIt) {
  std::string library = "[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n;";
  constexpr std::size_t kLimit = 4096;
  library += std::string(kLimit - 4 - library.size(), 'x') + "\n";
  UseStore({.maxFileSize = kLimit});
  WriteLibrary(library);

  StartPlayAndWrite();

  EXPECT_EQ(ReadBytes(file_), library);
  StartUp();
  ASSERT_EQ(form_->List2.ListCount(), 1) << "the file no longer reads";
  EXPECT_EQ(form_->List2.List(0), "FRUIT");
}

TEST_F(ContentFaultTest, randomBytesKeepEveryLineTheGameDidNotWrite) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string library(64 * 1024, '\0');
  for (char& c : library) c = static_cast<char>(byte(random));
  WriteLibrary(library);

  StartPlayAndWrite();

  const auto after = ReadBytes(file_);
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(KeepsEveryOtherLine(library, *after, kWrittenKeys));
}

struct LongLine {
  const char* name;
  std::string library;
  int gamesListed;
};

void PrintTo(const LongLine& c, std::ostream* os) { *os << c.name; }

class LongLineFaultTest : public FaultTest, public ::testing::WithParamInterface<LongLine> {};

TEST_P(LongLineFaultTest, lineOfAMegabyteIsKept) {
  WriteLibrary(GetParam().library);

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), GetParam().gamesListed);
  if (GetParam().gamesListed > 0) {
    EXPECT_EQ(form_->List2.List(0), std::string(31, 'A'));
  }
  const auto after = ReadBytes(file_);
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(KeepsEveryOtherLine(GetParam().library, *after, kWrittenKeys));
}

const std::string kMegabyte(1 << 20, 'A');

INSTANTIATE_TEST_SUITE_P(Lines, LongLineFaultTest,
                         ::testing::Values(LongLine{"gameName", "[games]\n1=" + kMegabyte + "\n2=none\n", 1},
                                           LongLine{"wordOfTheGame",
                                                    "[games]\n1=" + kMegabyte.substr(0, 31) + "\n[" +
                                                        kMegabyte.substr(0, 31) + "]\n1=" + kMegabyte + "\n2=CAT\n",
                                                    1},
                                           LongLine{"sectionHeader", "[" + kMegabyte + "]\n1=X\n", 0},
                                           LongLine{"wholeFileWithoutLineBreak", kMegabyte, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentFaultTest, tenThousandSectionsListTheFirst4096Games) {
  std::string library = "[games]\n";
  for (int n = 1; n <= 10000; ++n) library += std::to_string(n) + "=G" + std::to_string(n) + "\n";
  for (int n = 1; n <= 10000; ++n) library += "[G" + std::to_string(n) + "]\n1=CAT\n2=DOG\n3=EMU\n";
  WriteLibrary(library);

  StartPlayAndWrite();

  ASSERT_EQ(form_->List2.ListCount(), 4096);
  EXPECT_EQ(form_->List2.List(4095), "G4096");
  EXPECT_EQ(form_->WordCount, 3);
  const auto after = ReadBytes(file_);
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(KeepsEveryOtherLine(library, *after, kWrittenKeys));
}

std::string ReadThroughTheCall(const std::string& section, const std::string& key) {
  char buffer[64];
  const unsigned long n =
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "\x01missing", buffer, sizeof buffer, "wsearch.ini");
  return std::string(buffer, n);
}

// Every byte but NUL (which a C string cannot hold) in a section name, a key
// and a value: the write is refused and changes nothing, or it reads back.
TEST_F(ContentFaultTest, namesAndValuesHoldingEveryByteValueReadBackOrAreRefused) {
  WriteLibrary(kTwoGames);
  for (int b = 1; b < 256; ++b) {
    const std::string odd(1, static_cast<char>(b));
    const std::string section = "S" + odd + "S", key = "K" + odd + "K", value = odd + "V" + odd;
    const auto before = ReadBytes(file_);
    if (WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), "wsearch.ini") == 0) {
      EXPECT_EQ(ReadBytes(file_), before) << "refused write of byte " << b << " changed the file";
      EXPECT_TRUE(b == '\n' || b == '\r' || b == '=' || b == ']' || b == '[')
          << "byte " << b << " is refused in names or values";
    } else {
      EXPECT_EQ(ReadThroughTheCall(section, key), value) << "byte " << b;
      EXPECT_NE(b, '\n');
      EXPECT_NE(b, '\r');
    }
  }
  const auto written = ReadBytes(file_);
  ASSERT_TRUE(written.has_value());

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 2);
  EXPECT_TRUE(KeepsEveryOtherLine(*written, *ReadBytes(file_), kWrittenKeys));
}

// A file that holds every byte value in its names and values, as another
// program might leave it: start-up lists what it can and keeps every line.
TEST_F(ContentFaultTest, fileHoldingEveryByteValueIsKept) {
  std::string library = kTwoGames;
  for (int b = 0; b < 256; ++b) {
    if (b == '\n') continue;
    const std::string odd(1, static_cast<char>(b));
    library += "[S" + odd + "]\nK" + odd + "=V" + odd + "\n";
  }
  WriteLibrary(library);

  StartPlayAndWrite();

  EXPECT_EQ(form_->List2.ListCount(), 2);
  EXPECT_TRUE(KeepsEveryOtherLine(library, *ReadBytes(file_), kWrittenKeys));
}

}  // namespace
}  // namespace glyphmaze::faults
