// The floor of the start-up benchmark: the least a Qt Widgets program of this
// build does to put a window on the screen. One window of the given size in
// pixels (default 640 x 480) holding one label, shown at once; runs until it
// is closed or killed.
//   glyphmaze_one_label_window [WIDTH HEIGHT]
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  QWidget window;
  window.setWindowTitle(QStringLiteral("One label"));
  window.setFixedSize(width, height);
  QLabel label(QStringLiteral("Glyphmaze"), &window);
  label.move(10, 10);
  window.show();
  return app.exec();
}
