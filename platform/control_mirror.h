#pragma once

#include "controls/controls.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;
class QWidget;

namespace glyphmaze::platform {

class BoardWidget;

// Each makes a widget show its control model's state. A check box's are
// blocked; a list view's selection signals are not (the view repaints by
// them), so their receivers ignore what comes during a Sync.
void Mirror(QLabel& widget, const Label& model);
void Mirror(QAbstractButton& widget, const CommandButton& model);
void Mirror(QCheckBox& widget, const CheckBox& model);
void Mirror(QListView& view, const ListBox& model);
void Mirror(QComboBox& box, const ComboBox& model);
// The text only where it differs, so the player's cursor stays where it is.
void Mirror(QLineEdit& edit, const TextBox& model);  // the view shows a ListBoxModel
// A timer's Enabled is whether it runs.
void Mirror(QTimer& timer, const Timer& model);
void Mirror(BoardWidget& widget, const PictureBox& model);

}  // namespace glyphmaze::platform
