#include "platform/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMenu>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "glyphmaze_version.h"
#include "platform/board_widget.h"
#include "platform/how_to_play.h"
#include "platform/worksheet_page.h"

namespace glyphmaze::platform {

namespace {
constexpr const char* kNoGameTip = "Choose a game in the list of available games first.";
constexpr const char* kAboutText =
    "<p><b>%1</b></p><p>A word-search game: find the words hidden on a board of letters, "
    "and print worksheets with their answer keys for a class.</p>"
    "<p>Copyright 2026 Glyphmaze developers. All rights reserved: it may be installed and played; no licence to "
    "copy, change or pass on its files is granted beyond that.</p>";
}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : FormWindow(form, parent, ListLook::GreenOnBlack),
      form_(form),
      menuBar_(new QMenuBar(this)),
      gameFiles_(new GameFileMenu(form, *this, [this](const std::function<void()>& action) { Run(action); })) {
  ReadOncePerAction(form.Services().library);
  menuBar_->setObjectName("menuBar");
  menuBar_->setAccessibleName("Menu bar");
  gameFiles_->HintOver(*Widget<QListView>(form_.List2));
  BuildGameMenu();
  BuildHelpMenu();
  SetMenuBar(menuBar_);
  AfterSync();
}

BoardWidget& MainWindow::Board() const { return *static_cast<BoardWidget*>(WidgetOf(form_.Picture1)); }

// The text is the item's name for a screen reader as well; the shortcut
// works with the menu closed.
QAction* MainWindow::AddAction(QMenu& menu, const QString& text, const char* name, const QKeySequence& keys,
                               std::function<void()> run) {
  QAction* action = menu.addAction(text);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this, [this, run = std::move(run)] { Run(run); });
  return action;
}

void MainWindow::BuildGameMenu() {
  QMenu* game = menuBar_->addMenu("&Game");
  game->setObjectName("gameMenu");
  game->setAccessibleName("Game");
  game->setToolTipsVisible(true);
  AddAction(*game, "Play Puzzle &Code...", "playPuzzleCode", {}, [this] {
    const std::optional<QString> code = askCode ? askCode() : [this]() -> std::optional<QString> {
      bool ok = false;
      const QString text = QInputDialog::getText(this, "Play Puzzle Code",
                                                 "Puzzle code (such as K7P2-MQX9-4DW3):", QLineEdit::Normal, {}, &ok);
      return ok ? std::optional<QString>(text) : std::nullopt;
    }();
    if (code) form_.PlayPuzzleCode(code->toStdString());
  });
  copyCode_ = AddAction(*game, "Cop&y Puzzle Code", "copyPuzzleCode", {}, [this] { CopyCode(); });
  game->addSeparator();
  printWorksheet_ = AddAction(*game, "Print &Worksheet...", "printWorksheet", QKeySequence("Ctrl+Shift+P"),
                              [this] { PrintWorksheet(); });
  saveWorksheet_ = AddAction(*game, "&Save Worksheet as PDF...", "saveWorksheet", QKeySequence("Ctrl+S"),
                             [this] { SaveWorksheet(); });
  game->addSeparator();
  gameFiles_->AddTo(*game);
  game->addSeparator();
  AddAction(*game, "&Designer", "designer", {}, [this] { form_.Command2.Click(); });
  AddAction(*game, "&Print", "print", QKeySequence("Ctrl+P"), [this] { form_.Command3.Click(); });
  AddAction(*game, "S&tatistics", "statistics", {}, [this] { form_.Command4.Click(); });
  game->addSeparator();
  AddAction(*game, "&Quit", "quit", QKeySequence("Ctrl+Q"), [this] { close(); });
}

void MainWindow::BuildHelpMenu() {
  QMenu* help = menuBar_->addMenu("&Help");
  help->setObjectName("helpMenu");
  help->setAccessibleName("Help");
  AddAction(*help, "&How to Play", "howToPlay", QKeySequence("F1"), [this] { ShowHowToPlay(); });
  AddAction(*help, "&About Glyphmaze", "about", {}, [this] { ShowAbout(); });
}

