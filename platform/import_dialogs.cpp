#include "platform/import_dialogs.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <memory>

#include "games/word_list.h"
#include "play/form1.h"
#include "text/messages.h"

namespace glyphmaze::platform {

namespace {
constexpr int kProgressSteps = 1000;
constexpr int kProgressMilliseconds = 50;
constexpr int kReportWidth = 640;
constexpr int kReportHeight = 420;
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
  // No layout manages the label, so it is given the viewport's whole area here.
  hint_->setGeometry(hint_->parentWidget()->rect());
  hint_->setVisible(rows_->rowCount() == 0);
}

bool GameFileMenu::eventFilter(QObject* watched, QEvent* event) {
  // A widget already has its new size when its resize event arrives, so FollowList can read it.
  // The base class then lets the event through to the viewport.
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

// A report of more lines or characters than these goes to the scrolling box.
constexpr int kMessageBoxLines = 16;
constexpr std::size_t kMessageBoxCharacters = 2000;

void GameFileMenu::Tell(const GameFileResult& result, bool changedGames) {
  if (result.ok && changedGames) form_.GamesAdded();
  const auto lines = std::count(result.text.begin(), result.text.end(), '\n') + 1;
  if (lines > kMessageBoxLines || result.text.size() > kMessageBoxCharacters) {
    ShowLongReport(result);
    return;
  }
  form_.Services().messages.Show(result.text, MsgButtons::Ok, result.ok ? MsgIcon::Information : MsgIcon::Stop);
}

bool GameFileMenu::ConfirmManyGames(std::size_t games) {
  const std::string question = text::Message(text::Msg::ListMakesManyGames, {games::GroupedNumber(games)});
  return form_.Services().messages.Show(question, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void GameFileMenu::Import() {
  if (!commands.importFile) return;
  const auto path = AskFile(Text(text::Msg::ImportGamesTitle), QDir::homePath(), false);
  if (path) Tell(ImportAside(*path), true);
}

namespace {

// Busy at first, modal to the window, open until the import ends.
void SetUpProgressBox(QProgressDialog& box) {
  box.setWindowTitle(Text(text::Msg::ImportGamesTitle));
  box.setWindowModality(Qt::WindowModal);
  box.setAutoClose(false);
  box.setAutoReset(false);
}

}  // namespace

// The window's thread waits in an event loop of its own, so the clock ticks
// and the window repaints; the box is modal to the window, so no other action
// reaches the library while the import holds it.
GameFileResult GameFileMenu::ImportAside(const std::string& path) {
  std::atomic<bool> cancel = false;
  std::atomic<std::size_t> done = 0;
  std::atomic<std::size_t> total = 0;
  const games::ImportProgress progress{.report =
                                           [&](std::size_t d, std::size_t t) {
                                             done = d;
                                             total = t;
                                           },
                                       .cancel = &cancel};
  GameFileResult result;
  QProgressDialog box(Text(text::Msg::ImportInProgress), Text(text::Msg::CancelButton), 0, 0, &window_);
  SetUpProgressBox(box);
  // Asked of the import's thread; the box's thread is the window's, which
  // runs the question while the import waits for its answer.
  const games::ConfirmManyGames confirm = [&](std::size_t games) {
    bool yes = false;
    QMetaObject::invokeMethod(
        &box, [&] { yes = ConfirmManyGames(games); }, Qt::BlockingQueuedConnection);
    return yes;
  };
  const std::unique_ptr<QThread> worker(
      QThread::create([&] { result = commands.importFile(path, progress, confirm); }));
  const auto stop = [&] {
    if (!cancel.exchange(true)) box.setLabelText(Text(text::Msg::ImportStopping));
  };
  QObject::connect(&box, &QProgressDialog::canceled, &box, stop);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    const std::size_t t = total;
    // Busy until the import tells how far it has gone.
    if (t > 0 && box.maximum() == 0) box.setRange(0, kProgressSteps);
    if (t > 0) box.setValue(static_cast<int>(std::min<std::size_t>(done, t) * kProgressSteps / t));
    if (onProgress) onProgress(box);
    // Escape cancels the box without its signal.
    if (box.wasCanceled()) stop();
  });
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  box.show();
  poll.start(kProgressMilliseconds);
  loop.exec();
  worker->wait();
  return result;
}

void GameFileMenu::ShowLongReport(const GameFileResult& result) {
  if (showLongReport) {
    showLongReport(result.text, result.ok);
    return;
  }
  QDialog box(&window_);
  box.setWindowTitle(Text(text::Msg::ImportGamesTitle));
  auto* layout = new QVBoxLayout(&box);
  auto* view = new QPlainTextEdit(QString::fromStdString(result.text), &box);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  layout->addWidget(buttons);
  // Of a fixed size whatever the report holds: the text scrolls.
  box.setFixedSize(kReportWidth, kReportHeight);
  box.exec();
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
