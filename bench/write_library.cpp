// Prints the benchmarks' library file for the whole-process benchmarks:
//   glyphmaze_write_library [GAMES [SECTIONS]]
// GAMES from 0 to 4096 (default 4096); SECTIONS the file's sections in all,
// unlisted games' sections making up the difference.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/library_text.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : glyphmaze::storage::kMaxGames;
  const int sections = argc > 2 ? std::atoi(argv[2]) : 0;
  if (games < 0 || games > glyphmaze::storage::kMaxGames || sections < 0) {
    std::fprintf(stderr, "usage: %s [GAMES (0 to %d) [SECTIONS]]\n", argv[0], glyphmaze::storage::kMaxGames);
    return 2;
  }
  const std::string text = glyphmaze::bench::LibraryText(games, sections);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
