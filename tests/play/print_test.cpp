/*
 * Prints through Command3 and compares the pages that reach the fake printer. A page carries the
 * board's picture without rings, the heading "Word List" and the words still in List1, and
 * printing leaves the main window as it was. When the printer reports anything but success, a
 * question box offers a PDF, and a yes leads on to the file dialog and the save. The recorder set
 * up in Print sees printed and saved pages alike, so the two can be compared.
 */
#include <string>
#include <vector>

#include "play/form3.h"
#include "play_fixture.h"

namespace glyphmaze::testing {
namespace {

// What a printed page held at the moment it was printed.
struct PageSeen {
  // Copies, not references, so a later change to the board or the list cannot alter a page already
  // recorded.
  GridPicture picture;
  std::vector<Ring> rings;
  PagePlace pictureAt;
  std::vector<std::string> words;
  // Compares every member, so two pages are equal only if picture, rings, place and words all
  // agree.
  bool operator==(const PageSeen&) const = default;
};

// Collects the pages in the order they were made, reduced to the parts that depend on the game.
class Print : public PlayTest {
 protected:
  void SetUp() override {
    fakes.printer.onPage = [this](const PrintedPage& page) {
      // A failed ASSERT returns from the callback, so [0] below is reached only when there is
      // exactly one board and one list.
      ASSERT_EQ(page.boards.size(), 1u);
      ASSERT_EQ(page.lists.size(), 1u);
      const PrintedPage::Board& board = page.boards[0];
      pages.push_back({board.picture, board.rings, board.place, page.lists[0].lines});
    };
    Start();
  }
  std::vector<PageSeen> pages;
};

TEST_F(Print, thePageIsLaidOutAsThePrintLayoutAndStaysForTheNextPrint) {
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  form.Command3_Click();
  ASSERT_EQ(fakes.printer.printed.size(), 1u);
  const PrintedPage page = fakes.printer.printed[0];
  EXPECT_EQ(page.width, 10380);
  EXPECT_EQ(page.height, 7980);
  ASSERT_EQ(page.boards.size(), 1u);
  // Left, top, width and height. The board ends at 120 + 7500 = 7620, short of the word list at
  // 7800 and of the page's height of 7980.
  EXPECT_EQ(page.boards[0].place, (PagePlace{120, 120, 7500, 7500}));
  ASSERT_EQ(page.texts.size(), 1u);
  EXPECT_EQ(page.texts[0].text, "Word List");
  EXPECT_TRUE(page.texts[0].bold);
  EXPECT_EQ(page.texts[0].place, (PagePlace{7800, 120, 1815, 255}));
  ASSERT_EQ(page.lists.size(), 1u);
  EXPECT_EQ(page.lists[0].place, (PagePlace{7800, 480, 1815, 4155}));
  // In the main window's order, which is not the sorted one of a list of its own.
  EXPECT_EQ(page.lists[0].lines, form.List1.Items());
  // The board ends left of the word list and above the page's bottom.
  const PagePlace& board = page.boards[0].place;
  EXPECT_LT(board.left + board.width, page.lists[0].place.left);
  EXPECT_LT(board.top + board.height, page.height);
  form.Command3_Click();
  ASSERT_EQ(fakes.printer.printed.size(), 2u);
  // The whole page is compared, so a board, heading or list left over from the first print and
  // added again would show here.
  EXPECT_EQ(fakes.printer.printed[1], page);
}

// The words go in as HORSE, DOG, CAT, ANT, but List1 gives them in alphabetical order, and CAT is
// gone once found. The page must follow that order and drop the rings, both those of CAT and the
// one around the D.
TEST_F(Print, copiesTheLastSnapshotWithoutRingsAndTheWordsLeftInOrder) {
  StartGame(kAnimalsBoard, {"HORSE", "DOG", "CAT", "ANT"});
  PressCat();    // found: its rings stay on the board
  Press(2, 14);  // a D: a selection under way
  ASSERT_FALSE(form.Picture1.Rings().empty());
  const auto ringsBefore = form.Picture1.Rings();
  const auto wordsBefore = form.List1.Items();
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].picture, form.Picture1.Picture());
  EXPECT_EQ(RowsOf(form.Grid1)[0], "CATSQQQQQQQQQQQ");
  EXPECT_TRUE(pages[0].rings.empty());
  EXPECT_EQ(pages[0].words, (std::vector<std::string>{"ANT", "DOG", "HORSE"}));
  // Form1 is left as it was.
  EXPECT_EQ(form.Picture1.Rings(), ringsBefore);
  EXPECT_EQ(form.List1.Items(), wordsBefore);
  EXPECT_EQ(form.Selection, "D");
  EXPECT_TRUE(fakes.messages.shown.empty());  // a print that worked says nothing
}

