#include "platform/control_mirror.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/board_widget.h"

namespace glyphmaze::platform {

namespace {

void MirrorCommon(QWidget& widget, const Control& model) {
  widget.setVisible(model.Visible());
  widget.setEnabled(model.Enabled());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

bool SameItems(const QListWidget& widget, const ListBox& model) {
  if (widget.count() != model.ListCount()) return false;
  for (int i = 0; i < widget.count(); ++i) {
    if (widget.item(i)->text() != Text(model.List(i))) return false;
  }
  return true;
}

}  // namespace

void Mirror(QLabel& widget, const Label& model) {
  widget.setText(Text(model.Caption()));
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

void Mirror(QListWidget& widget, const ListBox& model) {
  const QSignalBlocker blocker(widget);
  if (!SameItems(widget, model)) {
    widget.clear();
    QStringList items;
    items.reserve(model.ListCount());
    for (const std::string& item : model.Items()) items.append(Text(item));
    widget.addItems(items);
  }
  if (widget.currentRow() != model.ListIndex()) widget.setCurrentRow(model.ListIndex());
  if (model.ListIndex() < 0) widget.clearSelection();
  MirrorCommon(widget, model);
}

void Mirror(QTimer& timer, const Timer& model) {
  if (timer.interval() != model.Interval()) timer.setInterval(model.Interval());
  if (model.Enabled() && !timer.isActive()) timer.start();
  if (!model.Enabled() && timer.isActive()) timer.stop();
}

void Mirror(BoardWidget& widget, const PictureBox& model, TwipScale scale) {
  widget.move(scale.Px(model.Left()), scale.Px(model.Top()));
  if (model.InFront()) widget.raise();
  MirrorCommon(widget, model);
  widget.update();
}

}  // namespace glyphmaze::platform
