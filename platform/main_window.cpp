#include "platform/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <initializer_list>
#include <map>
#include <string_view>

#include "glyphmaze_version.h"
#include "platform/board_widget.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {

QString Text(text::Msg message, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(text::Message(message, args));
}

// The desktop's own keys for the command where it has some, else the key
// the table gives (a desktop of the Windows scheme, as Qt's offscreen one
// is, has none for Quit).
QList<QKeySequence> Keys(const MenuItem& item) {
  static const std::map<StandardKey, QKeySequence::StandardKey> kStandard{
      {StandardKey::Print, QKeySequence::Print},
      {StandardKey::Save, QKeySequence::Save},
      {StandardKey::Quit, QKeySequence::Quit},
      {StandardKey::HelpContents, QKeySequence::HelpContents},
  };
  const auto standard = kStandard.find(item.standardKey);
  if (standard != kStandard.end()) {
    if (QList<QKeySequence> keys = QKeySequence::keyBindings(standard->second); !keys.isEmpty()) return keys;
  }
  if (*item.keys == '\0') return {};
  return {QKeySequence(QString::fromLatin1(item.keys))};
}

void Mirror(QAction& action, const MenuItemModel& model) {
  action.setEnabled(model.Enabled());
  if (action.isCheckable()) action.setChecked(model.Checked());
  if (!model.ToolTip().empty()) action.setToolTip(QString::fromStdString(model.ToolTip()));
}

}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : FormWindow(form, parent, ListLook::GreenOnBlack),
      form_(form),
      menuBar_(new QMenuBar(this)),
      gameFiles_(new GameFileMenu(form, *this, [this](const std::function<void()>& action) { Run(action); })) {
  ReadOncePerAction(form.Services().library);
  menuBar_->setObjectName("menuBar");
  menuBar_->setAccessibleName(Text(text::Msg::MenuBarName));
  gameFiles_->HintOver(*Widget<QListView>(form_.List2));
  BuildMenuBar();
  SetMenuBar(menuBar_);
  form_.AskWorksheet = [this](const std::string& title, const WorksheetChoice& start) {
    const QString shown = QString::fromStdString(title);
    return askWorksheet ? askWorksheet(shown, start) : WorksheetDialog::Ask(shown, start, this);
  };
  AfterSync();
}

MainWindow::~MainWindow() { form_.AskWorksheet = nullptr; }

// The cast is unchecked: it relies on the form window having made a BoardWidget for Picture1.
BoardWidget& MainWindow::Board() const { return *static_cast<BoardWidget*>(WidgetOf(form_.Picture1)); }

void MainWindow::BuildMenuBar() {
  for (const Menu& table : kMenuBar) {
    QMenu* menu = menuBar_->addMenu(Text(table.caption));
    menu->setObjectName(table.name);
    menu->setAccessibleName(Text(table.accessibleName));
    menu->setToolTipsVisible(table.showsTips);
    for (const MenuEntry& entry : table.entries) {
      if (!entry) {
        menu->addSeparator();
        continue;
      }
      items_.push_back({entry->command, AddItem(*menu, *entry), ~form_.MenuBar.Item(entry->command).Revision()});
    }
  }
}

// The caption is the item's name for a screen reader as well; the keys work
// with the menu closed. A key of one letter alone is the board's: typed in a
// list it still goes to the list's item of that letter.
QAction* MainWindow::AddItem(QMenu& menu, const MenuItem& item) {
  QAction* action = menu.addAction(Text(item.caption));
  action->setObjectName(item.name);
  action->setShortcuts(Keys(item));
  const QKeySequence key = action->shortcut();
  const bool oneLetter = key.count() == 1 && key[0].keyboardModifiers() == Qt::NoModifier &&
                         key[0].key() >= Qt::Key_A && key[0].key() <= Qt::Key_Z;
  action->setShortcutContext(oneLetter ? Qt::WidgetShortcut : Qt::WindowShortcut);
  if (oneLetter) Board().addAction(action);
  action->setCheckable(item.checked != CheckedWhen::NotCheckable);
  connect(action, &QAction::triggered, this, [this, command = item.command] { Choose(command); });
  return action;
}

