#include "platform/designer_window.h"

namespace glyphmaze::platform {

namespace {

// The services, with message boxes of another window.
Services WithMessages(const Services& services, MessageBox& messages) {
  return Services{messages, services.clock, services.pointer, services.beeper, services.library, services.printer};
}

}  // namespace

// The window is built once Form_Load has made every word cell.
DesignerOpening::DesignerOpening(const Services& services, MessageBox* messages, DesignerRun& run)
    : form(WithMessages(services, messages != nullptr ? *messages : ownMessages), run) {
  form.Form_Load();
}

DesignerWindow::DesignerWindow(const Services& services, DesignerRun& run, QWidget* parent)
    : DesignerOpening(services, nullptr, run), FormWindow(form, parent) {
  ShowMessagesOver(ownMessages);
  ReadOncePerAction(services.library);
}

DesignerWindow::DesignerWindow(const Services& services, MessageBox& messages, DesignerRun& run, QWidget* parent)
    : DesignerOpening(services, &messages, run), FormWindow(form, parent) {
  ReadOncePerAction(services.library);
}

}  // namespace glyphmaze::platform
