#include "platform/form_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/board_widget.h"
#include "platform/control_mirror.h"
#include "platform/event_codes.h"
#include "platform/list_box_model.h"
#include "platform/qt_seams.h"

namespace glyphmaze::platform {

namespace {

// Shrinks a caption's font, half a point at a time, until the widget's
// preferred width fits the width the layout gives it.
void FitCaption(QWidget& widget) {
  QFont font = widget.font();
  while (widget.sizeHint().width() > widget.width() && font.pointSizeF() > 6) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    widget.setFont(font);
  }
}

constexpr const char* kGreenOnBlack = "QListView { background-color: black; color: rgb(0, 255, 0); }";

int SelectedRow(const QListView& list) {
  const auto selected = list.selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

// The form window that was the active one last: a message box, or another
// program, in between does not count.
QPointer<QWidget>& LastActiveForm() {
  static QPointer<QWidget> last;
  return last;
}

}  // namespace

FormWindow::FormWindow(Form& form, QWidget* parent, ListLook lists)
    : QWidget(parent, Qt::Window), form_(form), lists_(lists), firstScale_(TwipScale::For(*this)), scale_(firstScale_) {
  captionShown_ = form_.Caption();
  setWindowTitle(QString::fromStdString(captionShown_));
  // The layouts were measured for an 8-point font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  const QSize client(scale_.Px(form_.ClientWidth()), scale_.Px(form_.ClientHeight()));
  setMinimumSize(client);
  resize(client);
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setGeometry(QRect(QPoint(0, 0), client));
  for (Control* control : form_.Controls()) Build(*control);
  SetTabOrder();
  Sync();
  for (auto* caption : findChildren<QLabel*>()) FitCaption(*caption);
  for (auto* caption : findChildren<QAbstractButton*>()) FitCaption(*caption);
  for (FirstPlace& place : firstPlaces_) place.font = place.widget->font();
}

FormWindow::~FormWindow() = default;

// A widget (or timer) of kind W for model, made from args and the client
// area, kept as the model's and showing it at every Sync.
template <class W, class Model, class... Args>
W* FormWindow::Make(Model& model, Args&&... args) {
  auto* made = new W(std::forward<Args>(args)..., client_);
  made_[&model] = made;
  QWidget* focusable = nullptr;  // a timer takes no focus
  if constexpr (std::is_base_of_v<QWidget, W>) focusable = made;
  mirrors_.push_back(
      {&model, ~model.Revision(), model.FocusRequests(), focusable, [made, &model] { Mirror(*made, model); }});
  return made;
}

// Widgets are made in the form's order, so a later control lies in front.
void FormWindow::Build(Control& control) {
  const QRect at = scale_.Rect(control.Left(), control.Top(), control.Width(), control.Height());
  switch (control.Kind()) {
    case ControlKind::Label: Make<QLabel>(static_cast<Label&>(control)); break;
    case ControlKind::CommandButton: {
      auto& model = static_cast<CommandButton&>(control);
      connect(Make<QPushButton>(model), &QPushButton::clicked, this,
              [this, &model] { Run([&model] { model.Click(); }); });
      break;
    }
    case ControlKind::CheckBox: {
      auto& model = static_cast<CheckBox&>(control);
      connect(Make<QCheckBox>(model), &QCheckBox::clicked, this, [this, &model] { Run([&model] { model.Click(); }); });
      break;
    }
    case ControlKind::ListBox: BuildList(static_cast<ListBox&>(control)); break;
    case ControlKind::ComboBox: {
      auto& model = static_cast<ComboBox&>(control);
      // Only the player's choice: the mirror's changes block the signals.
      connect(Make<QComboBox>(model), &QComboBox::activated, this,
              [this, &model](int index) { Run([&model, index] { model.Choose(index); }); });
      break;
    }
    case ControlKind::TextBox: BuildTextBox(static_cast<TextBox&>(control)); break;
    case ControlKind::PictureBox: BuildBoard(static_cast<PictureBox&>(control)); break;
    case ControlKind::Timer: BuildTimer(static_cast<Timer&>(control)); return;
  }
  QWidget* widget = WidgetOf(control);
  widget->setObjectName(QString::fromStdString(control.Name()));
  widget->setAccessibleName(QString::fromStdString(control.AccessibleName()));
  firstPlaces_.push_back({widget, &control, {}, {}});
  if (control.Kind() == ControlKind::PictureBox) return;  // the board sizes itself to its picture
  if (control.Width() > 0 && control.Height() > 0) {
    widget->setGeometry(at);
  } else {
    widget->move(at.topLeft());
    widget->adjustSize();
    firstPlaces_.back().size = widget->size();
  }
}

void FormWindow::BuildList(ListBox& model) {
  auto* list = Make<QListView>(model);
  if (lists_ == ListLook::GreenOnBlack) list->setStyleSheet(kGreenOnBlack);
  list->setModel(new ListBoxModel(model, list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A list's selection is its ListIndex. Its current row alone is not: a list
  // that takes the focus makes its first row current, selecting nothing.
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list, &model] {
    if (syncing_) return;
    const int row = SelectedRow(*list);
    if (row < 0) return Remirror(model);  // a Ctrl-click took the selection away
    chosenSincePress_[list] = true;
    Run([&model, row] { model.Choose(row); });
  });
  // A click on the item that is selected already chooses it again, as a
  // click on any other item does: a won game can be replayed at once.
  list->viewport()->installEventFilter(this);
  connect(list, &QListView::clicked, this, [this, list, &model](const QModelIndex& index) {
    if (syncing_ || chosenSincePress_[list] || index.row() != model.ListIndex()) return;
    Run([&model] { model.Choose(model.ListIndex()); });
  });
}

// Keys reach the model before the box edits its text: KeyDown, then
// KeyPress for a key that makes a character, then Edit with the new text. A
// paste with the mouse arrives as Edit alone.
void FormWindow::BuildTextBox(TextBox& model) {
  auto* edit = Make<QLineEdit>(model);
  textBoxes_[edit] = &model;
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::textEdited, this,
          [this, &model](const QString& text) { Run([&model, text] { model.Edit(text.toStdString()); }); });
}

