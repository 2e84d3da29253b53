#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controls/controls.h"
#include "controls/form.h"
#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "play/form3.h"
#include "games/game.h"
#include "games/worksheet.h"
#include "play/menu.h"
#include "seams/services.h"
#include "storage/library.h"
#include "text/messages.h"

namespace glyphmaze {

// The main window: its controls as models, the game state and the handlers
// that the controls' events run.
class Form1 : public Form, public engine::GameState {
 public:
  // seed fixes the random generator's start; with a clock that repeats its
  // readings, games replay.
  explicit Form1(glyphmaze::Services services, std::uint64_t seed = 0x9e3779b97f4a7c15ULL);

  static constexpr int kClientWidth = 11880;  // twips
  static constexpr int kClientHeight = 8475;

  Label Label2{text::Message(text::Msg::GamesListCaption)};
  ListBox List2{false};  // the games list
  Label Label3{text::Message(text::Msg::WordListCaption)};
  ListBox List1{true};  // the words of the current game not yet found
  CheckBox Check1{text::Message(text::Msg::PracticeModeCaption)};
  CheckBox Check2{text::Message(text::Msg::ShowWordListCaption)};
  Label Label1;  // the clock text
  CommandButton Command2{text::Message(text::Msg::DesignerButton)};
  CommandButton Command3{text::Message(text::Msg::PrintButton)};
  CommandButton Command4{text::Message(text::Msg::StatisticsButton)};
  CommandButton Command5{text::Message(text::Msg::ClearStatisticsButton)};
  CommandButton Command1{text::Message(text::Msg::NewGameButton)};
  PictureBox Picture1;  // the board picture the player clicks
  engine::Board Grid1;  // the board's letters; never shown
  Timer Timer1{100};    // the game clock
  Timer Timer2{100};    // the idle animation
  Timer Timer3{2000};   // ends a hint

  void Form_Load();
  void Check1_Click();
  void Check2_Click();
  void Command1_Click();  // New Game
  void List2_Click();
  void Picture1_MouseDown(int button, int shift, float x, float y);
  // Adds the letter of cell (row, column) to the selection, as a press in
  // it does; the keyboard's way to select.
  void SelectCell(int row, int column);
  // A drag on from a press: the line from the pressed cell is ringed as the
  // pointer moves, and its cells after the first are selected on release.
  void Picture1_MouseMove(int button, int shift, float x, float y);
  void Picture1_MouseUp(int button, int shift, float x, float y);
  // Backspace or Escape drops the selection; the reading keys tell the
  // screen reader of the board around the cell (row, column).
  void Picture1_KeyDown(int keyCode, int shift, int row, int column);
  // The selection under way is given up: its rings painted white, as after
  // a mismatch, but without its box.
  void DropSelection();
  void Timer3_Timer();
  // Game > Hint: rings the first letter of a word left for a while.
  void Hint();
  // Game > Pause: stops the clock and hides the letters; again, goes on.
  // The time paused does not count.
  void Pause();
  bool Paused() const { return pausedAt_.has_value(); }
  // Settings > Words in straight lines only: a selection then counts only
  // while its cells follow one another along one line; off at first.
  bool StraightLinesOnly() const;
  void ChooseStraightLinesOnly(bool on);
  // Moves with every choice the menu bar shows as checked.
  unsigned Choices() const { return choices_; }
  // The time taken by the game on the clock, in days; 0 while none runs.
  double TimeTaken() const;
  void Timer1_Timer();
  void Timer2_Timer();
  void Command2_Click();  // Designer
  void Command3_Click();  // Print
  void Command4_Click();  // Statistics
  void Command5_Click();  // Clear Statistics

