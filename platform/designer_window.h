#pragma once

#include <QWidget>

#include "designer/form2.h"
#include "platform/form_window.h"
#include "platform/qt_seams.h"
#include "seams/services.h"

namespace glyphmaze::platform {

// What one opening of the designer owns besides its window: message boxes
// of its own and a Form2, loaded. The window's first base, so that both are
// made before the window builds its widgets from the form and are gone only
// after the widgets.
struct DesignerOpening {
  DesignerOpening(const Services& services, MessageBox* messages, DesignerRun& run);

  QtMessageBox ownMessages;
  Form2 form;
};

// One opening of the designer: the form window of a Form2 of its own, a
// window of its own over parent. The designer's message boxes open over its
// window; the clock, the pointer, the beeper and the library are those of
// services, whose own message box is not used. parent outlives it.
class DesignerWindow : private DesignerOpening, public FormWindow {
 public:
  DesignerWindow(const Services& services, DesignerRun& run, QWidget* parent);
  // Boxes go to messages instead (tests answer them there).
  DesignerWindow(const Services& services, MessageBox& messages, DesignerRun& run, QWidget* parent);

  Form2& Form() { return form; }
};

}  // namespace glyphmaze::platform
