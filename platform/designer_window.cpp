#include "platform/designer_window.h"

namespace glyphmaze::platform {

DesignerWindow::DesignerWindow(const Platform& services, DesignerRun& run, QWidget* parent)
    : form_(Platform{messages_, services.clock, services.pointer, services.beeper, services.library}, run),
      window_(Loaded(form_), parent) {
  window_.ShowMessagesOver(messages_);
}

DesignerWindow::DesignerWindow(const Platform& services, MessageBox& messages, DesignerRun& run, QWidget* parent)
    : form_(Platform{messages, services.clock, services.pointer, services.beeper, services.library}, run),
      window_(Loaded(form_), parent) {}

Form2& DesignerWindow::Loaded(Form2& form) {
  form.Form_Load();
  return form;
}

}  // namespace glyphmaze::platform
