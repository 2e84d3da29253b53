#pragma once

#include <QWidget>

namespace glyphmaze::platform {

// Placeholder main window until the real one lands.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace glyphmaze::platform
