#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>

#include "platform/form_window.h"
#include "platform/import_dialogs.h"
#include "platform/worksheet_dialog.h"
#include "play/form1.h"
#include "play/menu.h"

class QAction;
class QMenu;
class QMenuBar;

namespace glyphmaze::platform {

class BoardWidget;

// The main window: the form window of Form1, its lists green on black, with
// a menu bar above the client area for the game's commands, its worksheets
// and its help.
class MainWindow : public FormWindow {
 public:
  // form outlives the window.
  explicit MainWindow(Form1& form, QWidget* parent = nullptr);
  // The form asks no more questions of a window that is gone.
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  BoardWidget& Board() const;
  QMenuBar& MenuBar() const { return *menuBar_; }

  // Game > Import Games..., Export Game... and Add Sample Games.
  GameFileMenu& GameFiles() const { return *gameFiles_; }

  // Game > Play Puzzle Code with the code already given.
  void PlayCode(const QString& code);

  // The window's questions, answered by a dialog over the window while unset;
  // a test answers them itself. No value: the player cancelled.
  std::function<std::optional<QString>()> askCode;
  std::function<std::optional<WorksheetChoice>(const QString& title, WorksheetChoice start)> askWorksheet;

 protected:
  void AfterSync() override;

 private:
  // A menu item's action and the revision of its model it shows.
  struct ShownItem {
    MenuCommand command;
    QAction* action;
    unsigned seen;
  };

  void BuildMenuBar();
  QAction* AddItem(QMenu& menu, const MenuItem& item);
  void Choose(MenuCommand command);
  void Perform(MenuCommand command);
  void AskCodeAndPlay();
  void CopyCode();
  void ShowHowToPlay();
  void ShowAbout();

  Form1& form_;
  QMenuBar* menuBar_;
  GameFileMenu* gameFiles_;
  std::vector<ShownItem> items_;
  QPointer<QWidget> howToPlay_;
};

}  // namespace glyphmaze::platform
