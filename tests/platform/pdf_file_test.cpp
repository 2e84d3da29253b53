// Saving the page as a PDF file: a whole file or none, and a file chosen to
// be replaced is kept when the new one cannot be written whole.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt_printer.h"
#include "play/form3.h"

namespace glyphmaze::platform::testing {
namespace {

namespace fs = std::filesystem;

const std::string kOldPdf = "%PDF-1.4\n% the puzzle saved last week\n%%EOF\n";

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class PdfFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary.isValid());
    for (const char* word : {"CAT", "DOG", "HORSE"}) page.List1.AddItem(word);
  }
  bool Save(const fs::path& path) { return !printer.SavePdf(PageOf(page), path.string()); }

  QTemporaryDir temporary;
  fs::path folder{temporary.path().toStdString()};
  Form3 page;
  QtPrinter printer;
};

TEST_F(PdfFile, replacesTheChosenFileWithAWholePdfKeepingItsPermissions) {
  const fs::path pdf = folder / "puzzle.pdf";
  std::ofstream(pdf) << kOldPdf;
  fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(Save(pdf));
  const std::string bytes = ReadBytes(pdf);
  EXPECT_TRUE(bytes.starts_with("%PDF-"));
  EXPECT_NE(bytes, kOldPdf);
  EXPECT_NE(bytes.rfind("%%EOF"), std::string::npos);
  EXPECT_EQ(fs::status(pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"puzzle.pdf"}));
}

// A link chosen as the file stays a link; the file it leads to is replaced.
TEST_F(PdfFile, linkChosenAsTheFileStaysALinkToTheNewPdf) {
  fs::create_directory(folder / "documents");
  std::ofstream(folder / "documents" / "puzzle.pdf") << kOldPdf;
  fs::create_symlink("documents/puzzle.pdf", folder / "puzzle.pdf");
  ASSERT_TRUE(Save(folder / "puzzle.pdf"));
  EXPECT_TRUE(fs::is_symlink(folder / "puzzle.pdf"));
  EXPECT_NE(ReadBytes(folder / "documents" / "puzzle.pdf"), kOldPdf);
  EXPECT_EQ(NamesIn(folder / "documents"), (std::vector<std::string>{"puzzle.pdf"}));
}

TEST_F(PdfFile, folderThatIsNotThereIsRefused) { EXPECT_FALSE(Save(folder / "missing" / "puzzle.pdf")); }

// Writes that fall short: the old file stays byte for byte, and nothing is
// left beside it. Each case makes room for the old file only.
struct ShortWrites {
  const char* name;
  // Sets the limit up over the folder; false: not possible here.
  std::function<bool(const fs::path& folder)> limit;
  std::function<void(const fs::path& folder)> lift;
};

void PrintTo(const ShortWrites& writes, std::ostream* out) { *out << writes.name; }

class PdfFileShortWrites : public PdfFile, public ::testing::WithParamInterface<ShortWrites> {
 protected:
  void TearDown() override {
    if (limited) GetParam().lift(disk);
  }
  fs::path disk = folder / "disk";
  bool limited = false;
};

TEST_P(PdfFileShortWrites, keepTheOldFileAndLeaveNothingBeside) {
  fs::create_directory(disk);
  limited = GetParam().limit(disk);
  if (!limited) GTEST_SKIP() << GetParam().name << " cannot be set up here: " << std::strerror(errno);
  const fs::path pdf = disk / "puzzle.pdf";
  std::ofstream(pdf) << kOldPdf;
  ASSERT_EQ(ReadBytes(pdf), kOldPdf);
  EXPECT_FALSE(Save(pdf));
  EXPECT_TRUE(ReadBytes(pdf) == kOldPdf) << "the old file changed";
  EXPECT_EQ(NamesIn(disk), (std::vector<std::string>{"puzzle.pdf"}));
}

rlimit g_fileSize{};

INSTANTIATE_TEST_SUITE_P(
    , PdfFileShortWrites,
    ::testing::Values(ShortWrites{"fullDisk",
                                  [](const fs::path& folder) {
                                    return mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                                                 "size=8k,mode=0700") == 0;
                                  },
                                  [](const fs::path& folder) { umount2(folder.c_str(), MNT_DETACH); }},
                      // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
                      ShortWrites{"fileSizeLimit",
                                  [](const fs::path&) {
                                    getrlimit(RLIMIT_FSIZE, &g_fileSize);
                                    std::signal(SIGXFSZ, SIG_IGN);
                                    const rlimit small{4096, g_fileSize.rlim_max};
                                    return setrlimit(RLIMIT_FSIZE, &small) == 0;
                                  },
                                  [](const fs::path&) {
                                    setrlimit(RLIMIT_FSIZE, &g_fileSize);
                                    std::signal(SIGXFSZ, SIG_DFL);
                                  }}),
    [](const ::testing::TestParamInfo<ShortWrites>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glyphmaze::platform::testing
