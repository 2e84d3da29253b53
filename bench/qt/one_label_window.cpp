// The floor of the start-up benchmark: the least a Qt Widgets program of this
// build does to put the game's window on the screen. One window of the given
// size in pixels (default 640 x 480) with the game's menu bar (its menus and
// items, which do nothing) and one label, shown at once; runs until it is
// closed or killed.
//   glyphmaze_one_label_window [WIDTH HEIGHT]
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>

#include <cstdlib>

#include "play/menu.h"
#include "text/messages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 480;
  QWidget window;
  window.setWindowTitle(QStringLiteral("One label"));
  window.setFixedSize(width, height);
  QMenuBar bar(&window);
  for (const glyphmaze::Menu& menu : glyphmaze::kMenuBar) {
    QMenu* shown = bar.addMenu(QString::fromStdString(glyphmaze::text::Message(menu.caption)));
    for (const glyphmaze::MenuEntry& entry : menu.entries) {
      if (entry) {
        shown->addAction(QString::fromStdString(glyphmaze::text::Message(entry->caption)));
      } else {
        shown->addSeparator();
      }
    }
  }
  bar.adjustSize();
  QLabel label(QStringLiteral("Glyphmaze"), &window);
  label.move(10, bar.height() + 10);
  window.show();
  return app.exec();
}
