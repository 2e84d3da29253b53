#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace glyphmaze::engine {

// The main window's game and record state. A game is in progress while the
// word list holds words and GameWon is 0.
struct GameState {
  double BestTime = 0;         // days; fastest win ever, 0 = no record
  std::string BestTitle;       // the game of BestTime
  double SessionBestTime = 0;  // days; fastest win of this run, 0 = none yet
  std::string SessionBestTitle;
  std::int16_t GameWon = 0;    // 1 once the current game has been won
  std::int16_t WordCount = 0;  // words in play in the current game, 0 to 16
  double StartTime = 0;        // date-time the current game's clock started
  std::int16_t PracticeMode = 0;
  std::int16_t ClickCount = 0;            // cells in the current selection
  std::array<std::int16_t, 33> ClickX{};  // ring centres (twips) of the selection's clicks
  std::array<std::int16_t, 33> ClickY{};
  std::int32_t MarkColour = 0;  // palette index of the next found word's rings
  std::string Selection;        // letters clicked so far
  // The name of the game being played, taken when it started: the games list's
  // selection may move on, or be gone after the designer, while it runs.
  std::string PlayingTitle;
};

}  // namespace glyphmaze::engine
