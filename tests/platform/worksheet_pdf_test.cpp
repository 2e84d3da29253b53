// Worksheets written as PDF and read back with poppler's tools: real text a
// reader can select, on A4 or Letter, the sheets first and then their keys.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "app/language.h"
#include "app/worksheet_command.h"
#include "tests/support/languages.h"
#include "tests/support/leftovers.h"
#include "tests/support/small_tmpfs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worksheet_text.h"
#include "platform/pdf_file.h"
#include "platform/qt_printer.h"
#include "games/worksheet.h"
#include "print_fixture.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"

namespace glyphmaze::platform::testing {
namespace {

using games::MakeWorksheet;
using games::Worksheet;
using glyphmaze::testing::CodeIn;
using glyphmaze::testing::ReadKeyPlace;
using glyphmaze::testing::SpellAt;

// Writes worksheets into a temporary folder and reads them back with pdftotext and pdfinfo, so the
// checks rest on what another program finds in the file. PageText gives a page's text, BoardRows
// and KeyEntries pick the letters and the answers out of it, and RowsOf gives the board in memory
// to compare with. WorksheetPdf's tests call the writer directly, while WorksheetCommand's go
// through the command line over a small library file. The text catalogue is shared by all tests,
// so those that change it put it back before they check the pages.
const std::vector<std::string> kAnimals{"ZEBRA", "LION", "TIGER", "HIPPOPOTAMUSES", "GIRAFFE", "OKAPI", "EMU"};

// -layout keeps what stands side by side on one line, which BoardRows needs. Pages count from 1,
// and the last "-" sends the text to standard output.
std::string PageText(const std::filesystem::path& pdf, int page) {
  const std::string n = std::to_string(page);
  return RunProgram("pdftotext", {"-layout", "-f", n, "-l", n, pdf.string(), "-"});
}

// Gives -1 when pdfinfo reports no page count, as for a file it cannot read, so a comparison with
// a real count fails. The 6 is the length of "Pages:", and stoi skips the blanks after it.
int PageCount(const std::filesystem::path& pdf) {
  const std::string info = RunProgram("pdfinfo", {pdf.string()});
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// Empty text gives an empty list, so front() needs text that is known not to be empty.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The board's rows: lines of 15 capitals with blanks between, the row
// numbers beside them aside.
std::vector<std::string> BoardRows(const std::string& page) {
  std::vector<std::string> rows;
  for (const std::string& line : Lines(page)) {
    std::istringstream words(line);
    std::string letters;
    bool single = true;
    // One word of several characters rules out the whole line, as single never turns true again.
    // "3 A B C ..." loses its 3 and counts as a row if 15 capitals are left; the line of column
    // numbers leaves no letters and is dropped.
    for (std::string word; words >> word;) {
      if (std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
      single = single && word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z';
      letters += word;
    }
    if (single && letters.size() == 15) rows.push_back(letters);
  }
  return rows;
}

// The key's entries, "WORD - row R, column C, down and left" or "WORD
// (secret) - ...", however many the bank's columns put on a line.
std::vector<std::pair<std::string, std::string>> KeyEntries(const std::string& page) {
  // The longer ways stand first because the first match wins: "down" would also match the start of
  // "down and left" and cut it short.
  static constexpr std::string_view kWays[] = {"down and right", "down and left", "up and right", "up and left",
                                               "right",          "left",          "down",         "up"};
  constexpr std::string_view kSecret = " (secret)";
  constexpr std::string_view kDash = " - row ";
  std::vector<std::pair<std::string, std::string>> entries;
  // Each entry is found by its " - row ", then read backwards for the word and forwards for the
  // place. This is the English wording, so a key in another language gives no entries.
  for (std::size_t at = page.find(kDash); at != std::string::npos; at = page.find(kDash, at + 1)) {
    std::size_t wordEnd = at;
    // Steps back over the mark so that the word alone is kept: in "LION (secret) - row 2" the dash
    // is at 13, and 13 - 9 = 4 is the end of LION. The size check keeps the subtraction from
    // wrapping round.
    if (wordEnd >= kSecret.size() && page.compare(wordEnd - kSecret.size(), kSecret.size(), kSecret) == 0) {
      wordEnd -= kSecret.size();
    }
    // The word starts after the last blank before its end, or at 0 when there is none. With
    // wordEnd at 0, wordEnd - 1 would wrap round and search the whole page.
    const std::size_t blank = wordEnd == 0 ? std::string::npos : page.find_last_of(" \t\n", wordEnd - 1);
    const std::size_t wordStart = blank == std::string::npos ? 0 : blank + 1;
    const std::size_t place = at + 3;  // "row R, column C, <way>"
    const std::size_t column = page.find(", column ", place);
    // The search starts at column + 2, past the comma and blank of ", column " itself, and so
    // finds the comma before the way.
    const std::size_t way = column == std::string::npos ? column : page.find(", ", column + 2);
    if (way == std::string::npos) continue;
    for (const std::string_view w : kWays) {
      if (page.compare(way + 2, w.size(), w) != 0) continue;
      // "ZEBRA - row 3, column 4, down and left" gives the word "ZEBRA" and the place "row 3,
      // column 4, down and left", the form handed to ReadKeyPlace.
      entries.emplace_back(page.substr(wordStart, wordEnd - wordStart), page.substr(place, way + 2 + w.size() - place));
      break;
    }
  }
  return entries;
}

// Gives the rows from top to bottom in the same form as BoardRows, so the two can be compared with
// ==.
std::vector<std::string> RowsOf(const Worksheet& sheet) {
  std::vector<std::string> rows(kBoardSize);
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) rows[static_cast<std::size_t>(r)] += text::Utf8(sheet.board.At(r, c).letter);
  }
  return rows;
}

// Each test gets a folder of its own, which QTemporaryDir deletes with the fixture.
class WorksheetPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // A missing tool fails the test instead of skipping it, so a machine without poppler cannot
    // pass unnoticed. A fatal failure in SetUp keeps the test's body from running.
    if (!HasProgram("pdftotext") || !HasProgram("pdfinfo")) GTEST_FAIL() << "poppler-utils is not installed";
  }
  std::filesystem::path File(const std::string& name) const {
    return std::filesystem::path(folder.path().toStdString()) / name;
  }
  QTemporaryDir folder;
};

