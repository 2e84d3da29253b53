#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "platform/twips.h"
#include "play/form1.h"

class QTimer;

namespace glyphmaze::platform {

class BoardWidget;
class QtMessageBox;

// The main window: a widget for each control of Form1, placed as the form
// places it. Widget events call Form1's handlers, then Sync.
class MainWindow : public QWidget {
 public:
  // form outlives the window. Builds the widgets and mirrors the form once.
  explicit MainWindow(Form1& form, QWidget* parent = nullptr);

  // Makes every widget whose control model changed since the last Sync show
  // it, timers included. Safe anywhere, also while a handler waits in a
  // modal box.
  void Sync();

  // Boxes open over this window, and it shows what the handler has drawn so
  // far (a mismatch's rings) while the box waits for the player.
  void ShowMessagesOver(QtMessageBox& messages);

  TwipScale Scale() const { return scale_; }
  BoardWidget& Board() { return *board_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Mirrored {
    const Control* model;
    unsigned seen;
    std::function<void()> apply;
  };

  template <class Widget, class Model>
  Widget* Add(Model& model, const char* name, const char* accessibleName, QRect at);
  void AddList(ListBox& model, const char* name, const char* accessibleName, QRect at);
  void BuildControls();
  void BuildBoardAndTimers();
  void SetTabOrder();
  void ConnectEvents();
  void Run(const std::function<void()>& handler);
  void Remirror(const Control& model);  // shows the model again though it did not change

  Form1& form_;
  TwipScale scale_;
  std::vector<Mirrored> mirrors_;
  BoardWidget* board_ = nullptr;
  bool syncing_ = false;
  bool syncAgain_ = false;
  // Whether the games list's selection moved since the last press on it.
  bool gameChosenSincePress_ = false;
};

}  // namespace glyphmaze::platform
