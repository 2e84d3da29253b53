#include "platform/main_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "platform/board_widget.h"
#include "platform/control_mirror.h"
#include "platform/list_box_model.h"
#include "platform/qt_seams.h"

namespace glyphmaze::platform {

namespace {

// Both lists: green on black.
constexpr const char* kListStyle = "QListView { background-color: black; color: rgb(0, 255, 0); }";

// Shrinks a caption's font, half a point at a time, until the widget's
// preferred width fits the width the layout gives it.
void FitCaption(QWidget& widget) {
  QFont font = widget.font();
  while (widget.sizeHint().width() > widget.width() && font.pointSizeF() > 6) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    widget.setFont(font);
  }
}

int SelectedRow(const QListView& list) {
  const auto selected = list.selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.front().row();
}

}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent)
    : QWidget(parent), form_(form), scale_(TwipScale::For(*this)) {
  setWindowTitle(Form1::kTitle);
  // The captions were measured for an 8-point font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  setFixedSize(scale_.Px(Form1::kClientWidth), scale_.Px(Form1::kClientHeight));
  BuildControls();
  BuildBoardAndTimers();
  SetTabOrder();
  ConnectEvents();
  Sync();
  for (auto* caption : findChildren<QLabel*>()) FitCaption(*caption);
  for (auto* caption : findChildren<QAbstractButton*>()) FitCaption(*caption);
}

template <class Widget, class Model>
Widget* MainWindow::Add(Model& model, const char* name, const char* accessibleName, QRect at) {
  auto* widget = new Widget(this);
  widget->setObjectName(name);
  widget->setAccessibleName(accessibleName);
  widget->setGeometry(at);
  mirrors_.push_back({&model, ~model.Revision(), [widget, &model] { Mirror(*widget, model); }});
  return widget;
}

void MainWindow::AddList(ListBox& model, const char* name, const char* accessibleName, QRect at) {
  auto* list = Add<QListView>(model, name, accessibleName, at);
  list->setModel(new ListBoxModel(model, list));
  list->setUniformItemSizes(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setStyleSheet(kListStyle);
}

void MainWindow::BuildControls() {
  const TwipScale s = scale_;
  Add<QLabel>(form_.Label2, "Label2", form_.Label2.Caption().c_str(), s.Rect(8160, 240, 3255, 255));
  AddList(form_.List2, "List2", "Available Games", s.Rect(8160, 480, 2535, 1230));
  Add<QLabel>(form_.Label3, "Label3", form_.Label3.Caption().c_str(), s.Rect(8160, 1800, 2535, 255));
  AddList(form_.List1, "List1", form_.Label3.Caption().c_str(), s.Rect(8160, 2040, 2535, 3570));
  Add<QCheckBox>(form_.Check1, "Check1", form_.Check1.Caption().c_str(), s.Rect(8160, 5760, 2655, 255));
  Add<QCheckBox>(form_.Check2, "Check2", form_.Check2.Caption().c_str(), s.Rect(8160, 6120, 2775, 375));
  Add<QLabel>(form_.Label1, "Label1", "Time Taken", s.Rect(8160, 6600, 3015, 255));
  Add<QPushButton>(form_.Command2, "Command2", form_.Command2.Caption().c_str(), s.Rect(8160, 7080, 1335, 495));
  Add<QPushButton>(form_.Command3, "Command3", form_.Command3.Caption().c_str(), s.Rect(9480, 7080, 1215, 495));
  Add<QPushButton>(form_.Command4, "Command4", form_.Command4.Caption().c_str(), s.Rect(8160, 7560, 1335, 495));
  Add<QPushButton>(form_.Command5, "Command5", form_.Command5.Caption().c_str(), s.Rect(9480, 7560, 1215, 495));
  Add<QPushButton>(form_.Command1, "Command1", form_.Command1.Caption().c_str(), s.Rect(3480, 6000, 1335, 495));
}

// The board comes after Command1, so that it covers the button once it is
// brought to the front.
void MainWindow::BuildBoardAndTimers() {
  board_ = new BoardWidget(form_.Picture1, scale_, this);
  board_->setObjectName("Picture1");
  board_->setAccessibleName("Board");
  const PictureBox& picture = form_.Picture1;
  mirrors_.push_back({&picture, ~picture.Revision(), [this, &picture] { Mirror(*board_, picture, scale_); }});
  for (auto [model, name] : {std::pair{&form_.Timer1, "Timer1"}, std::pair{&form_.Timer2, "Timer2"}}) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    mirrors_.push_back({model, ~model->Revision(), [timer, model = model] { Mirror(*timer, *model); }});
  }
}