TEST_F(WorksheetPdf, theSheetShowsTitleNameLineBoardBankAndCode) {
  // The fixed seed gives the same board on every run.
  const Worksheet sheet = MakeWorksheet({{"ANIMALS", kAnimals}, 2024, false});
  ASSERT_EQ(WriteWorksheetsPdf(File("one.pdf").string(), {sheet}, false), 0);
  EXPECT_EQ(PageCount(File("one.pdf")), 1);
  const std::string text = PageText(File("one.pdf"), 1);
  EXPECT_EQ(BoardRows(text), RowsOf(sheet));
  const std::vector<std::string> lines = Lines(text);
  ASSERT_FALSE(lines.empty());
  // MatchesRegex must match the whole line, so the title stands alone on it; the blanks allow for
  // the indent that -layout keeps.
  EXPECT_THAT(lines.front(), ::testing::MatchesRegex("\\s*ANIMALS\\s*"));
  EXPECT_THAT(text, ::testing::ContainsRegex("Name _+ +Date _+"));
  for (const char* word : {"EMU", "GIRAFFE", "LION", "OKAPI", "TIGER", "ZEBRA"})
    EXPECT_THAT(text, ::testing::HasSubstr(word));
  // HIPPOPOTAMUSES is in the list but not on the board, so the sheet names it apart from the six
  // words of its bank.
  EXPECT_THAT(text, ::testing::HasSubstr("Left out: HIPPOPOTAMUSES."));
  // The code goes into the pattern as it is, so it must hold no character with a meaning in a
  // regular expression.
  EXPECT_THAT(text, ::testing::ContainsRegex(sheet.code + "\\s+Glyphmaze"));
  // A key's entries hold "row ", so its absence shows that no answer stands on the sheet.
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("row ")));
  const std::string info = RunProgram("pdfinfo", {File("one.pdf").string()});
  // No paper is named in the call, so either size is accepted.
  EXPECT_THAT(info, ::testing::ContainsRegex("Page size:.*\\((A4|letter)\\)"));
}

