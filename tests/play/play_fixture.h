#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tests/support/boards.h"
#include "tests/support/fakes.h"
#include "tests/support/recording_profile_store.h"
#include "play/form1.h"

namespace glyphmaze::testing {

// A started main window over a prepared library file. Games are set up
// directly from a board fixture, so every board is known to the test.
class PlayTest : public ::testing::Test {
 protected:
  // The window as start-up leaves it; writes made by start-up are forgotten.
  void Start() {
    form.Form_Load();
    store.writes.clear();
  }

  // A game in play on the given board, as a new game leaves it.
  void StartGame(const BoardRows& rows, std::initializer_list<const char*> words, std::string title = "ANIMALS") {
    form.Timer2.SetEnabled(false);
    form.Grid1.Clear();
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const char letter = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        if (letter == '.') continue;  // an empty cell
        form.Grid1.Write(r, c, letter);
        form.Grid1.Format(r, c);
      }
    }
    form.List1.Clear();
    for (const char* word : words) form.List1.AddItem(word);
    form.WordCount = static_cast<std::int16_t>(words.size());
    form.MarkColour = 0;
    form.ShowBoard();
    form.Timer1.SetEnabled(true);
    form.StartTime = fakes.clock.Now();
    form.GameWon = 0;
    form.PlayingTitle = std::move(title);
  }

  // A press in the middle of cell (row, col).
  void Press(int row, int col) {
    form.Picture1_MouseDown(1, 0, static_cast<float>(500 * col + 250), static_cast<float>(500 * row + 250));
  }

  // C, A, T along row 0 of the animals board.
  void PressCat() {
    for (int col = 0; col < 3; ++col) Press(0, col);
  }

  RecordingProfileStore store;
  FakeServices fakes{store};
  Form1 form{fakes.services()};
};

// C A T S in row 0 from column 0, D O G down column 14 from row 2; the rest
// is filled with letters no word begins with.
inline constexpr BoardRows kAnimalsBoard{
    "CATSQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQD", "QQQQQQQQQQQQQQO", "QQQQQQQQQQQQQQG",
    "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ",
    "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ", "QQQQQQQQQQQQQQQ",
};

}  // namespace glyphmaze::testing
