#include <QApplication>

#include "designer/form2.h"
#include "platform/designer_window.h"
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
  // What the designer keeps between its openings lives as long as the
  // program, so it is owned here and handed to each designer window.
  glyphmaze::DesignerRun designerRun;
  form.ShowDesigner = [&] {
    glyphmaze::platform::DesignerWindow designer(services.platform(), designerRun, &window);
    designer.ShowModal();
  };
  window.show();
  return QApplication::exec();
}
