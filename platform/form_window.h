#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QFont>
#include <QSize>
#include <QWidget>

#include "controls/form.h"
#include "platform/twips.h"
#include "storage/library.h"

class QMenuBar;

namespace glyphmaze::platform {

class QtMessageBox;

// How the window's list boxes look.
enum class ListLook {
  Plain,         // the style's own
  GreenOnBlack,  // green text on black, as the main window's lists
};

// The window of a form: one widget for each of its controls (by the
// control's kind, named and placed as the form declares, twips at the
// screen's DPI, in its tab order), each showing its control model. The
// player's actions on a widget go to the model's event (a button's Click, a
// text box's KeyDown, KeyPress and Edit, ...), which runs the form's handler;
// then the window mirrors whatever the handler changed. The form outlives
// the window; controls the form makes after the window was built get no
// widget. A widget takes the keyboard focus when its model asks for it.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form& form, QWidget* parent = nullptr, ListLook lists = ListLook::Plain);
  ~FormWindow() override;

  // Makes every widget whose control model changed since the last Sync show
  // it, timers included, and closes the window once the form has unloaded.
  // Safe anywhere, also while a handler waits in a modal box.
  void Sync();

  // Boxes open over this window, and it shows what the handler has drawn so
  // far while the box waits for the player.
  void ShowMessagesOver(QtMessageBox& messages);

  // Each player's action on the window reads library once (see
  // storage::Library::Action).
  void ReadOncePerAction(const storage::Library& library) { library_ = &library; }

  // Shows the window modally over its parent; returns once it has closed.
  void ShowModal();

  // The twips of the client area as it is shown now, and how many times its
  // first size that is: the window can be made larger (and back, to no less
  // than its first size), and its whole client area scales as one.
  TwipScale Scale() const { return scale_; }
  double Zoom() const { return zoom_; }
  QWidget* WidgetOf(const Control& control) const;
  template <class W>
  W* Widget(const Control& control) const {
    return qobject_cast<W*>(WidgetOf(control));
  }
  // The widget the form's client area is drawn in, below the menu bar if any.
  QWidget& Client() const { return *client_; }

 protected:
  // Runs the player's action, then mirrors what it changed.
  void Run(const std::function<void()>& action);
  // Puts bar above the client area, which keeps its layout: the window grows
  // by the bar's height.
  void SetMenuBar(QMenuBar* bar);
  // After every Sync: for widgets of the window's own besides the form's.
  virtual void AfterSync() {}
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Mirrored {
    const Control* model;
    unsigned seen;       // the model's revision shown
    unsigned focusSeen;  // the model's focus requests given
    QWidget* widget;     // nullptr for a timer
    std::function<void()> apply;
  };

  template <class W, class Model, class... Args>
  W* Make(Model& model, Args&&... args);
  void Build(Control& control);
  void BuildList(ListBox& model);
  void BuildTextBox(TextBox& model);
  void BuildBoard(PictureBox& model);
  void BuildTimer(Timer& model);
  void SetTabOrder();
  // Places every widget, its font and the client area at zoom times their
  // first size.
  void Rescale(double zoom);
  void KeepFirstSize(QWidget& widget, const Control& control);
  void Remirror(const Control& model);  // shows the model again though it did not change

  Form& form_;
  ListLook lists_;
  const storage::Library* library_ = nullptr;
  // A widget as it was first placed, from which each size is made.
  struct FirstPlace {
    QWidget* widget;
    const Control* model;
    QFont font;
    QSize size;  // of a widget that sized itself; empty for the others
  };

  TwipScale firstScale_;
  TwipScale scale_;
  double zoom_ = 1;
  std::vector<FirstPlace> firstPlaces_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  std::vector<Mirrored> mirrors_;
  std::map<const Control*, QObject*> made_;
  std::map<QObject*, TextBox*> textBoxes_;
  std::string captionShown_;  // the window's title
  bool syncing_ = false;
  bool syncAgain_ = false;
  bool closing_ = false;
  // Whether a list's selection moved since the last press on it.
  std::map<QObject*, bool> chosenSincePress_;
};

}  // namespace glyphmaze::platform