TEST_F(Print, eachEntryIsCopiedOnceEvenWhenAWordComesTwice) {
  StartGame(kAnimalsBoard, {"DOG", "CAT", "DOG"});
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 1u);
  // A copy that skipped words it already held would lose the second DOG, and one that ran twice
  // would give six entries.
  EXPECT_EQ(pages[0].words, (std::vector<std::string>{"CAT", "DOG", "DOG"}));
}

TEST_F(Print, printingAgainWithNothingChangedGivesTheSamePage) {
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  form.Command3_Click();
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], pages[0]);
  EXPECT_EQ(pages[1].words.size(), 2u);
}

TEST_F(Print, aLaterPrintShowsWhatChangedSince) {
  StartGame(kAnimalsBoard, {"CAT", "DOG"});
  form.Command3_Click();
  PressCat();
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].words, (std::vector<std::string>{"DOG"}));
  // After the win: the finished board and no words.
  form.List1.Clear();
  // The tick turns the emptied list into a win, after which the board can still be printed.
  form.Timer1_Timer();
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2].picture, pages[0].picture);
  EXPECT_TRUE(pages[2].words.empty());
}

// With no game started the letters come from one tick of Timer2, so the picture is not blank while
// the word list is.
TEST_F(Print, beforeAnyGameThePageHoldsTheIdleAnimationsLastLetters) {
  form.Timer2_Timer();
  form.Command3_Click();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].picture, form.Picture1.Picture());
  EXPECT_NE(pages[0].picture.At(0, 0).letter, '\0');
  EXPECT_TRUE(pages[0].words.empty());
}

TEST_F(Print, thePrintButtonPrints) {
  // Goes through the button itself, where the other tests call its handler directly.
  form.Command3.Click();
  EXPECT_EQ(fakes.printer.printed.size(), 1u);
}

// When the page could not be printed: the player is told and may save it.
class NotPrinted : public Print {
 protected:
  void SetUp() override {
    // Needed first: it installs the page recorder and starts the form. A test may still change the
    // printer's result after this.
    Print::SetUp();
    fakes.printer.result = PrintResult::NoPrinter;
    StartGame(kAnimalsBoard, {"CAT", "DOG"}, "ANIMALS");
  }
};

// The wording depends on the result. When the puzzle may still come out of the printer, the box
// offers the PDF "too" instead of "instead", as the player could end up with both.
TEST_F(NotPrinted, theBoxSaysWhyAndOffersAPdf) {
  const struct {
    PrintResult result;
    const char* text;
  } cases[] = {
      {PrintResult::NoPrinter,
       "There is no printer to print the puzzle on. Do you want to save it as a PDF file instead?"},
      {PrintResult::Failed, "The puzzle could not be printed. Do you want to save it as a PDF file instead?"},
      {PrintResult::MayStillPrint,
       "The printer did not answer in time, and the puzzle may still be printed. Do you want to save it as a PDF "
       "file too?"},
  };
  for (const auto& c : cases) {
    fakes.printer.result = c.result;
    // Cleared for each case, so that exactly one box per failed print can be checked.
    fakes.messages.shown.clear();
    fakes.messages.answers = {MsgAnswer::No};
    form.Command3_Click();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, c.text);
    EXPECT_EQ(fakes.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(fakes.messages.shown[0].icon, MsgIcon::Question);
  }
  EXPECT_TRUE(fakes.printer.offered.empty());  // No: no file dialog
  EXPECT_TRUE(fakes.printer.saved.empty());
}