// The key's places, read from the PDF, walked on the board read from the
// sheet's page, spell each word.
TEST_F(WorksheetPdf, theKeySaysWhereEachWordLiesOnTheSheetsBoard) {
  const Worksheet sheet = MakeWorksheet({{"ANIMALS", kAnimals}, 77, false});
  ASSERT_EQ(WriteWorksheetsPdf(File("key.pdf").string(), {sheet}, true), 0);
  ASSERT_EQ(PageCount(File("key.pdf")), 2);
  // The board is taken from the printed sheet, not from memory, so the key is tested against what
  // a pupil would see.
  const std::vector<std::string> board = BoardRows(PageText(File("key.pdf"), 1));
  // Must hold before letterAt indexes the rows, which it does without a check. BoardRows already
  // makes each row 15 letters long.
  ASSERT_EQ(board.size(), 15U);
  const std::string key = PageText(File("key.pdf"), 2);
  EXPECT_THAT(Lines(key).front(), ::testing::MatchesRegex("\\s*ANIMALS - Answer key\\s*"));
  EXPECT_EQ(BoardRows(key), board);
  EXPECT_THAT(key, ::testing::HasSubstr(sheet.code));
  std::set<std::string> found;
  for (const auto& [word, where] : KeyEntries(key)) {
    const auto place = ReadKeyPlace(where);
    ASSERT_TRUE(place.has_value()) << word << " - " << where;
    // Rows and columns count from 0 here, as indexes into board.
    const auto letterAt = [&](int row, int col) {
      return board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    EXPECT_EQ(SpellAt(*place, word.size(), letterAt), word) << where;
    found.insert(word);
  }
  // Without this check a key in which no entry was recognised would pass, since the loop above
  // would have nothing to test.
  EXPECT_EQ(found, (std::set<std::string>{"EMU", "GIRAFFE", "LION", "OKAPI", "TIGER", "ZEBRA"}));
}

// A class set that does not fit on the disk leaves the file it was to
// replace as it was.
TEST_F(WorksheetPdf, aSetTheDiskCannotHoldKeepsTheOldFile) {
  const std::filesystem::path disk = File("disk");
  std::filesystem::create_directory(disk);
  // Must be a named object: a temporary would be gone at the end of the line, before anything was
  // written to the disk.
  const glyphmaze::testing::SmallTmpfs small(disk.string());
  if (!small.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string old = "%PDF-1.4 the teacher's sheet\n%%EOF\n";
  glyphmaze::testing::WriteWholeFile((disk / "set.pdf").string(), old);
  std::vector<Worksheet> sheets;
  // Thirty sheets and their keys are meant to need more room than the small disk has, so that the
  // write fails part way.
  for (std::uint32_t seed = 1; seed <= 30; ++seed)
    sheets.push_back(MakeWorksheet({{"ANIMALS", kAnimals}, seed, false}));
  // The writer returns an errno value, 0 for success, so the cause of the failure can be checked
  // too.
  EXPECT_EQ(WriteWorksheetsPdf((disk / "set.pdf").string(), sheets, true), ENOSPC);
  EXPECT_EQ(glyphmaze::testing::ReadWholeFile((disk / "set.pdf").string()), old);
  // The one entry is the old file; a half-written file left in the folder would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), {}), 1) << "nothing is left beside it";
}

// What killed writes of the file left beside it goes; what a living writer
// is writing stays.
TEST_F(WorksheetPdf, aWriteRemovesWhatKilledWritesOfTheFileLeft) {
  const glyphmaze::testing::Leftovers left = glyphmaze::testing::MakeLeftovers(File("set.pdf").string(), "%PDF-1.4");
  // An empty path does not exist either, so without this the check that the ended write's file is
  // gone would prove nothing.
  ASSERT_FALSE(left.ended.empty());
  ASSERT_EQ(WriteWorksheetsPdf(File("set.pdf").string(), {MakeWorksheet({{"ANIMALS", kAnimals}, 1, false})}, false), 0);
  EXPECT_FALSE(std::filesystem::exists(left.ended));
  EXPECT_TRUE(std::filesystem::exists(left.living));
}

// The country decides and not the language: fr_CA gives Letter and fr_FR gives A4.
TEST(LocalePaper, isLetterWhereTheLocaleUsesItElseA4) {
  const struct {
    const char* locale;
    QPageSize::PageSizeId paper;
  } cases[] = {
      {"en_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter}, {"fr_CA", QPageSize::Letter},
      {"es_MX", QPageSize::Letter}, {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},
      {"fr_FR", QPageSize::A4},     {"ja_JP", QPageSize::A4},
  };
  for (const auto& c : cases) EXPECT_EQ(LocalePaper(QLocale(c.locale)).id(), c.paper) << c.locale;
}

// The command line over a library file of the test's own.
class WorksheetCommand : public WorksheetPdf {
 protected:
  void SetUp() override {
    WorksheetPdf::SetUp();
    // Local to SetUp, so this object is gone before Run reads the same file through the command
    // line.
    storage::Library library(store, File("lib.ini").string());
    library.Write("games", "1", "ANIMALS");
    // Words are keyed from 1, as the games are, hence i + 1: ZEBRA is key 1 of the section
    // ANIMALS.
    for (std::size_t i = 0; i < kAnimals.size(); ++i) library.Write("ANIMALS", std::to_string(i + 1), kAnimals[i]);
    library.Write("games", "2", "BIRDS");
    library.Write("BIRDS", "1", "OWL");
    library.Write("games", "3", "LONG");
    library.Write("LONG", "1", "ABCDEFGHIJKLMNOP");  // a letter more than a row holds
    // Listed among the games but given no section of words, for the refusal of a game without any.
    library.Write("games", "4", "EMPTY");
    // CAFE and CAFÉ are two listed games, yet "cafe" fits both; the refusal of an ambiguous name
    // rests on this pair.
    library.Write("games", "5", "CAFE");
    library.Write("CAFE", "1", "TEA");
    library.Write("games", "6", "CAFÉ");
    library.Write("CAFÉ", "1", "TEA");
  }
  // Takes args by value, so adding the library leaves the caller's list alone. Both streams are
  // emptied first, so after a call they hold that call's output and nothing older.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--library", File("lib.ini").string()});
    err.str("");
    out.str("");
    return app::RunWorksheet(app::ParseCommandLine(args), "glyphmaze", store, out, err);
  }
  // Built from folder, which belongs to the base class and so exists before this member and
  // outlives it.
  storage::FileProfileStore store{storage::FileProfileStore::Options{folder.path().toStdString(), {}}};
  std::ostringstream out, err;
};

TEST_F(WorksheetCommand, aClassSetIsItsSheetsThenTheirKeysEachWithACodeOfItsOwn) {
  // The name is given in small letters on purpose: it must still find the game ANIMALS.
  ASSERT_EQ(Run({"--worksheet", "animals", "--output", File("set.pdf").string(), "--copies", "4"}), 0) << err.str();
  ASSERT_EQ(PageCount(File("set.pdf")), 8);
  std::vector<std::string> codes;
  for (int page = 1; page <= 8; ++page) {
    const std::string text = PageText(File("set.pdf"), page);
    codes.push_back(CodeIn(text));
    ASSERT_FALSE(codes.back().empty()) << page;
    // Four copies make eight pages: 1 to 4 are the sheets and 5 to 8 their keys.
    EXPECT_EQ(text.find("Answer key") != std::string::npos, page > 4) << page;
  }
  // A set drops duplicates, so a size of 4 means that no two sheets share a code.
  EXPECT_EQ(std::set<std::string>(codes.begin(), codes.begin() + 4).size(), 4U);
  // Keys follow in the order of their sheets: page 5 carries the code of page 1, page 8 that of
  // page 4.
  EXPECT_EQ(std::vector<std::string>(codes.begin() + 4, codes.end()),
            std::vector<std::string>(codes.begin(), codes.begin() + 4));
}

TEST_F(WorksheetCommand, aCodeMakesItsBoardAndNoAnswersLeavesTheKeysOut) {
  // Made here from the same words and a known seed, so that its code can be handed to the command
  // and its board compared with the printed one.
  const Worksheet sheet = MakeWorksheet({{"ANIMALS", kAnimals}, 31337, false});
  ASSERT_EQ(Run({"--worksheet", "ANIMALS", "--output", File("code.pdf").string(), "--code", sheet.code,
                 "--no-answers"}),
            0)
      << err.str();
  ASSERT_EQ(PageCount(File("code.pdf")), 1);
  EXPECT_EQ(BoardRows(PageText(File("code.pdf"), 1)), RowsOf(sheet));
}

// A French desktop's sheet and key, read back: the pupil's lines, the
// instructions and each place in French; the words, the board and the code
// as they are.
TEST_F(WorksheetCommand, aSheetOnAFrenchDesktopIsInFrench) {
  ASSERT_EQ(app::UseDesktopLanguage(glyphmaze::testing::EnvironmentOf({{"LANG", "fr_FR.UTF-8"}}),
                                    app::CatalogueFolders()),
            "fr");
  const Worksheet sheet = MakeWorksheet({{"ANIMALS", kAnimals}, 31337, false});
  // The status is kept and checked after the catalogue is put back: an ASSERT that failed here
  // would leave the test with French still in use for the tests that follow.
  const int status = Run({"--worksheet", "ANIMALS", "--output", File("fr.pdf").string(), "--code", sheet.code});
  const std::string page = PageText(File("fr.pdf"), 1);
  const std::string key = PageText(File("fr.pdf"), 2);
  // The pages have been read by now, so going back to the default catalogue does not change what
  // is checked below.
  text::UseCatalogue({});
  ASSERT_EQ(status, 0) << err.str();
  // BoardRows looks at letters and digits alone, so it reads a French page as well as an English
  // one.
  EXPECT_EQ(BoardRows(page), RowsOf(sheet));
  EXPECT_THAT(page, ::testing::HasSubstr("Nom"));
  EXPECT_THAT(page, ::testing::Not(::testing::HasSubstr("Name")));
  EXPECT_THAT(page, ::testing::HasSubstr("Trouvez les 6 mots."));
  EXPECT_THAT(key, ::testing::HasSubstr("ANIMALS"));
  EXPECT_THAT(key, ::testing::Not(::testing::HasSubstr("Answer key")));
  EXPECT_THAT(key, ::testing::HasSubstr(sheet.code));
  for (const games::BankWord& word : sheet.bank) {
    EXPECT_THAT(key, ::testing::HasSubstr(word.word + " - ligne ")) << word.word;
  }
  EXPECT_THAT(key, ::testing::Not(::testing::HasSubstr("row ")));
}

// Every line a sheet or key may show, in every shipped language, is written
// whole: none is cut to fit the page (a cut line ends in "…").
TEST_F(WorksheetPdf, everyLanguagesSheetTextsFitThePage) {
  using text::Msg;
  const Msg instructions[] = {Msg::FindWordsAllEight, Msg::FindWordAllEight,       Msg::FindWordsForwards,
                              Msg::FindWordForwards,  Msg::FindWordsAcrossAndDown, Msg::FindWordAcrossAndDown,
                              Msg::FindHiddenWords,   Msg::FindHiddenWord};
  const Msg tiers[] = {Msg::TierAcrossAndDown, Msg::TierForwards, Msg::TierAllEight};
  for (const std::string& language : glyphmaze::testing::ShippedLanguages()) {
    ASSERT_EQ(app::UseDesktopLanguage(glyphmaze::testing::EnvironmentOf({{"LANG", language}}), app::CatalogueFolders()),
              language);
    std::vector<Worksheet> sheets;
    for (std::size_t i = 0; i < std::size(instructions); ++i) {
      // The seed is the loop's index, so each sheet has its own.
      Worksheet sheet = MakeWorksheet({{"ANIMALS", kAnimals}, static_cast<std::uint32_t>(i), false});
      // Written over the made sheet's own text, so that each instruction gets onto a page without
      // the options that would call for it. "16" fills the place of the number of words.
      sheet.instructions = text::Message(instructions[i], {"16"});
      // The three tiers are used in turn over the eight sheets: 0, 1, 2, 0, 1, 2, 0, 1.
      sheet.tier = text::Message(tiers[i % std::size(tiers)]);
      sheets.push_back(sheet);
    }
    const std::string pdf = File(language + ".pdf").string();
    // Kept in a variable so that the catalogue is put back before a failed ASSERT can end the
    // test.
    const bool written = WriteWorksheetsPdf(pdf, sheets, true) == 0;
    text::UseCatalogue({});
    ASSERT_TRUE(written) << language;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      // Read without -layout, which would pad words apart to keep the page's columns and so could
      // break up a sentence that is looked for whole.
      const std::string page =
          RunProgram("pdftotext", {"-f", std::to_string(i + 1), "-l", std::to_string(i + 1), pdf, "-"});
      // The keys start after the last sheet: with eight sheets, the key of the sheet at index 0 is
      // on page 9. This counts on each key taking one page.
      const std::string key = PageText(pdf, static_cast<int>(sheets.size() + i + 1));
      // The PDF's text gives a no-break space back as a space.
      const auto plain = [](std::string line) {
        for (const std::string_view space : {"\u00A0", "\u202F"}) {
          // The search goes on from the same place after a replacement; the plain space put there
          // is no match, so the loop ends. The two characters take two and three bytes in UTF-8,
          // hence space.size().
          for (std::size_t at = line.find(space); at != std::string::npos; at = line.find(space, at)) {
            line.replace(at, space.size(), " ");
          }
        }
        return line;
      };
      // Both sides go through plain, since the catalogue's text may hold no-break spaces that the
      // page's text has lost.
      EXPECT_THAT(plain(page), ::testing::HasSubstr(plain(sheets[i].instructions))) << language;
      EXPECT_THAT(plain(page), ::testing::HasSubstr(plain(sheets[i].tier))) << language;
      // Sheet and key are joined so that one check finds a cut line on either.
      EXPECT_THAT(page + key, ::testing::Not(::testing::HasSubstr("…"))) << language << " page " << i + 1;
    }
  }
}

TEST(WorksheetRequest, carriesTheSheetOptionsTheCopiesAndTheBoardOfTheCode) {
  const games::Game game{"ANIMALS", kAnimals};
  const auto line = app::ParseCommandLine({"--worksheet", "ANIMALS", "--output", "a.pdf", "--copies", "3", "--tiers",
                                           "--bank", "hidden", "--lowercase", "--secret", "2", "--title", "Zoo"});
  ASSERT_EQ(line.error, "");
  // Held by value, since the result of SheetRequestOf is a temporary that ends with this line. If
  // it holds something other than a request, std::get throws and the test fails.
  const auto request = std::get<games::SheetRequest>(app::SheetRequestOf(line, game));
  EXPECT_EQ(request.puzzles, 3);
  // Without --code there is no first board to remake, so the field stays empty.
  EXPECT_FALSE(request.first.has_value());
  EXPECT_EQ(request.options, (games::SheetOptions{.title = "Zoo",
                                                  .bank = games::BankOrder::Hidden,
                                                  .lowercase = true,
                                                  .secret = 2,
                                                  .tiers = true}));
  const Worksheet sheet = MakeWorksheet({game, 31337, false});
  // Given a name because coded refers into it. The option is written as --bank=sorted here and as
  // two arguments above, so both forms are tested.
  const auto ofCode = app::SheetRequestOf(app::ParseCommandLine({"--worksheet", "ANIMALS", "--output", "a.pdf",
                                                                 "--code", sheet.code, "--bank=sorted"}),
                                          game);
  const auto& coded = std::get<games::SheetRequest>(ofCode);
  ASSERT_TRUE(coded.first.has_value());
  // The seed comes back out of the code: 31337 went into MakeWorksheet and must be what the
  // request carries.
  EXPECT_EQ(coded.first->seed, 31337U);
  EXPECT_EQ(coded.options.bank, games::BankOrder::Sorted);
}

TEST_F(WorksheetCommand, aRefusalIsToldWithStatusOneAndWritesNothing) {
  // A well-formed code, but of another game's words, so it must be refused for a different reason
  // than the malformed one.
  const std::string birds = MakeWorksheet({{"BIRDS", {"OWL"}}, 5, false}).code;
  const std::string target = File("out.pdf").string();
  // told is a part of the message, not the whole of it. In the last case the escape character must
  // come out as the visible text \x1B, so that a name cannot send control codes to the terminal.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string told;
  } cases[] = {
      {"no such game", {"--worksheet", "FISH", "--output", target}, "no game FISH is listed in"},
      {"a code of other words",
       {"--worksheet", "ANIMALS", "--output", target, "--code", birds},
       "This puzzle code was made from another list of words."},
      {"a bad code",
       {"--worksheet", "ANIMALS", "--output", target, "--code", "K7P2-MQX9"},
       "This is not a puzzle code."},
      {"an unwritable file",
       {"--worksheet", "ANIMALS", "--output", File("none/out.pdf").string()},
       "could not write " + File("none/out.pdf").string() + ": No such file or directory"},
      // The window refuses such a game too, with the same reason.
      {"no word that fits",
       {"--worksheet", "LONG", "--output", target},
       "The game LONG has no word that can be hidden on the board, so there is no worksheet to make."},
      {"no word at all", {"--worksheet", "EMPTY", "--output", target}, "the game EMPTY has no words"},
      {"a name of two games",
       {"--worksheet", "cafe", "--output", target},
       "cafe names more than one listed game: CAFE, CAFÉ"},
      {"a name with an escape", {"--worksheet", "\x1b[2J", "--output", target}, "no game \\x1B[2J is listed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.args), 1);
    EXPECT_THAT(err.str(), ::testing::StartsWith("glyphmaze: "));
    EXPECT_THAT(err.str(), ::testing::HasSubstr(c.told));
    // The cases share this path and none may create it, so a file written by one case would fail
    // the later ones too.
    EXPECT_FALSE(std::filesystem::exists(target));
    // Refusals go to the error stream alone; nothing may reach the ordinary output.
    EXPECT_EQ(out.str(), "");
  }
}

// The sheets ask the printing system nothing: a server that never answers
// does not hold them up.
TEST_F(WorksheetCommand, aPrintServerThatNeverAnswersDoesNotHoldTheSheetsUp) {
  // Must be listening before Run and stay alive until it returns, so it is a named object at the
  // top of the test.
  const SilentPrintServer server;
  ASSERT_TRUE(server.Listening());
  ASSERT_EQ(Run({"--worksheet", "ANIMALS", "--output", File("set.pdf").string()}), 0) << err.str();
  // One sheet and its key, which is what the command makes without --copies or --no-answers.
  EXPECT_EQ(PageCount(File("set.pdf")), 2);
}

// Neither the command line nor the window writes sheets over the library,
// by whatever path leads to it; the library stays as it was.
TEST_F(WorksheetCommand, noSheetIsWrittenOverTheLibrary) {
  // A second name for the library that ends in .pdf, so comparing the paths as text would not find
  // it out.
  std::filesystem::create_symlink(File("lib.ini"), File("link.pdf"));
  // The folder has to exist, or the path sub/../lib.ini would lead nowhere.
  std::filesystem::create_directory(File("sub"));
  const std::string library = glyphmaze::testing::ReadWholeFile(File("lib.ini").string());
  QtPrinter window;
  // Tells the window's printer which file it must not write; the command line learns it from the
  // --library that Run adds.
  window.keepOff = File("lib.ini").string();
  const std::vector<Worksheet> sheets{MakeWorksheet({{"ANIMALS", kAnimals}, 3, false})};
  for (const std::string& path :
       {File("lib.ini").string(), File("link.pdf").string(), File("sub/../lib.ini").string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Run({"--worksheet", "ANIMALS", "--output", path}), 1);
    // The whole message is compared, and it names the path as it was given, not the file that the
    // path leads to.
    EXPECT_EQ(err.str(), "glyphmaze: could not write " + path + ": it is the library itself\n");
    EXPECT_EQ(window.SaveWorksheets(sheets, true, path), "it is the library itself");
    // Compared after each path and not once at the end, so a failure names the path that did the
    // damage.
    EXPECT_EQ(glyphmaze::testing::ReadWholeFile(File("lib.ini").string()), library);
  }
}

}  // namespace
}  // namespace glyphmaze::platform::testing
