#include "app/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::app {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

struct ParseCase {
  const char* name;
  Args args;
  Action action;
  std::string library, importFile, error;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, givesTheActionAndTheFilesOrWhyItRefuses) {
  const ParseCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.args);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.library, c.library);
  EXPECT_EQ(line.importFile, c.importFile);
  EXPECT_EQ(line.error, c.error);
}

const ParseCase kParseCases[] = {
    {"nothingPlays", {}, Action::Play, "", "", ""},
    {"libraryThenItsFile", {"--library", "a.ini"}, Action::Play, "a.ini", "", ""},
    {"libraryWithEquals", {"--library=dir/a.ini"}, Action::Play, "dir/a.ini", "", ""},
    {"importsIntoTheLibrary", {"--import", "b.ini", "--library", "a.ini"}, Action::Import, "a.ini", "b.ini", ""},
    {"fileNamedLikeAnOption", {"--import", "-x.ini"}, Action::Import, "", "-x.ini", ""},
    {"help", {"--help"}, Action::Help, "", "", ""},
    {"shortHelpWinsOverAnImport", {"--import", "b.ini", "-h"}, Action::Help, "", "b.ini", ""},
    {"version", {"--version"}, Action::Version, "", "", ""},
    {"firstOfHelpAndVersionWins", {"--version", "--help"}, Action::Version, "", "", ""},
    {"unknownLongOption", {"--frobnicate"}, Action::Refuse, "", "", "unknown option '--frobnicate'"},
    {"unknownShortOption", {"-x"}, Action::Refuse, "", "", "unknown option '-x'"},
    {"optionThatOnlyBeginsLikeOne", {"--libraryx"}, Action::Refuse, "", "", "unknown option '--libraryx'"},
    {"refusalBeforeHelpStands", {"--frobnicate", "--help"}, Action::Refuse, "", "", "unknown option '--frobnicate'"},
    {"argumentThatIsNoOption", {"games.ini"}, Action::Refuse, "", "", "unexpected argument 'games.ini'"},
    {"libraryWithoutItsFile", {"--library"}, Action::Refuse, "", "", "--library needs a file name"},
    {"importWithAnEmptyFile", {"--import="}, Action::Refuse, "", "", "--import needs a file name"},
    {"libraryTwice", {"--library", "a", "--library=b"}, Action::Refuse, "", "", "--library given twice"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, ParseCommandLineTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// RunWithoutWindow over a file store whose data folder is a fresh folder.
class RunWithoutWindowTest : public ::testing::Test {
 protected:
  std::optional<int> Run(const Args& args) {
    out_.str("");
    err_.str("");
    return RunWithoutWindow(ParseCommandLine(args), "glyphmaze", store_, out_, err_);
  }
  std::string Player() const { return testing::ReadWholeFile(folder_ / "wsearch.ini"); }

  testing::TempFolder folder_;
  storage::FileProfileStore store_{storage::FileProfileStore::Options{folder_.path(), {}}};
  std::ostringstream out_, err_;
};

TEST_F(RunWithoutWindowTest, helpAndVersionPrintOnStandardOutput) {
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_.str(), "Glyphmaze 1.0\n");
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("--library FILE"), std::string::npos);
  EXPECT_NE(out_.str().find("--import FILE"), std::string::npos);
  EXPECT_EQ(err_.str(), "");
}

// Run from the build tree, where nothing is installed, as much as installed.
TEST_F(RunWithoutWindowTest, helpNamesSampleGamesThatAreThere) {
  ASSERT_EQ(Run({"--help"}), 0);
  const std::string help = out_.str();
  const std::string lead = "The sample games: glyphmaze --import ";
  const std::size_t at = help.find(lead);
  ASSERT_NE(at, std::string::npos) << help;
  const std::string path = help.substr(at + lead.size(), help.find('\n', at) - at - lead.size());
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(RunWithoutWindowTest, refusalPrintsTheReasonAndAShortUsageOnStandardErrorWithStatusTwo) {
  EXPECT_EQ(Run({"--frobnicate"}), 2);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "glyphmaze: unknown option '--frobnicate'\n"
            "Usage: glyphmaze [--library FILE] [--import FILE]\n"
            "Try 'glyphmaze --help' for more.\n");
}

TEST_F(RunWithoutWindowTest, importTellsWhatWasAddedAndWhatWasSkipped) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n");
  testing::WriteWholeFile(folder_ / "samples.ini", "[games]\n1=TREES\n2=FRUIT\n3=BIRDS\n[TREES]\n1=OAK\n[BIRDS]\n1=WREN\n");

  EXPECT_EQ(Run({"--import", folder_ / "samples.ini"}), 0);

  EXPECT_EQ(out_.str(), "Added 2 games to " + (folder_ / "wsearch.ini") +
                            ": TREES, BIRDS.\n"
                            "Skipped 1 game already listed: FRUIT.\n");
  EXPECT_EQ(err_.str(), "");
  const storage::Library player(store_);
  EXPECT_EQ(player.GamesList(storage::GamesListEnd::NoneOnly), (Args{"FRUIT", "TREES", "BIRDS"}));
}

TEST_F(RunWithoutWindowTest, importOfAFileThatCannotBeReadChangesNothingAndTellsWhy) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n");
  for (const auto& [from, reason] : {std::pair{folder_ / "missing.ini", "No such file or directory"},
                                     std::pair{folder_.path(), "Is a directory"}}) {
    EXPECT_EQ(Run({"--import", from}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "glyphmaze: cannot import " + from + ": " + reason + "\n");
    EXPECT_EQ(Player(), "[games]\n1=FRUIT\n");
  }
}

TEST_F(RunWithoutWindowTest, relativeLibraryIsTakenFromTheWorkingFolder) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path());
  testing::WriteWholeFile(folder_ / "samples.ini", "[games]\n1=TREES\n[TREES]\n1=OAK\n");

  const std::optional<int> status = Run({"--library", "mine.ini", "--import", "samples.ini"});

  std::filesystem::current_path(before);
  EXPECT_EQ(status, 0) << err_.str();
  EXPECT_EQ(testing::ReadWholeFile(folder_ / "mine.ini"),
            "[games]\n1=TREES\n[TREES]\n1=OAK\n2=\n3=\n4=\n5=\n6=\n7=\n8=\n9=\n10=\n11=\n12=\n13=\n14=\n15=\n16=\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "wsearch.ini"));
  EXPECT_EQ(LibraryFile(ParseCommandLine({"--library", "a/../b.ini"})), (std::filesystem::current_path() / "b.ini").string());
}

TEST_F(RunWithoutWindowTest, libraryThatCannotBeUsedIsRefusedBeforeAnyWindow) {
  EXPECT_EQ(Run({"--library", folder_ / "no-such-folder/a.ini"}), 1);
  EXPECT_EQ(err_.str(), "glyphmaze: cannot use " + (folder_ / "no-such-folder/a.ini") +
                            " as the library: its folder does not exist\n");
  EXPECT_EQ(Run({"--library", folder_.path()}), 1);
  EXPECT_EQ(err_.str(), "glyphmaze: cannot use " + folder_.path() + " as the library: Is a directory\n");
  // A library that does not exist yet is made on the first write.
  EXPECT_EQ(Run({"--library", folder_ / "new.ini"}), std::nullopt);
  EXPECT_EQ(Run({}), std::nullopt);
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
}  // namespace glyphmaze::app
