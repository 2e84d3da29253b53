#include "platform/import_dialogs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>

#include "play/form1.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {
constexpr const char* kHintStyle = "QLabel { color: rgb(0, 255, 0); background: transparent; padding: 4px; }";
QString Text(text::Msg message) { return QString::fromStdString(text::Message(message)); }
}  // namespace

GameFileMenu::GameFileMenu(Form1& form, QWidget& window, std::function<void(const std::function<void()>&)> run)
    : QObject(&window), form_(form), window_(window), run_(std::move(run)) {}

bool GameFileMenu::Choose(MenuCommand command) {
  void (GameFileMenu::*slot)() = nullptr;
  switch (command) {
    case MenuCommand::ImportGames: slot = &GameFileMenu::Import; break;
    case MenuCommand::ExportGame: slot = &GameFileMenu::Export; break;
    case MenuCommand::AddSampleGames: slot = &GameFileMenu::AddSamples; break;
    default: return false;
  }
  run_([this, slot] { (this->*slot)(); });
  return true;
}

// A label over the list's viewport, which lets the clicks through: the hint
// is no entry of the list. Only the label and the rows are looked at later,
// so that nothing reaches the view while it is being destroyed.
void GameFileMenu::HintOver(QAbstractItemView& list) {
  auto* hint = new QLabel(Text(text::Msg::NoGamesHint), list.viewport());
  hint->setObjectName("emptyGamesHint");
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignCenter);
  hint->setStyleSheet(kHintStyle);
  hint->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint_ = hint;
  viewport_ = list.viewport();
  list.viewport()->installEventFilter(this);
  rows_ = list.model();
  connect(rows_, &QAbstractItemModel::rowsInserted, hint, [this] { FollowList(); });
  connect(rows_, &QAbstractItemModel::rowsRemoved, hint, [this] { FollowList(); });
  connect(rows_, &QAbstractItemModel::modelReset, hint, [this] { FollowList(); });
  connect(rows_, &QAbstractItemModel::layoutChanged, hint, [this] { FollowList(); });
  FollowList();
}

void GameFileMenu::FollowList() {
  if (!hint_ || !rows_) return;
  hint_->setGeometry(hint_->parentWidget()->rect());
  hint_->setVisible(rows_->rowCount() == 0);
}

bool GameFileMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == viewport_) FollowList();
  return QObject::eventFilter(watched, event);
}

std::optional<std::string> GameFileMenu::AskFile(const QString& title, const QString& offered, bool save) {
  if (askFile) return askFile(title, offered, save);
  const QString path = save ? QFileDialog::getSaveFileName(&window_, title, offered, Text(text::Msg::GameFilesFilter))
                            : QFileDialog::getOpenFileName(&window_, title, offered, Text(text::Msg::GameFilesFilter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::string GameFileMenu::ChosenGame() const {
  if (form_.List2.ListIndex() >= 0) return form_.List2.Text();
  return form_.Playing ? form_.Playing->game.name : std::string();
}

void GameFileMenu::Tell(const GameFileResult& result, bool changedGames) {
  if (result.ok && changedGames) form_.GamesAdded();
  form_.Services().messages.Show(result.text, MsgButtons::Ok, result.ok ? MsgIcon::Information : MsgIcon::Stop);
}

void GameFileMenu::Import() {
  if (!commands.importFile) return;
  const auto path = AskFile(Text(text::Msg::ImportGamesTitle), QDir::homePath(), false);
  if (path) Tell(commands.importFile(*path), true);
}

void GameFileMenu::Export() {
  const std::string game = ChosenGame();
  if (game.empty() || !commands.exportGame) {
    form_.Services().messages.Show(text::Message(text::Msg::MenuNoGameTip), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  const std::string name = commands.exportFileName ? commands.exportFileName(game) : game + ".ini";
  const auto path =
      AskFile(Text(text::Msg::ExportGameTitle), QDir(QDir::homePath()).filePath(QString::fromStdString(name)), true);
  if (path) Tell(commands.exportGame(game, *path), false);
}

void GameFileMenu::AddSamples() {
  if (commands.addSamples) Tell(commands.addSamples(), true);
}

}  // namespace glyphmaze::platform
