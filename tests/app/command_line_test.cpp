/*
 * Tests the command line in two stages: a table of argument lists goes through ParseCommandLine
 * alone, and then whole runs go through RunWithoutWindow with real files in a temporary folder. A
 * run gives an exit status when the program ends there (0 for done, 1 for something that could not
 * be used or done, 2 for a command line refused) and nullopt when a window is to open. The
 * fixture's streams are emptied before each run, so the checks after it see the output of that run
 * alone.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/puzzle_code.h"
#include "glyphmaze_version.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "tests/support/temp_folder.h"

namespace glyphmaze::app {
namespace {

using Action = CommandLine::Action;
using Args = std::vector<std::string>;

// One command line and what must come of it. An empty library, importFile or error means that the
// parsed line must hold none. The worksheet, code and copies values are not compared, so the
// accepted cases with those options pin the action and the absence of an error.
struct ParseCase {
  const char* name;
  Args args;
  Action action;
  std::string library, importFile, error;
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure with it;
// without it the struct would be printed as raw bytes.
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

// Some rules to keep when adding cases: what follows --import is its file even if it begins with
// '-', the first refusal stands against a later --help, and the first of --help and --version
// wins. Help asked for after an import still leaves "b.ini" in the line. For --copies, 0 and 201
// lie just outside the range, and -3 gets the same message.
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
    {"worksheet",
     {"--worksheet", "FRUIT", "--output=f.pdf", "--copies", "30", "--no-answers"},
     Action::Worksheet,
     "",
     "",
     ""},
    {"worksheetOfACode",
     {"--code", "K7P2-MQX9-4DW3", "--worksheet", "FRUIT", "--output", "f.pdf"},
     Action::Worksheet,
     "",
     "",
     ""},
    {"puzzlePlays", {"--puzzle", "K7P2-MQX9-4DW3"}, Action::Play, "", "", ""},
    {"worksheetWithoutOutput", {"--worksheet", "FRUIT"}, Action::Refuse, "", "", "--worksheet needs --output FILE"},
    {"outputAlone", {"--output", "f.pdf"}, Action::Refuse, "", "", "--output goes only with --worksheet"},
    {"noAnswersAlone", {"--no-answers"}, Action::Refuse, "", "", "--no-answers goes only with --worksheet"},
    {"copiesNone",
     {"--worksheet", "F", "--output", "f.pdf", "--copies", "0"},
     Action::Refuse,
     "",
     "",
     "--copies needs a number from 1 to 200"},
    {"copiesTooMany",
     {"--worksheet", "F", "--output", "f.pdf", "--copies=201"},
     Action::Refuse,
     "",
     "",
     "--copies needs a number from 1 to 200"},
    {"copiesNotANumber",
     {"--worksheet", "F", "--output", "f.pdf", "--copies", "-3"},
     Action::Refuse,
     "",
     "",
     "--copies needs a number from 1 to 200"},
    {"codeWithCopies",
     {"--worksheet", "F", "--output", "f.pdf", "--copies", "2", "--code", "K7P2-MQX9-4DW3"},
     Action::Refuse,
     "",
     "",
     "--code makes one puzzle: --copies must then be 1"},
    {"worksheetAndImport",
     {"--worksheet", "F", "--output", "f.pdf", "--import", "b.ini"},
     Action::Refuse,
     "",
     "",
     "--worksheet and --import cannot go together"},
    {"puzzleAndWorksheet",
     {"--puzzle", "K7P2", "--worksheet", "F", "--output", "f.pdf"},
     Action::Refuse,
     "",
     "",
     "--puzzle goes with neither --import nor --worksheet"},
    {"puzzleWithoutCode", {"--puzzle"}, Action::Refuse, "", "", "--puzzle needs a puzzle code"},
    {"importOfAll", {"--import", "w.txt", "--all"}, Action::Import, "", "w.txt", ""},
    {"allWithoutImport", {"--all", "--library", "a.ini"}, Action::Refuse, "", "", "--all goes only with --import"},
};

// The case's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, ParseCommandLineTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// RunWithoutWindow over a file store whose data folder is a fresh folder.
class RunWithoutWindowTest : public ::testing::Test {
 protected:
  // Uses the fixture's own store; the overload below takes another, for tests that need a store
  // with special limits.
  std::optional<int> Run(const Args& args) { return Run(args, store_); }
  std::optional<int> Run(const Args& args, storage::FileProfileStore& store) {
    // Empties both streams first, so that a test can run several command lines and compare the
    // whole output of each.
    out_.str("");
    err_.str("");
    return RunWithoutWindow(ParseCommandLine(args), "glyphmaze", store, out_, err_);
  }
  // The bytes of the library used when no --library is given. It is read straight from the disk,
  // not through the store, so it shows what was really written.
  std::string Player() const { return testing::ReadWholeFile(folder_ / "wsearch.ini"); }

  // Must stay above store_: members are made in the order they are declared, and the store's
  // options take the folder's path.
  testing::TempFolder folder_;
  storage::FileProfileStore store_{storage::FileProfileStore::Options{folder_.path(), {}}};
  std::ostringstream out_, err_;
};

TEST_F(RunWithoutWindowTest, helpAndVersionPrintOnStandardOutput) {
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out_.str(), std::string(kVersionText) + "\n");
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("--library FILE"), std::string::npos);
  EXPECT_NE(out_.str().find("--import FILE"), std::string::npos);
  // The list of options that must each have a line of their own in the help. The space after
  // "--all", "--lowercase" and "--tiers" ends the word, so a longer option that begins the same
  // way would not do.
  for (const char* option : {"--all ", "--title TEXT", "--instructions TEXT", "--bank listed|sorted|hidden",
                             "--lowercase ", "--tiers ", "--secret N"}) {
    // The line break and the two spaces ask for the start of an indented line; a mention in the
    // usage lines or in the middle of a sentence is not enough.
    EXPECT_NE(out_.str().find(std::string("\n  ") + option), std::string::npos) << option;
  }
  EXPECT_EQ(err_.str(), "");
}

// Run from the build tree, where nothing is installed, as much as installed.
TEST_F(RunWithoutWindowTest, helpNamesSampleGamesThatAreThere) {
  ASSERT_EQ(Run({"--help"}), 0);
  const std::string help = out_.str();
  const std::string lead = "The sample games: glyphmaze --import ";
  const std::size_t at = help.find(lead);
  ASSERT_NE(at, std::string::npos) << help;
  // The path runs from the end of the lead to the end of its line. The lead has 37 characters, so
  // with at = 100 and the line break at 160 it is the 160 - 100 - 37 = 23 characters from 137 on.
  const std::string path = help.substr(at + lead.size(), help.find('\n', at) - at - lead.size());
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(RunWithoutWindowTest, refusalPrintsTheReasonAndAShortUsageOnStandardErrorWithStatusTwo) {
  // Status 2 tells scripts that the command line itself was wrong, apart from the 1 of a run that
  // was understood and failed. Standard output stays empty, so nothing of the refusal gets into a
  // pipe.
  EXPECT_EQ(Run({"--frobnicate"}), 2);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "glyphmaze: unknown option '--frobnicate'\n"
            "Usage: glyphmaze [--library FILE] [--import FILE [--all] | --puzzle CODE]\n"
            "       glyphmaze [--library FILE] --worksheet GAME --output FILE.pdf [--copies N] [--no-answers] "
            "[--code CODE]\n"
            "          [--title TEXT] [--instructions TEXT] [--bank listed|sorted|hidden] [--lowercase]\n"
            "          [--tiers] [--secret N]\n"
            "       glyphmaze [--library FILE] --export GAME FILE\n"
            "Try 'glyphmaze --help' for more.\n");
}

// A mistyped code is told before a window opens; a good one is for the window.
TEST_F(RunWithoutWindowTest, aPuzzleCodeThatIsNoneIsRefusedWithStatusOne) {
  // One character short: eleven, where a code has sixteen or twelve.
  EXPECT_EQ(Run({"--puzzle", "K7P2-MQX9-4DW"}), 1);
  EXPECT_EQ(err_.str(),
            "glyphmaze: K7P2-MQX9-4DW: This is not a puzzle code. A puzzle code has sixteen letters and digits (twelve "
            "in older codes), such as JUHD-V78L-GVEM-LB7C.\n");
  // The code is made by the engine, so it stays a good one if the format changes. nullopt means
  // that nothing was refused and the window may open.
  EXPECT_EQ(Run({"--puzzle", engine::EncodeCode({engine::kCodeFormat, 1, 2})}), std::nullopt);
}

// What the player typed comes back escaped and cut, never as it was typed.
TEST_F(RunWithoutWindowTest, anEchoedArgumentHasItsControlCharactersEscapedAndIsCutShort) {
  // Begins with the terminal sequence that sets a window's title and goes on far past any sensible
  // length, so that one argument tests both the escaping and the cut.
  const std::string pasted = "\x1b]0;pwned\x07" + std::string(130000, 'K');
  // The same text goes in two ways, as the value of --puzzle and as a bare argument, because the
  // two are refused with different messages and each has to escape and cut.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--puzzle", pasted}, {pasted}}) {
    Run(args);
    EXPECT_THAT(err_.str(), ::testing::HasSubstr("\\x1B]0;pwned\\x07KKKK"));
    EXPECT_EQ(err_.str().find('\x1b'), std::string::npos);
    // 600 leaves room for the usage text that follows a refused argument, but not for more than a
    // small part of the 130000 letters.
    EXPECT_LT(err_.str().size(), 600U);
  }
}

TEST_F(RunWithoutWindowTest, importTellsWhatWasAddedAndWhatWasSkipped) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n");
  // FRUIT is in the list here but has no section: a game already listed is skipped for its name
  // alone, whatever words it has.
  testing::WriteWholeFile(folder_ / "samples.ini",
                          "[games]\n1=TREES\n2=FRUIT\n3=BIRDS\n[TREES]\n1=OAK\n[BIRDS]\n1=WREN\n");

  EXPECT_EQ(Run({"--import", folder_ / "samples.ini"}), 0);

  EXPECT_EQ(out_.str(), "Added 2 games to " + (folder_ / "wsearch.ini") +
                            ": TREES (1 word), BIRDS (1 word).\n"
                            "Skipped 1 game already listed: FRUIT.\n");
  EXPECT_EQ(err_.str(), "");
  const storage::Library player(store_);
  // New games go after those already there, in the order of the imported file, with the skipped
  // FRUIT leaving no gap.
  EXPECT_EQ(player.GamesList(storage::GamesListEnd::NoneOnly), (Args{"FRUIT", "TREES", "BIRDS"}));
}

// 65 games of 16 words: refused, saying how to import them, then taken with --all.
TEST_F(RunWithoutWindowTest, importOfAWordListOfManyGamesNeedsAll) {
  std::string list;
  for (int i = 0; i < 65 * 16; ++i) {
    // Makes distinct four-letter words by writing i with three letters as base-26 digits after a
    // W: 0 gives WAAA, and the last, 1039, gives WBNZ (1039 / 676 = 1, 39 % 26 = 13, 1039 % 26 =
    // 25). Repeated words could make fewer games than the 65 the test needs, one more than the
    // limit.
    list += std::string{'W', static_cast<char>('A' + i / 676), static_cast<char>('A' + i / 26 % 26),
                        static_cast<char>('A' + i % 26)} +
            "\n";
  }
  testing::WriteWholeFile(folder_ / "many.txt", list);

  EXPECT_EQ(Run({"--import", folder_ / "many.txt"}), 1);
  EXPECT_EQ(err_.str(), "glyphmaze: cannot import " + (folder_ / "many.txt") +
                            ": the list would make 65 games, more than the 64 an import makes unasked\n"
                            "Add --all to import them all.\n");
  // The refusal comes before any write: not even an empty library is made.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "wsearch.ini"));

  EXPECT_EQ(Run({"--import", folder_ / "many.txt", "--all"}), 0) << err_.str();
  const storage::Library player(store_);
  EXPECT_EQ(player.GamesList(storage::GamesListEnd::NoneOnly).size(), 65U);
}

// Names come from another file: none of their bytes may reach the terminal
// as a control sequence.
TEST_F(RunWithoutWindowTest, importTellsWhySkippedGamesWereSkippedAndShowsControlCharactersEscaped) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n[FRUIT]\n1=APPLE\n");
  // Ten entries, of which 1, 5, 6 and 10 are added and the others are skipped, each for a reason
  // of its own. The string is split after \x9B because a hex escape takes all the hex digits that
  // follow, and the 1 of "1m" would become part of it. C2 9B is the UTF-8 form of the control
  // character that stands for ESC and '[' in one.
  testing::WriteWholeFile(folder_ / "samples.ini",
                          "[games]\n1=\x1B]0;owned\x07\n2=FRUIT\n3=games\n4=GAMES\n5=\x1B[2J\xC2\x9B"
                          "1m\n"
                          "6=CAF\xC3\x89\n7=A\rB\n8=\"   \"\n9=" +
                              std::string(32, 'L') + "\n10=\xFF\xC3\n");

  EXPECT_EQ(Run({"--import", folder_ / "samples.ini"}), 0) << err_.str();

  // Added names are in capitals and without their control characters: the one in the middle of
  // entry 5 shows as a space. The bytes FF C3 are not UTF-8 and are read as one letter each, so
  // they come out as Ÿ and Ã. The entry "games" does not end the import, as those after it are
  // still taken, while GAMES would share the section of the list itself. The name of 32 letters is
  // one too long, and is shown as 31 with "..." before the full stop.
  EXPECT_EQ(out_.str(),
            "Added 4 games to " + (folder_ / "wsearch.ini") +
                ": ]0;OWNED (0 words), [2J 1M (0 words), CAF\xC3\x89 (0 words), \xC5\xB8\xC3\x83 (0 words).\n"
                "Skipped 1 game already listed: FRUIT.\n"
                "Skipped the entry \"games\" of its list: it ends the list for the designer and is no game.\n"
                "Skipped 1 game named like a section of the file itself: GAMES.\n"
                "Skipped 1 game whose name or words hold a character the library file cannot keep: A\\rB.\n"
                "Skipped 1 game with a blank name.\n"
                "Skipped 1 game with a name longer than the 31 characters the library file gives back: " +
                std::string(31, 'L') + "....\n");
  EXPECT_EQ(err_.str(), "");
}

// A file that gives no game to add changes nothing, whatever it holds, and
// the reason is told with the words of the file escaped.
TEST_F(RunWithoutWindowTest, importOfAFileThatGivesNoGameSaysWhyAndFails) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n");
  std::string binary;
  // 131 is odd, so the 256 byte values each come up once in every 256 steps, 16 times over in all.
  // The first is a NUL.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) % 256);
  const struct {
    const char* name;
    std::string bytes;
    std::string why;
  } cases[] = {
      {"empty", "", ": it holds no words\n"},
      {"binary", binary, ": it is not a text file\n"},
      {"utf16", "\xFF\xFEo\0a\0k\0", ": it is UTF-16 text; save it as UTF-8 and import it again\n"},
      {"libraryListingNoGame", "[games]\n1=games\n2=none\n3=TREES\n", ": it lists no game\n"},
      {"everyWordLeftOut", "# words no game can take\nx\n\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\nq\x07\n",
       ": none of its words can be played\n"
       "Left out: \"x\" (line 2): it is shorter than 2 letters.\n"
       "Left out: \"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1\" (line 3): it has letters of another alphabet "
       "(\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1).\n"
       "Left out: \"q\\x07\" (line 4): it is shorter than 2 letters.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WriteWholeFile(folder_ / "other.ini", c.bytes);

    EXPECT_EQ(Run({"--import", folder_ / "other.ini"}), 1);

    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "glyphmaze: cannot import " + (folder_ / "other.ini") + c.why);
    // Compared byte for byte, so a rewrite with the same games but another layout would fail too.
    EXPECT_EQ(Player(), "[games]\n1=FRUIT\n");
  }
}

// Each failed write says why, and leaves the library as it was.
TEST_F(RunWithoutWindowTest, importThatCannotWriteTellsWhy) {
  testing::WriteWholeFile(folder_ / "samples.ini", "[games]\n1=TREES\n[TREES]\n1=OAK\n");
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n");
  // The link itself is there, but the folder it leads to is not, so a write through it fails with
  // the system's own message.
  std::filesystem::create_symlink(folder_ / "gone/lib.ini", folder_ / "dangling.ini");
  // 16 bytes of list, 60 semicolons and a line break make 77 bytes, over the limit of 40 that its
  // case sets. The file is valid otherwise, so its size alone is the reason for the refusal.
  const std::string big = "[games]\n1=FRUIT\n" + std::string(60, ';') + "\n";
  testing::WriteWholeFile(folder_ / "big.ini", big);
  // Takes the lock file that lies beside the library. flock locks belong to the open file, not to
  // the process, so the store, which opens the file for itself, meets this lock as if another
  // program held it.
  const int held = open((folder_ / "wsearch.ini.lock").c_str(), O_RDONLY | O_CREAT, 0644);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const struct {
    const char* name;
    // Each case needs a store of its own, since the limits are given when it is made. The wait of
    // 20 ms keeps the case of the held lock short.
    storage::FileProfileStore::Options options;
    std::string library, reason;
  } cases[] = {
      {"heldLock",
       {.dataFolder = folder_.path(), .lockWait = std::chrono::milliseconds(20)},
       "wsearch.ini",
       "another program holds the library's lock"},
      {"sizeLimit",
       {.dataFolder = folder_.path(), .maxFileSize = 40},
       "other.ini",
       "the library would pass its size limit of 40 bytes"},
      {"danglingLink", {.dataFolder = folder_.path()}, "dangling.ini", "No such file or directory"},
      // Read as no library and never written over.
      {"libraryOverTheLimit", {.dataFolder = folder_.path(), .maxFileSize = 40}, "big.ini", "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    storage::FileProfileStore store(c.options);
    // The message names the real path, which differs from folder_.path() if the temporary folder
    // is reached through a link. Only the folder is resolved: canonical throws for a file that
    // does not exist, as other.ini and the target of dangling.ini do not.
    const std::string library = std::filesystem::canonical(folder_.path()).string() + "/" + c.library;

    EXPECT_EQ(Run({"--library", folder_ / c.library, "--import", folder_ / "samples.ini"}, store), 1);

    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "glyphmaze: could not write " + library + ": " + c.reason + "; no game was added\n");
  }
  // Closing the file also gives up the lock. It was held through all the cases, but only the first
  // uses wsearch.ini.
  close(held);
  EXPECT_EQ(Player(), "[games]\n1=FRUIT\n");
  EXPECT_EQ(testing::ReadWholeFile(folder_ / "big.ini"), big);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "other.ini"));
}

TEST_F(RunWithoutWindowTest, importOfAFileThatCannotBeReadChangesNothingAndTellsWhy) {
  testing::WriteWholeFile(folder_ / "wsearch.ini", "[games]\n1=FRUIT\n");
  // Opening a FIFO to read normally waits until something writes to it, so a program that did not
  // look at the kind of file first could hang here instead of failing.
  ASSERT_EQ(mkfifo((folder_ / "fifo").c_str(), 0600), 0);
  for (const auto& [from, reason] :
       {std::pair{folder_ / "missing.ini", "No such file or directory"}, std::pair{folder_.path(), "Is a directory"},
        std::pair{folder_ / "fifo", "Not a regular file"}}) {
    EXPECT_EQ(Run({"--import", from}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "glyphmaze: cannot import " + from + ": " + reason + "\n");
    EXPECT_EQ(Player(), "[games]\n1=FRUIT\n");
  }
}

TEST_F(RunWithoutWindowTest, relativeLibraryIsTakenFromTheWorkingFolder) {
  // The working folder belongs to the whole process. It is set back straight after the run, before
  // any check, so a failure cannot leave later tests in a folder that is deleted.
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder_.path());
  testing::WriteWholeFile(folder_ / "samples.ini", "[games]\n1=TREES\n[TREES]\n1=OAK\n");

  // Both names are relative, so the library and the file to import must both be looked for in the
  // working folder and not in the data folder.
  const std::optional<int> status = Run({"--library", "mine.ini", "--import", "samples.ini"});

  std::filesystem::current_path(before);
  EXPECT_EQ(status, 0) << err_.str();
  // An import writes all 16 numbered entries of a game, with the unused ones blank: one word here
  // becomes 82 bytes in the file, though the source has only 30.
  EXPECT_EQ(testing::ReadWholeFile(folder_ / "mine.ini"),
            "[games]\n1=TREES\n[TREES]\n1=OAK\n2=\n3=\n4=\n5=\n6=\n7=\n8=\n9=\n10=\n11=\n12=\n13=\n14=\n15=\n16=\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "wsearch.ini"));
}

// "link/.." is the folder the link leads to, not the one the link lies in.
TEST_F(RunWithoutWindowTest, folderOfALinkFollowedByDotDotIsTheOneTheSystemOpens) {
  std::filesystem::create_directories(folder_ / "real/inner");
  // The system follows the link first, so link/.. is the parent of real/inner, which is real.
  // Folding the path as text would drop "link/.." and give the outer folder.
  std::filesystem::create_directory_symlink(folder_ / "real/inner", folder_ / "link");
  testing::WriteWholeFile(folder_ / "real/samples.ini", "[games]\n1=TREES\n[TREES]\n1=OAK\n");
  // The decoy lies where the folded path would lead; if it were read, DECOY would be added in
  // place of TREES.
  testing::WriteWholeFile(folder_ / "samples.ini", "[games]\n1=DECOY\n");

  EXPECT_EQ(Run({"--library", folder_ / "link/../mine.ini", "--import", folder_ / "link/../samples.ini"}), 0)
      << err_.str();

  const std::string real = std::filesystem::canonical(folder_ / "real").string();
  EXPECT_EQ(out_.str(), "Added 1 game to " + real + "/mine.ini: TREES (1 word).\n");
  const storage::Library mine(store_, real + "/mine.ini");
  EXPECT_EQ(mine.GamesList(storage::GamesListEnd::NoneOnly), Args{"TREES"});
  // The same for the library: nothing may be written beside the link.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "mine.ini"));
  // LibraryFile gives the resolved path, so the file shown to the player is the one that is
  // opened.
  EXPECT_EQ(LibraryFile(ParseCommandLine({"--library", folder_ / "link/../mine.ini"})), real + "/mine.ini");
  // A folder that is not there is left for the system to refuse.
  EXPECT_EQ(LibraryFile(ParseCommandLine({"--library", folder_ / "none/../b.ini"})), folder_ / "none/../b.ini");
  // As "none" does not exist, the path stays as typed and the run is refused, though folding it as
  // text would have led to a usable folder.
  EXPECT_EQ(Run({"--library", folder_ / "none/../b.ini"}), 1);
}

TEST_F(RunWithoutWindowTest, libraryThatCannotBeUsedIsRefusedBeforeAnyWindow) {
  // The folder must be there already; it is not created for the player.
  EXPECT_EQ(Run({"--library", folder_ / "no-such-folder/a.ini"}), 1);
  EXPECT_EQ(err_.str(), "glyphmaze: cannot use " + (folder_ / "no-such-folder/a.ini") +
                            " as the library: its folder does not exist\n");
  // A folder given as the library exists, so it passes the check above and is refused for what it
  // is, with the system's words.
  EXPECT_EQ(Run({"--library", folder_.path()}), 1);
  EXPECT_EQ(err_.str(), "glyphmaze: cannot use " + folder_.path() + " as the library: Is a directory\n");
  // A library that does not exist yet is made on the first write.
  EXPECT_EQ(Run({"--library", folder_ / "new.ini"}), std::nullopt);
  // The default library does not exist in the fresh folder either, and that too is no reason to
  // refuse.
  EXPECT_EQ(Run({}), std::nullopt);
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
}  // namespace glyphmaze::app
