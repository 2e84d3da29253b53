/*
 * Copies state one way, from a control model into the Qt widget or timer that stands for it.
 * FormWindow calls the overload for a control from Sync when that model's revision has moved, so a
 * call may find most properties unchanged. Where setting an equal value would still disturb
 * something, such as a running timer, the code compares first.
 */
#include "platform/control_mirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/board_widget.h"
#include "platform/list_box_model.h"

namespace glyphmaze::platform {

namespace {

void MirrorCommon(QWidget& widget, const Control& model) {
  widget.setVisible(model.Visible());
  widget.setEnabled(model.Enabled());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// A label's accessible name is what it shows, so a screen reader hears the
// clock's time; the control's own name stands in while it shows nothing.
void Mirror(QLabel& widget, const Label& model) {
  widget.setText(Text(model.Caption()));
  widget.setAccessibleName(Text(model.Caption().empty() ? model.AccessibleName() : model.Caption()));
  // Only the weight changes, on a copy of the widget's own font, so a point size reduced by
  // FitCaption is kept.
  if (widget.font().bold() != model.Bold()) {
    QFont font = widget.font();
    font.setBold(model.Bold());
    widget.setFont(font);
  }
  MirrorCommon(widget, model);
}

void Mirror(QAbstractButton& widget, const CommandButton& model) {
  widget.setText(Text(model.Caption()));
  MirrorCommon(widget, model);
}

void Mirror(QCheckBox& widget, const CheckBox& model) {
  const QSignalBlocker blocker(widget);
  widget.setText(Text(model.Caption()));
  widget.setChecked(model.Value() != 0);
  MirrorCommon(widget, model);
}

void Mirror(QListView& view, const ListBox& model) {
  // The cast is unchecked: the view must already have its ListBoxModel, as BuildList arranges
  // before the first Sync.
  auto& rows = static_cast<ListBoxModel&>(*view.model());
  rows.Reload();
  QItemSelectionModel& selection = *view.selectionModel();
  // A ListIndex of -1 gives an invalid index, which clears the selection.
  const QModelIndex selected = rows.index(model.ListIndex(), 0);
  if (!selected.isValid()) {
    selection.clearSelection();
  } else if (!selection.isSelected(selected)) {
    selection.setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
  }
  MirrorCommon(view, model);
}

void Mirror(QComboBox& box, const ComboBox& model) {
  const QSignalBlocker blocker(box);
  QStringList items;
  for (const std::string& item : model.Items()) items.append(Text(item));
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown.append(box.itemText(i));
  if (shown != items) {
    box.clear();
    box.addItems(items);
  }
  // Comes after any refill, because clearing the box also drops its current index.
  box.setCurrentIndex(model.ListIndex());
  MirrorCommon(box, model);
}

void Mirror(QLineEdit& edit, const TextBox& model) {
  const QString text = Text(model.Text());
  if (edit.text() != text) edit.setText(text);
  edit.setMaxLength(model.MaxLength() > 0 ? model.MaxLength() : 32767);
  MirrorCommon(edit, model);
}

// A minimised window shows nothing a tick could change, so its timers rest
// until it is shown again; the clock's time is taken from the clock, not
// counted in ticks.
void Mirror(QTimer& timer, const Timer& model) {
  // The parent may be an inner widget, so window() climbs to the top-level one, which holds the
  // minimised state.
  const auto* window = qobject_cast<const QWidget*>(timer.parent());
  const bool runs = model.Enabled() && (window == nullptr || !window->window()->isMinimized());
  if (timer.interval() != model.Interval()) timer.setInterval(model.Interval());
  // Starting an active timer would begin its interval anew and delay the tick.
  if (runs && !timer.isActive()) timer.start();
  if (!runs && timer.isActive()) timer.stop();
}

void Mirror(BoardWidget& widget, const PictureBox& model) {
  widget.move(widget.Scale().Px(model.Left()), widget.Scale().Px(model.Top()));
  if (model.InFront()) widget.raise();
  MirrorCommon(widget, model);
  // Comes after visibility is set, since ShowPicture repaints a visible board at once but only
  // schedules an update for a hidden one.
  widget.ShowPicture();
}

}  // namespace glyphmaze::platform