TEST_F(NotPrinted, yesSavesTheSamePageWhereThePlayerChose) {
  fakes.printer.chosenPath = "puzzles/animals.pdf";
  form.Command3_Click();
  EXPECT_EQ(fakes.printer.offered, (std::vector<std::string>{"glyphmaze-animals.pdf"}));
  ASSERT_EQ(fakes.printer.saved.size(), 1u);
  EXPECT_EQ(fakes.printer.saved[0].path, "puzzles/animals.pdf");
  // The saved page must be the one that failed to print, not a new one laid out differently.
  EXPECT_EQ(fakes.printer.saved[0].page, fakes.printer.printed[0]);
  // One recorded for the attempt to print and one for the save.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], pages[0]);
  EXPECT_EQ(fakes.messages.shown.size(), 1u);  // the offer only
}

TEST_F(NotPrinted, aCancelledSaveWritesNothing) {
  // No path stands for a closed file dialog. The name was offered, but nothing is saved and no
  // second box appears.
  fakes.printer.chosenPath.reset();
  form.Command3_Click();
  EXPECT_EQ(fakes.printer.offered.size(), 1u);
  EXPECT_TRUE(fakes.printer.saved.empty());
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(NotPrinted, aSaveThatFailsIsReported) {
  fakes.printer.chosenPath = "gone/animals.pdf";
  fakes.printer.saveWorks = false;
  form.Command3_Click();
  // First the offer, then the failure, which names the path and the reason and has only an OK
  // button.
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[1].text,
            "The PDF file gone/animals.pdf could not be written: No space left on device.");
  EXPECT_EQ(fakes.messages.shown[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(fakes.messages.shown[1].icon, MsgIcon::Stop);
}

// The title is put in lower case, each run of other characters becomes one hyphen, and none is
// kept at either end: "../../ETC/PASSWD" gives etc-passwd, so a title cannot bring a folder into
// the name. ẞ becomes ss, while Ω, which has no Latin form here, is dropped. If nothing remains,
// the name is glyphmaze.pdf without a hyphen.
TEST_F(NotPrinted, theOfferedNameComesFromTheGameOnTheBoard) {
  const struct {
    const char* title;
    bool idle;
    const char* name;
  } cases[] = {
      {"ANIMALS", false, "glyphmaze-animals.pdf"},
      {"MY GAME 2", false, "glyphmaze-my-game-2.pdf"},
      {"../../ETC/PASSWD", false, "glyphmaze-etc-passwd.pdf"},
      {"  FRUIT & NUTS!  ", false, "glyphmaze-fruit-nuts.pdf"},
      {"\xC3\x89T\xC3\x89", false, "glyphmaze-ete.pdf"},
      {"STRAẞE ΩMEGA", false, "glyphmaze-strasse-mega.pdf"},
      {"???", false, "glyphmaze.pdf"},
      {"", false, "glyphmaze.pdf"},
      {"ANIMALS", true, "glyphmaze.pdf"},  // the idle animation's letters
  };
  for (const auto& c : cases) {
    form.PlayingTitle = c.title;
    // A running animation means that no game's board is on show, so the title still set in
    // PlayingTitle must be ignored.
    form.Timer2.SetEnabled(c.idle);
    fakes.printer.offered.clear();
    form.Command3_Click();
    EXPECT_EQ(fakes.printer.offered, (std::vector<std::string>{c.name})) << c.title;
  }
}

}  // namespace
}  // namespace glyphmaze::testing
