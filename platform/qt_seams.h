#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

#include "seams/system_clock.h"
#include "platform/qt_printer.h"
#include "seams/services.h"
#include "storage/library.h"
#include "storage/profile_store.h"

namespace glyphmaze::platform {

// A QMessageBox, modal, titled "Glyphmaze"; Yes is the default of a Yes/No
// box and closing it answers No.
class QtMessageBox final : public MessageBox {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon) override;
  // A list of the items to pick from, the first selected, with OK and Cancel.
  std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& items) override;
  // Runs before each box opens: the window shows what the handler has drawn
  // so far while the player reads the box.
  std::function<void()> beforeShow;
  QPointer<QWidget> parent;
};

// The application-wide override cursor.
class QtMousePointer final : public MousePointer {
 public:
  void Set(Pointer pointer) override;
  ~QtMousePointer() override;

 private:
  bool waiting_ = false;
};

class QtBeeper final : public Beeper {
 public:
  void Beep() override;
};

// The adapters and the Services that point at them. The library lies in the
// given store.
struct QtServices {
  explicit QtServices(storage::ProfileStore& store, std::string file = storage::kLibraryFile)
      : library(store, std::move(file)) {}
  QtServices(const QtServices&) = delete;
  QtServices& operator=(const QtServices&) = delete;

  storage::Library library;
  QtMessageBox messages;
  SystemClock clock;
  QtMousePointer pointer;
  QtBeeper beeper;
  QtPrinter printer;
  Services services() { return Services{messages, clock, pointer, beeper, library, printer}; }
};

}  // namespace glyphmaze::platform
