#include "platform/designer_window.h"

namespace glyphmaze::platform {

namespace {

// The services, with message boxes of another window.
Services WithMessages(const Services& services, MessageBox& messages) {
  return Services{messages, services.clock, services.pointer, services.beeper, services.library, services.printer};
}

}  // namespace

DesignerWindow::DesignerWindow(const Services& services, DesignerRun& run, QWidget* parent)
    : form_(WithMessages(services, messages_), run),
      window_(Loaded(form_), parent) {
  window_.ShowMessagesOver(messages_);
  window_.ReadOncePerAction(services.library);
}

DesignerWindow::DesignerWindow(const Services& services, MessageBox& messages, DesignerRun& run, QWidget* parent)
    : form_(WithMessages(services, messages), run),
      window_(Loaded(form_), parent) {
  window_.ReadOncePerAction(services.library);
}

Form2& DesignerWindow::Loaded(Form2& form) {
  form.Form_Load();
  return form;
}

}  // namespace glyphmaze::platform
