// Makes the README's picture of the main window during a game: the sample
// games in a library of a fresh folder, the game ANIMALS started, two of its
// words found, the clock running. scripts/screenshots runs it under Xvfb.
//
//   glyphmaze_screenshots OUTPUT.png
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "games/library_import.h"
#include "engine/word_placement.h"
#include "platform/board_widget.h"
#include "platform/main_window.h"
#include "platform/qt_seams.h"
#include "play/form1.h"
#include "storage/file_profile_store.h"
#include "storage/library.h"
#include "text/utf8.h"

namespace {

using glyphmaze::kBoardSize;

struct Cell {
  int row, col;
};

// The cells that spell word in a straight line on the board, first letter first.
std::optional<std::vector<Cell>> CellsOf(const glyphmaze::engine::Board& board, const std::string& text) {
  const std::u32string word = glyphmaze::text::Characters(text);
  for (const auto& d : glyphmaze::engine::kDirections) {
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        std::vector<Cell> cells;
        for (std::size_t j = 0; j < word.size(); ++j) {
          const int row = r + static_cast<int>(j) * d.rowStep;
          const int col = c + static_cast<int>(j) * d.colStep;
          if (row < 0 || row >= kBoardSize || col < 0 || col >= kBoardSize || board.Read(row, col) != word[j]) break;
          cells.push_back({row, col});
        }
        if (cells.size() == word.size()) return cells;
      }
    }
  }
  return std::nullopt;
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void Key(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "Usage: glyphmaze_screenshots OUTPUT.png\n";
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Glyphmaze");
  const QTemporaryDir folder;
  glyphmaze::storage::FileProfileStore store({folder.path().toStdString(), {}});
  glyphmaze::platform::QtServices services(store);
  glyphmaze::games::ImportGames(store, GLYPHMAZE_SOURCE_DIR "/examples/wsearch.ini", services.library);

  glyphmaze::Form1 form(services.services(), 2026);
  form.Form_Load();
  glyphmaze::platform::MainWindow window(form);
  window.ShowMessagesOver(services.messages);
  window.show();
  window.activateWindow();
  Wait(300);

  int animals = -1;
  for (int i = 0; i < form.List2.ListCount(); ++i) {
    if (form.List2.List(i) == "ANIMALS") animals = i;
  }
  if (animals < 0) {
    std::cerr << "the sample games hold no game ANIMALS\n";
    return 1;
  }
  form.List2.Choose(animals);
  window.Sync();
  for (const char* word : {"ZEBRA", "GIRAFFE"}) {
    const auto cells = CellsOf(form.Grid1, word);
    if (!cells) {
      std::cerr << word << " is not on the board\n";
      return 1;
    }
    for (const Cell& cell : *cells) form.SelectCell(cell.row, cell.col);
  }
  window.Sync();
  // The keyboard's cursor a few cells in, and the clock past its first seconds.
  window.Board().setFocus();
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) Key(window.Board(), key);
  Wait(3200);
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::cerr << "could not write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