void MainWindow::SetTabOrder() {
  const char* order[] = {"Picture1", "Command1", "List1",    "List2",    "Check1",
                         "Check2",   "Command2", "Command3", "Command4", "Command5"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    setTabOrder(findChild<QWidget*>(order[i]), findChild<QWidget*>(order[i + 1]));
  }
}

void MainWindow::ConnectEvents() {
  // A list's selection is its ListIndex. Its current row alone is not: a
  // list that takes the focus makes its first row current, selecting nothing.
  auto* list2 = findChild<QListView*>("List2");
  connect(list2->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list2] {
    if (syncing_) return;
    const int row = SelectedRow(*list2);
    if (row < 0) return Remirror(form_.List2);  // a Ctrl-click took the selection away
    gameChosenSincePress_ = true;
    form_.List2.SetListIndex(row);
    Run([this] { form_.List2_Click(); });
  });
  // A click on the game that is selected already starts it again, as a click
  // on any other game does: after a win the player can replay it at once.
  list2->viewport()->installEventFilter(this);
  connect(list2, &QListView::clicked, this, [this](const QModelIndex& index) {
    if (syncing_ || gameChosenSincePress_ || index.row() != form_.List2.ListIndex()) return;
    Run([this] { form_.List2_Click(); });
  });
  auto* list1 = findChild<QListView*>("List1");
  connect(list1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list1] {
    if (!syncing_) Run([this, list1] { form_.List1.SetListIndex(SelectedRow(*list1)); });
  });
  connect(findChild<QCheckBox*>("Check1"), &QCheckBox::clicked, this, [this] { Run([this] { form_.Check1.Click(); }); });
  connect(findChild<QCheckBox*>("Check2"), &QCheckBox::clicked, this, [this] { Run([this] { form_.Check2.Click(); }); });
  connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this,
          [this] { Run([this] { form_.Command1_Click(); }); });
  connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this,
          [this] { Run([this] { form_.Command2_Click(); }); });
  board_->OnPress = [this](int button, int shift, float x, float y) {
    Run([&] { form_.Picture1_MouseDown(button, shift, x, y); });
  };
  // A tick that was already due when its timer was switched off is dropped.
  connect(findChild<QTimer*>("Timer1"), &QTimer::timeout, this, [this] {
    if (form_.Timer1.Enabled()) Run([this] { form_.Timer1_Timer(); });
  });
  connect(findChild<QTimer*>("Timer2"), &QTimer::timeout, this, [this] {
    if (form_.Timer2.Enabled()) Run([this] { form_.Timer2_Timer(); });
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) gameChosenSincePress_ = false;
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Run(const std::function<void()>& handler) {
  handler();
  Sync();
}

void MainWindow::ShowMessagesOver(QtMessageBox& messages) {
  messages.parent = this;
  messages.beforeShow = [this] { Sync(); };
}

void MainWindow::Remirror(const Control& model) {
  for (Mirrored& mirror : mirrors_) {
    if (mirror.model == &model) mirror.seen = ~model.Revision();
  }
  Sync();
}

void MainWindow::Sync() {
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
    }
  } while (syncAgain_);
  syncing_ = false;
}

}  // namespace glyphmaze::platform