// The items' state is the form's (Form1::MenuBar), mirrored like a control:
// an action is set again only when its model's revision moved.
void MainWindow::AfterSync() {
  for (ShownItem& item : items_) {
    const MenuItemModel& model = form_.MenuBar.Item(item.command);
    if (item.seen == model.Revision()) continue;
    item.seen = model.Revision();
    Mirror(*item.action, model);
  }
}

// Each command runs as the player's action; the game files' items as the
// game file menu runs them.
void MainWindow::Choose(MenuCommand command) {
  if (gameFiles_->Choose(command)) return;
  Run([this, command] { Perform(command); });
}

void MainWindow::Perform(MenuCommand command) {
  switch (command) {
    case MenuCommand::PlayPuzzleCode: return AskCodeAndPlay();
    case MenuCommand::CopyPuzzleCode: return CopyCode();
    case MenuCommand::PrintWorksheet: return form_.PrintWorksheet();
    case MenuCommand::SaveWorksheet: return form_.SaveWorksheet();
    case MenuCommand::ImportGames:
    case MenuCommand::ExportGame:
    case MenuCommand::AddSampleGames: return;  // the game file menu's
    case MenuCommand::Designer: return form_.Command2.Click();
    case MenuCommand::Print: return form_.Command3.Click();
    case MenuCommand::Statistics: return form_.Command4.Click();
    case MenuCommand::Quit: close(); return;
    case MenuCommand::HowToPlay: return ShowHowToPlay();
    case MenuCommand::About: return ShowAbout();
    case MenuCommand::Hint: return form_.Hint();
    case MenuCommand::Pause: return form_.Pause();
    case MenuCommand::StraightLinesOnly: return form_.ChooseStraightLinesOnly(!form_.StraightLinesOnly());
  }
}

void MainWindow::AskCodeAndPlay() {
  const std::optional<QString> code = askCode ? askCode() : [this]() -> std::optional<QString> {
    bool ok = false;
    const QString text = QInputDialog::getText(this, Text(text::Msg::PlayPuzzleCodeTitle),
                                               Text(text::Msg::PlayPuzzleCodePrompt), QLineEdit::Normal, {}, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
  }();
  if (code) form_.PlayPuzzleCode(code->toStdString());
}

void MainWindow::PlayCode(const QString& code) {
  // Menu actions are wrapped by AddAction; this call comes without that, so it has to go through
  // Run itself for the window to mirror the result.
  Run([this, code] { form_.PlayPuzzleCode(code.toStdString()); });
}

void MainWindow::CopyCode() {
  // Without a code the clipboard keeps what it holds.
  if (const std::string code = form_.PuzzleCode(); !code.empty()) {
    QApplication::clipboard()->setText(QString::fromStdString(code));
  }
}

// Both help windows stay open beside the game, which goes on. How to Play
// opens centred on the game.
void MainWindow::ShowHowToPlay() {
  if (!howToPlay_) {
    // A dialog, so that Escape closes it; not modal, as the game goes on.
    auto* window = new QDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("howToPlayWindow");
    window->setWindowTitle(Text(text::Msg::HowToPlayTitle));
    auto* text = new QTextBrowser(window);
    text->setObjectName("howToPlayText");
    text->setAccessibleName(Text(text::Msg::HowToPlayName));
    text->setMarkdown(Text(text::Msg::HowToPlayText));
    (new QVBoxLayout(window))->addWidget(text);
    window->resize(560, 520);
    howToPlay_ = window;
    howToPlay_->show();
    howToPlay_->move(frameGeometry().center() - howToPlay_->frameGeometry().center() + howToPlay_->pos());
  }
  howToPlay_->show();
  howToPlay_->raise();
  howToPlay_->activateWindow();
}

void MainWindow::ShowAbout() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, Text(text::Msg::AboutTitle),
                              Text(text::Msg::AboutText, {kVersionText}), QMessageBox::Ok, this);
  box->setObjectName("aboutBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace glyphmaze::platform
