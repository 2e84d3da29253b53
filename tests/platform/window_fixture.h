#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QModelIndex>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "tests/support/recording_profile_store.h"
#include "platform/main_window.h"
#include "play/form1.h"
#include "storage/profile_store.h"

namespace glyphmaze::platform::testing {

using glyphmaze::testing::Cell;

// The real main window over a Form1 with fake seams and an in-memory file.
class WindowTest : public ::testing::Test {
 protected:
  // Lines of "Section/Key=Value" put into the file before start-up.
  void Prepare(const std::vector<std::string>& lines);
  // A library of games, each "NAME:WORD,WORD,...", listed in this order.
  void PrepareGames(const std::vector<std::string>& games);
  void Start();  // Form_Load, then the window, shown; boxes go to messages

  // The widget the window made for control, as a W.
  template <class W = QWidget>
  W* Widget(const Control& control) const {
    auto* widget = window->Widget<W>(control);
    EXPECT_NE(widget, nullptr) << control.Name();
    return widget;
  }
  void ClickGame(const std::string& name);
  void ClickCell(Cell cell);
  QPoint CellCentre(Cell cell) const;  // in the board's pixels at the window's scale now
  // A press on from, the pointer moved to to with the button held, and the release there.
  void DragCells(Cell from, Cell to) const;
  // Cells that spell word in a straight line on the board, first letter first.
  std::vector<Cell> FindWord(const std::string& word) const;
  void ClickWord(const std::string& word);
  // A cell whose letter no word left in the list begins with.
  Cell CellNoWordBeginsWith() const;
  QModelIndex Row(const ListBox& list, const std::string& text) const;
  std::vector<std::string> Shown(const ListBox& list) const;
  std::string SelectedIn(const ListBox& list) const;  // "" when nothing is selected
  // Processes events until cond holds; false after a few seconds.
  static bool WaitFor(const std::function<bool()>& cond);

  glyphmaze::testing::RecordingProfileStore store;
  glyphmaze::testing::FakeServices fakes{store};
  MessageBox* messages = &fakes.messages;
  Printer* printer = &fakes.printer;
  std::unique_ptr<Form1> form;
  std::unique_ptr<MainWindow> window;
};

}  // namespace glyphmaze::platform::testing
