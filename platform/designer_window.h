#pragma once

#include <QWidget>

#include "designer/form2.h"
#include "platform/form_window.h"
#include "platform/qt_seams.h"
#include "seams/services.h"

namespace glyphmaze::platform {

// One opening of the designer: a Form2, loaded, and its form window, a
// window of its own over parent. The designer's message boxes open over its
// window; the clock, the pointer, the beeper and the library are those of
// services, whose own message box is not used. parent outlives it.
class DesignerWindow {
 public:
  DesignerWindow(const Services& services, DesignerRun& run, QWidget* parent);
  // Boxes go to messages instead (tests answer them there).
  DesignerWindow(const Services& services, MessageBox& messages, DesignerRun& run, QWidget* parent);
  DesignerWindow(const DesignerWindow&) = delete;
  DesignerWindow& operator=(const DesignerWindow&) = delete;

  // Modal over the whole program; returns once the window has closed.
  void ShowModal() { window_.ShowModal(); }

  Form2& Form() { return form_; }
  FormWindow& Window() { return window_; }

 private:
  // The window is built once Form_Load has made every word cell.
  static Form2& Loaded(Form2& form);

  QtMessageBox messages_;
  Form2 form_;
  FormWindow window_;
};

}  // namespace glyphmaze::platform