void FormWindow::BuildBoard(PictureBox& model) {
  auto* board = Make<BoardWidget>(model, model, scale_);
  board->OnPress = [this, &model](int button, int shift, float x, float y) {
    Run([&] { model.MouseDown(button, shift, x, y); });
  };
  board->OnMove = [this, &model](int button, int shift, float x, float y) {
    Run([&] { model.MouseMove(button, shift, x, y); });
  };
  board->OnRelease = [this, &model](int button, int shift, float x, float y) {
    Run([&] { model.MouseUp(button, shift, x, y); });
  };
  board->OnKey = [this, &model](int keyCode, int shift, int row, int column) {
    Run([&] { model.KeyDown(keyCode, shift, row, column); });
  };
}

void FormWindow::BuildTimer(Timer& model) {
  auto* timer = Make<QTimer>(model);
  timer->setObjectName(QString::fromStdString(model.Name()));
  // A tick that was already due when its timer was switched off is dropped.
  connect(timer, &QTimer::timeout, this, [this, &model] {
    if (model.Enabled()) Run([&model] { model.Tick(); });
  });
}

// The first control of the tab order has the focus when the window opens.
void FormWindow::SetTabOrder() {
  const auto& order = form_.TabOrder();
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    setTabOrder(WidgetOf(*order[i]), WidgetOf(*order[i + 1]));
  }
  if (!order.empty()) WidgetOf(*order.front())->setFocus(Qt::OtherFocusReason);
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
  const auto at = made_.find(&control);
  return at == made_.end() ? nullptr : qobject_cast<QWidget*>(at->second);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (auto* view = qobject_cast<QListView*>(watched->parent())) chosenSincePress_[view] = false;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto at = textBoxes_.find(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Tab and Shift+Tab move the focus on: keys of the window, not of the box.
    const bool focusKey = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (at != textBoxes_.end() && !focusKey) {
      TextBox& model = *at->second;
      const QString text = key.text();
      Run([&] {
        model.KeyDown(key.key(), ShiftCode(key.modifiers()));
        if (!text.isEmpty()) model.KeyPress(static_cast<int>(text.toUcs4().value(0)));
      });
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A form hears of its activation when its window takes over from another
// form's window, or first becomes active; not when a message box it opened
// closes, nor when the player comes back from another program.
bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && LastActiveForm() != this) {
    LastActiveForm() = this;
    if (form_.OnActivate) Run(form_.OnActivate);
  }
  // The timers stop while the window is minimised and go on when it is shown.
  if (event->type() == QEvent::WindowStateChange) {
    for (const Control* control : form_.Controls()) {
      if (control->Kind() == ControlKind::Timer) Remirror(*control);
    }
  }
  return QWidget::event(event);
}

