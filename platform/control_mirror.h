#pragma once

#include "controls/controls.h"
#include "platform/twips.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QTimer;
class QWidget;

namespace glyphmaze::platform {

class BoardWidget;

// Each makes a widget show its control model's state. None emits the
// widget's signals, so mirroring never runs a handler.
void Mirror(QLabel& widget, const Label& model);
void Mirror(QAbstractButton& widget, const CommandButton& model);
void Mirror(QCheckBox& widget, const CheckBox& model);
void Mirror(QListWidget& widget, const ListBox& model);
// A timer's Enabled is whether it runs.
void Mirror(QTimer& timer, const Timer& model);
void Mirror(BoardWidget& widget, const PictureBox& model, TwipScale scale);

}  // namespace glyphmaze::platform
