// The printed page through the printing code, read back from the PDF it
// makes: the board and the word list as text, at their natural size.
#include <cstdio>
#include <sstream>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "print_fixture.h"
#include "play/form1.h"
#include "play/form3.h"
#include "window_fixture.h"

namespace glyphmaze::platform::testing {
namespace {

using glyphmaze::testing::BoardRows;
using glyphmaze::testing::RowsOf;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// C A T S along row 0, D O G down column 14, H O R S E along row 9.
constexpr BoardRows kBoard{
    "CATSMNBVCXZLKJH", "QWERTYUIOPASDFG", "ZXCVBNMLKJHGFDD", "POIUYTREWQASDFO", "MNBVCXZLKJHGFDG",
    "QAZWSXEDCRFVTGB", "YHNUJMIKOLPQAZW", "SXEDCRFVTGBYHNU", "JMIKOLPMNBVCXZL", "HORSEKJHGFDSAQW",
    "ERTYUIOPLKJHGFD", "SAZXCVBNMQWERTY", "UIOPASDFGHJKLZX", "CVBNMQWERTYUIOP", "LKJHGFDSAZXCVBN",
};

bool PopplerMissing() { return !HasProgram("pdftotext") || !HasProgram("pdftoppm") || !HasProgram("pdfimages"); }

class PrintedPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    if (PopplerMissing()) GTEST_FAIL() << "poppler-utils is not installed (pdftotext, pdftoppm, pdfimages)";
    form.Form_Load();
  }
  void StartGame(std::initializer_list<const char*> words) {
    form.Timer2.SetEnabled(false);
    form.Grid1.Clear();
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        form.Grid1.Write(r, c, kBoard[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        form.Grid1.Format(r, c);
      }
    }
    form.List1.Clear();
    for (const char* word : words) form.List1.AddItem(word);
    form.WordCount = static_cast<std::int16_t>(words.size());
    form.ShowBoard();
    form.Timer1.SetEnabled(true);
    form.StartTime = fakes.clock.Now();
    form.PlayingTitle = "ANIMALS";
  }
  void Press(int row, int col) {
    form.Picture1_MouseDown(1, 0, static_cast<float>(500 * col + 250), static_cast<float>(500 * row + 250));
  }
  // Prints and reads back the page printed.
  PdfReading PrintAndRead() {
    form.Command3.Click();
    EXPECT_TRUE(fakes.messages.shown.empty());
    return ReadPdf(pdf.Page(pdf.Pages() - 1));
  }
  std::vector<std::string> BoardShown() const {
    const auto rows = RowsOf(form.Grid1);
    return {rows.begin(), rows.end()};
  }

  QTemporaryDir folder;
  PdfPrinter pdf{folder.path().toStdString()};
  glyphmaze::testing::FakeServices fakes;
  Form1 form{Services{fakes.messages, fakes.clock, fakes.pointer, fakes.beeper, fakes.library, pdf}};
};

TEST_F(PrintedPage, holdsTheLabelTheWordsInListOrderAndTheBoardsRowsAsText) {
  StartGame({"HORSE", "DOG", "CAT"});
  const PdfReading page = PrintAndRead();
  EXPECT_EQ(page.label, "Word List") << page.text;
  EXPECT_THAT(page.words, ElementsAre("CAT", "DOG", "HORSE")) << page.text;
  EXPECT_THAT(page.boardRows, ElementsAreArray(BoardShown())) << page.text;
  EXPECT_EQ(PdfImageCount(pdf.Page(0)), 0);  // drawn, not a picture of the screen
}

TEST_F(PrintedPage, foundWordsAreMissingAndTheRingsAreNotPrinted) {
  StartGame({"HORSE", "DOG", "CAT"});
  PrintAndRead();
  const QImage before = PdfImage(pdf.Page(0));
  for (int col = 0; col < 3; ++col) Press(0, col);  // CAT
  Press(9, 0);                                      // H, a selection under way
  ASSERT_EQ(form.Picture1.Rings().size(), 4u);
  const PdfReading page = PrintAndRead();
  EXPECT_THAT(page.words, ElementsAre("DOG", "HORSE")) << page.text;
  EXPECT_THAT(page.boardRows, ElementsAreArray(BoardShown()));
  // The board looks as it did before any ring; only the list, right of the
  // board, changed. The left third of the paper holds nothing but board.
  const QImage after = PdfImage(pdf.Page(1));
  ASSERT_EQ(after.size(), before.size());
  const int third = after.width() / 3;
  EXPECT_EQ(after.copy(0, 0, third, after.height()), before.copy(0, 0, third, before.height()));
  EXPECT_NE(after, before);
}

