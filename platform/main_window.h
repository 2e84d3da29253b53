#pragma once

#include "platform/form_window.h"
#include "play/form1.h"

namespace glyphmaze::platform {

class BoardWidget;

// The main window: the form window of Form1, its lists green on black.
class MainWindow : public FormWindow {
 public:
  // form outlives the window.
  explicit MainWindow(Form1& form, QWidget* parent = nullptr);

  BoardWidget& Board() const;

 private:
  Form1& form_;
};

}  // namespace glyphmaze::platform