// The items follow the game: a code once a board has one, a worksheet once
// there is a game to make it of. They are set again only when that changes,
// since a Sync follows every tick of the timers.
void MainWindow::AfterSync() {
  if (copyCode_ == nullptr) return;
  const std::pair<bool, bool> items{!form_.PuzzleCode().empty(), form_.CanMakeWorksheet()};
  if (items == itemsShown_) return;
  itemsShown_ = items;
  copyCode_->setEnabled(items.first);
  const bool worksheet = items.second;
  for (QAction* action : {printWorksheet_, saveWorksheet_}) {
    action->setEnabled(worksheet);
    action->setToolTip(worksheet ? action->text().remove('&').remove("...") : kNoGameTip);
  }
}

void MainWindow::PlayCode(const QString& code) {
  Run([this, code] { form_.PlayPuzzleCode(code.toStdString()); });
}

void MainWindow::CopyCode() {
  if (const std::string code = form_.PuzzleCode(); !code.empty()) {
    QApplication::clipboard()->setText(QString::fromStdString(code));
  }
}

std::optional<WorksheetChoice> MainWindow::AskWorksheet(const QString& title) {
  const WorksheetChoice start{form_.AnswerKeyChosen(), 1};
  const auto choice = askWorksheet ? askWorksheet(title, start) : WorksheetDialog::Ask(title, start, this);
  if (choice) form_.ChooseAnswerKey(choice->withKey);
  return choice;
}

// The sheets of the player's choice, or nothing when there are none: the
// player is told why.
std::vector<games::Worksheet> MainWindow::Sheets(const WorksheetChoice& choice) {
  auto sheets = form_.Worksheets(choice.puzzles);
  if (const auto* why = std::get_if<std::string>(&sheets)) {
    form_.Services().messages.Show(*why, MsgButtons::Ok, MsgIcon::Information);
    return {};
  }
  return std::get<std::vector<games::Worksheet>>(std::move(sheets));
}

void MainWindow::PrintWorksheet() {
  if (!form_.CanMakeWorksheet()) return;
  const auto choice = AskWorksheet("Print Worksheet");
  if (!choice) return;
  const std::vector<games::Worksheet> sheets = Sheets(*choice);
  if (sheets.empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(WorksheetPaper());
  const bool ready = askPrinter ? askPrinter(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
  if (!ready) return;
  if (!PrintWorksheets(printer, sheets, choice->withKey)) {
    form_.Services().messages.Show("The worksheet could not be printed.", MsgButtons::Ok, MsgIcon::Stop);
  }
}

void MainWindow::SaveWorksheet() {
  if (!form_.CanMakeWorksheet()) return;
  const auto choice = AskWorksheet("Save Worksheet as PDF");
  if (!choice) return;
  const std::vector<games::Worksheet> sheets = Sheets(*choice);
  if (sheets.empty()) return;
  const auto path = form_.Services().printer.ChoosePdfFile(games::WorksheetFileName(sheets.front()));
  if (!path || WriteWorksheetPdf(*path, sheets, choice->withKey)) return;
  form_.Services().messages.Show("The PDF file " + *path + " could not be written.", MsgButtons::Ok, MsgIcon::Stop);
}

// Both help windows stay open beside the game, which goes on.
void MainWindow::ShowHowToPlay() {
  if (!howToPlay_) {
    auto* window = new QWidget(this, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("howToPlayWindow");
    window->setWindowTitle("How to Play Glyphmaze");
    auto* text = new QTextBrowser(window);
    text->setObjectName("howToPlayText");
    text->setAccessibleName("How to Play");
    text->setMarkdown(kHowToPlayMarkdown);
    (new QVBoxLayout(window))->addWidget(text);
    window->resize(560, 520);
    howToPlay_ = window;
  }
  howToPlay_->show();
  howToPlay_->raise();
  howToPlay_->activateWindow();
}

void MainWindow::ShowAbout() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, "About Glyphmaze", QString(kAboutText).arg(kVersionText),
                              QMessageBox::Ok, this);
  box->setObjectName("aboutBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace glyphmaze::platform