// The close control asks the form, which may keep its window open.
void FormWindow::closeEvent(QCloseEvent* event) {
  if (!form_.Unloaded() && form_.OnCloseRequest) {
    Run(form_.OnCloseRequest);
    if (!form_.Unloaded()) return event->ignore();
  }
  closing_ = true;
  event->accept();
}

void FormWindow::SetMenuBar(QMenuBar* bar) {
  bar->setParent(this);
  bar->setNativeMenuBar(false);
  menuBar_ = bar;
  const int height = bar->sizeHint().height();
  bar->setGeometry(0, 0, client_->width(), height);
  client_->move(0, height);
  setMinimumSize(client_->width(), client_->height() + height);
  resize(minimumSize());
  bar->show();
}

// The client area keeps its proportions: it grows as far as both the
// window's width and height let it, from the top-left corner.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (client_ == nullptr) return;
  const int barHeight = menuBar_ != nullptr ? menuBar_->height() : 0;
  if (menuBar_ != nullptr) menuBar_->resize(width(), barHeight);
  const double across = width() / (firstScale_.PixelsPerTwip() * form_.ClientWidth());
  const double down = (height() - barHeight) / (firstScale_.PixelsPerTwip() * form_.ClientHeight());
  const double zoom = std::max(1.0, std::min(across, down));
  if (zoom != zoom_) Rescale(zoom);
}

void FormWindow::Rescale(double zoom) {
  zoom_ = zoom;
  scale_ = TwipScale(firstScale_.PixelsPerTwip() * zoom);
  client_->resize(scale_.Px(form_.ClientWidth()), scale_.Px(form_.ClientHeight()));
  for (const FirstPlace& place : firstPlaces_) {
    QFont font = place.font;
    font.setPointSizeF(place.font.pointSizeF() * zoom);
    place.widget->setFont(font);
    const Control& control = *place.model;
    if (control.Kind() == ControlKind::PictureBox) {
      auto* board = static_cast<BoardWidget*>(place.widget);
      board->SetScale(scale_);
      Mirror(*board, static_cast<const PictureBox&>(control));
    } else if (place.size.isEmpty()) {
      place.widget->setGeometry(scale_.Rect(control.Left(), control.Top(), control.Width(), control.Height()));
    } else {
      place.widget->setGeometry(QRect(QPoint(scale_.Px(control.Left()), scale_.Px(control.Top())),
                                      QSize(static_cast<int>(std::lround(place.size.width() * zoom)),
                                            static_cast<int>(std::lround(place.size.height() * zoom)))));
    }
  }
}

void FormWindow::ShowModal() {
  setWindowFlag(Qt::Dialog);
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QPointer<FormWindow> self(this);
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  // Centred over the window it belongs to.
  if (const QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
  show();
  while (self && isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void FormWindow::Run(const std::function<void()>& action) {
  if (library_ != nullptr) {
    const storage::Library::Action oneReading(*library_);
    action();
  } else {
    action();
  }
  Sync();
}

void FormWindow::ShowMessagesOver(QtMessageBox& messages) {
  messages.parent = this;
  messages.beforeShow = [this] { Sync(); };
}

void FormWindow::Remirror(const Control& model) {
  for (Mirrored& mirror : mirrors_) {
    if (mirror.model == &model) mirror.seen = ~model.Revision();
  }
  Sync();
}

void FormWindow::Sync() {
  if (syncing_) {
    syncAgain_ = true;
    return;
  }
  syncing_ = true;
  do {
    syncAgain_ = false;
    for (Mirrored& mirror : mirrors_) {
      if (mirror.model->Revision() == mirror.seen) continue;
      mirror.seen = mirror.model->Revision();
      mirror.apply();
      if (mirror.widget != nullptr && mirror.model->FocusRequests() != mirror.focusSeen) {
        mirror.focusSeen = mirror.model->FocusRequests();
        mirror.widget->setFocus(Qt::OtherFocusReason);
      }
    }
  } while (syncAgain_);
  syncing_ = false;
  AfterSync();
  if (form_.Caption() != captionShown_) {
    captionShown_ = form_.Caption();
    setWindowTitle(QString::fromStdString(captionShown_));
  }
  if (form_.Unloaded() && !closing_ && isVisible()) close();
}

}  // namespace glyphmaze::platform