  // Game > Play Puzzle Code: plays the board of code, of the listed game whose
  // words it was made from, as a new game of that game would start. False
  // when it was refused (told in a message box) or the player kept the game.
  bool PlayPuzzleCode(const std::string& code);
  // The code of the board on show; empty before the first game.
  std::string PuzzleCode() const;
  // Whether a worksheet can be made: of the board on show once a game has
  // started, else of the game chosen in the games list.
  bool CanMakeWorksheet() const;
  // count worksheets: the board on show first if there is one, the others
  // new boards of its game, each with a code of its own; or why there are
  // none, as the player is told it. None when no sheet can be made.
  std::variant<std::vector<games::Worksheet>, std::string> Worksheets(int count,
                                                                      const games::SheetOptions& options = {});
  // Whether worksheets come with their answer keys: the player's last
  // choice, kept in the settings; yes at first.
  bool AnswerKeyChosen() const;
  void ChooseAnswerKey(bool withKey);
  // The sheets' bank, small letters, tiers and secret words as last chosen,
  // kept in the settings; a title and instructions are for one set alone.
  games::SheetOptions SheetOptionsChosen() const;
  void ChooseSheetOptions(const games::SheetOptions& options);
  // Game > Print Worksheet... and Save Worksheet as PDF...: the player's
  // choices, then the sheets of them on the printer the print dialog sets
  // up, or in the PDF file the player names.
  void PrintWorksheet();
  void SaveWorksheet();
  // Asks the worksheet's choices in a dialog titled title, starting from
  // start; no value: the player cancelled. Set by whoever can ask; unset,
  // start is taken as the answer.
  std::function<std::optional<games::WorksheetChoice>(const std::string& title, games::WorksheetChoice start)>
      AskWorksheet;

  // Makes the board's current letters visible: the picture takes a fresh
  // snapshot of the grid, which replaces every ring drawn over it.
  void ShowBoard();

  // Games were added to the library from outside the window (an import):
  // the games list is read anew, as after the designer closes.
  void GamesAdded();

  // Shows the designer modally; set by whoever can open it. Unset, the
  // Designer button only re-reads the games list.
  std::function<void()> ShowDesigner;

  // The board of the latest game, from which it can be made again.
  std::optional<games::BoardSource> Playing;

  // The player's own blocked words (games::OwnBlockedPath), read at each New
  // Game; none when empty.
  std::string OwnBlockedFile;

  // The state of the menu bar's items, as their rules give it.
  MenuBarModel MenuBar{*this};

  engine::Random& Rng() { return random_; }
  glyphmaze::Services& Services() { return services_; }

 private:
  // A game is in progress while words are left and it is not won.
  bool GameInProgress() const { return List1.ListCount() > 0 && GameWon == 0; }
  // Asks the resign question while a game is in progress; whether to go on.
  bool ResignAccepted();
  // Starts a new game on the board of source: the rest of New Game.
  void PlayBoard(const games::BoardSource& source);
  // The window's title names the game and its code.
  void ShowCode();
  void PlaceControls();
  void ConnectEvents();
  void AfterDesignerClosed();
  // Empties the games list and lists the library's games; no selection after.
  void FillGamesList(storage::GamesListEnd end);
  void OfferPdf(const PrintedPage& page, PrintResult result);
  // The worksheets of the player's choices asked under title, and the
  // choices; nothing when the player cancelled or no sheet can be made
  // (told in a message box).
  struct ChosenSheets {
    std::vector<games::Worksheet> sheets;
    games::WorksheetChoice choice;
  };
  std::optional<ChosenSheets> AskSheets(text::Msg title);

  // A cell of the board.
  struct Cell {
    int row;
    int column;
    bool operator==(const Cell&) const = default;
  };
  // The ring drawn round cell, in colour.
  static Ring CellRing(Cell cell, int colour);
  // Rings cell with the selection's colour and adds its letter; false when
  // the cell cannot be taken.
  bool AddCell(Cell cell);
  // Judges the selection as it stands: a word found, a mismatch, or neither.
  void JudgeSelection();
  void WordFound(int entry);
  // The cells of the selection, from its rings.
  std::vector<Cell> SelectedCells() const;
  // The line a drag from dragFrom_ to (x, y) twips covers, its first cell first.
  std::vector<Cell> DragLine(float x, float y) const;
  std::string Reading(int keyCode, int shift, Cell at) const;

  glyphmaze::Services services_;
  engine::Random random_;
  std::optional<Cell> dragFrom_;    // while a drag from a press goes on
  std::optional<double> pausedAt_;  // the clock's reading as the pause began
  unsigned choices_ = 0;
  std::unique_ptr<Form3> form3_;  // the print layout, made by the first print
};

}  // namespace glyphmaze
