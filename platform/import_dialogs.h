#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>

#include "games/game_files.h"
#include "games/import_progress.h"
#include "play/menu.h"

class QAbstractItemModel;
class QAbstractItemView;
class QLabel;
class QProgressDialog;
class QWidget;

namespace glyphmaze {
class Form1;
}

namespace glyphmaze::platform {

// What a command on game files did: a report for the player, and whether
// it changed the games (or, for an export, wrote the file).
struct GameFileResult {
  bool ok = false;
  std::string text;
};

// The commands behind Game > Import Games..., Export Game... and Add Sample
// Games, given by whoever knows the files (the program's composition root).
struct GameFileCommands {
  // Tells its progress, stops when asked and asks confirm about a word list
  // of many games. It runs on a thread of its own while the window goes on;
  // confirm asks on the window's thread.
  std::function<GameFileResult(const std::string& path, const games::ImportProgress& progress,
                               const games::ConfirmManyGames& confirm)>
      importFile;
  std::function<GameFileResult(const std::string& game, const std::string& path)> exportGame;
  std::function<GameFileResult()> addSamples;
  std::function<std::string(const std::string& game)> exportFileName;
};

// The menu items on game files and the hint an empty games list shows.
class GameFileMenu : public QObject {
 public:
  // form and window outlive the menu; window runs each item as a player's action.
  GameFileMenu(Form1& form, QWidget& window, std::function<void(const std::function<void()>&)> run);

  // Runs Game > Import Games..., Export Game... or Add Sample Games as the
  // player's action; false for any other command, which it leaves alone.
  bool Choose(MenuCommand command);
  // Draws the hint over list while it holds no entry.
  void HintOver(QAbstractItemView& list);

  GameFileCommands commands;
  // The file dialogs, answered by a test while set: (title, offered path,
  // for saving) -> the path chosen; no value: cancelled.
  std::function<std::optional<std::string>(const QString& title, const QString& offered, bool save)> askFile;
  // Called on the window's thread each time the import's progress box is
  // brought up to date, while set: a test's way to look and to cancel.
  std::function<void(QProgressDialog& box)> onProgress;
  // A report longer than a message box holds, shown while set in place of
  // the scrolling report box: (text, whether it went well).
  std::function<void(const std::string& text, bool ok)> showLongReport;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<std::string> AskFile(const QString& title, const QString& offered, bool save);
  // The game an export offers: the games list's choice, else the game on the board.
  std::string ChosenGame() const;
  void Import();
  void Export();
  void AddSamples();
  void Tell(const GameFileResult& result, bool changedGames);
  // Whether to import a word list that makes this many games: Yes or No.
  bool ConfirmManyGames(std::size_t games);
  // Runs the import off the window's thread behind a progress box with Cancel.
  GameFileResult ImportAside(const std::string& path);
  void ShowLongReport(const GameFileResult& result);
  void FollowList();

  Form1& form_;
  QWidget& window_;
  std::function<void(const std::function<void()>&)> run_;
  // The hint over the list's viewport, and the list's rows. Held as a
  // widget, and the viewport only to be compared with, so that nothing is
  // cast to a class it may no longer be while the list is being destroyed.
  QPointer<QWidget> hint_;
  QPointer<QAbstractItemModel> rows_;
  const QObject* viewport_ = nullptr;
};

}  // namespace glyphmaze::platform
