#include "platform/main_window.h"

#include <QListView>

#include "platform/board_widget.h"

namespace glyphmaze::platform {

namespace {
constexpr const char* kListStyle = "QListView { background-color: black; color: rgb(0, 255, 0); }";
}  // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent) : FormWindow(form, parent), form_(form) {
  ReadOncePerAction(form.Services().library);
  for (const ListBox* list : {&form_.List1, &form_.List2}) Widget<QListView>(*list)->setStyleSheet(kListStyle);
}

BoardWidget& MainWindow::Board() const { return *static_cast<BoardWidget*>(WidgetOf(form_.Picture1)); }

}  // namespace glyphmaze::platform
