#include <QApplication>

#include "platform/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  glyphmaze::platform::MainWindow window;
  window.show();
  return app.exec();
}
