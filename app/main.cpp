#include <QApplication>

#include "platform/main_window.h"
#include "platform/qt_seams.h"
#include "play/form1.h"

// The composition root: the Qt adapters, the main form and its window.
// Closing the window ends the program.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Glyphmaze");
  glyphmaze::platform::QtPlatform services;
  glyphmaze::Form1 form(services.platform(), services.clock.Ticks());
  form.Form_Load();
  glyphmaze::platform::MainWindow window(form);
  window.ShowMessagesOver(services.messages);
  services.printer.parent = &window;  // its file dialog opens over the window
  window.show();
  return QApplication::exec();
}