TEST_F(PrintedPage, twoPrintsWithNothingChangedGiveTheSamePage) {
  StartGame({"HORSE", "DOG", "CAT"});
  const PdfReading first = PrintAndRead();
  const PdfReading second = PrintAndRead();
  EXPECT_EQ(second.text, first.text);
  EXPECT_EQ(second.words.size(), 3u);
  EXPECT_EQ(PdfImage(pdf.Page(1)), PdfImage(pdf.Page(0)));
}

TEST_F(PrintedPage, beforeAnyGameTheIdleAnimationsLettersArePrintedWithNoWords) {
  form.Timer2.Tick();
  const PdfReading page = PrintAndRead();
  EXPECT_EQ(page.label, "Word List");
  EXPECT_TRUE(page.words.empty()) << page.text;
  EXPECT_THAT(page.boardRows, ElementsAreArray(BoardShown())) << page.text;
}

// 1440 twips to the inch, 20 to the point: the centres of the first and last
// letters of a row lie 14 cells (7000 twips, 350 points) apart.
TEST_F(PrintedPage, isPrintedAtItsNaturalSize) {
  StartGame({"CAT"});
  PrintAndRead();
  const std::string boxes = RunProgram("pdftotext", {"-bbox", pdf.Page(0).string(), "-"});
  std::vector<double> centres;
  double labelLeft = -1;
  std::istringstream in(boxes);
  for (std::string line; std::getline(in, line);) {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    char word[64] = {};
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%63[^<]", &xMin, &yMin,
                    &xMax, &yMax, word) != 5) {
      continue;
    }
    if (std::string(word) == "Word") labelLeft = xMin;
    if (centres.size() < kBoardSize) centres.push_back((xMin + xMax) / 2);
  }
  ASSERT_EQ(centres.size(), static_cast<std::size_t>(kBoardSize)) << boxes;
  EXPECT_NEAR(centres.back() - centres.front(), 350.0, 0.5);
  // The label starts at 7800 twips, the first letter's centre lies at 370.
  EXPECT_NEAR(labelLeft - centres.front(), (7800 - 370) / 20.0, 1.5);
}

TEST_F(PrintedPage, aPdfThatCannotBeWrittenIsNotReportedAsSaved) {
  const glyphmaze::PrintedPage page = PageOf(Form3());
  EXPECT_EQ(QtPrinter().SavePdf(page, folder.filePath("no-such-folder/page.pdf").toStdString()),
            "No such file or directory");
  EXPECT_EQ(QtPrinter().SavePdf(page, folder.filePath("page.pdf").toStdString()), std::nullopt);
}

// With no printer at all, the real window's Print offers a PDF, and the page
// saved is the page that would have been printed.
class NoPrinter : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    if (PopplerMissing()) GTEST_FAIL() << "poppler-utils is not installed";
    PrepareGames({"ANIMALS:CAT,HORSE,DOG"});
    qt.askPath = [this](const QString& suggested) {
      offered.push_back(suggested);
      return answer;
    };
    printer = &qt;
    Start();
  }
  QTemporaryDir folder;
  QtPrinter qt;
  std::vector<QString> offered;
  QString answer;
};

TEST_F(NoPrinter, printOffersAPdfAndSavesTheSamePage) {
  ClickGame("ANIMALS");
  ClickWord("DOG");
  answer = folder.filePath("puzzle.pdf");
  QTest::mouseClick(Widget<QPushButton>(form->Command3), Qt::LeftButton);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text,
            "There is no printer to print the puzzle on. Do you want to save it as a PDF file instead?");
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_TRUE(offered[0].endsWith("/glyphmaze-animals.pdf")) << offered[0].toStdString();
  const PdfReading saved = ReadPdf(answer.toStdString());
  EXPECT_THAT(saved.words, ElementsAre("CAT", "HORSE")) << saved.text;
  const auto rows = RowsOf(form->Grid1);
  EXPECT_THAT(saved.boardRows, ElementsAreArray(rows.begin(), rows.end())) << saved.text;

  // Offered again; this time the player declines and no dialog opens.
  fakes.messages.shown.clear();
  fakes.messages.answers = {MsgAnswer::No};
  QTest::mouseClick(Widget<QPushButton>(form->Command3), Qt::LeftButton);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(offered.size(), 1u);
}

TEST_F(NoPrinter, aCancelledSaveWritesNothing) {
  ClickGame("ANIMALS");
  answer.clear();
  QTest::mouseClick(Widget<QPushButton>(form->Command3), Qt::LeftButton);
  EXPECT_EQ(offered.size(), 1u);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace glyphmaze::platform::testing
