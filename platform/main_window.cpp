#include "platform/main_window.h"

namespace glyphmaze::platform {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) { setWindowTitle("Glyphmaze 1.0"); }

}  // namespace glyphmaze::platform
