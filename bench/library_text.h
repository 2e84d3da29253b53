#pragma once

#include <cstdio>
#include <string>

#include "storage/library.h"

// The 4,096-game library the storage and designer benchmarks work on, as the
// designer writes it: the settings, the games list and sixteen words a game.
namespace glyphmaze::bench {

inline std::string GameName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "GAME%04d", n);
  return name;
}

inline std::string LibraryText() {
  std::string text = "[Settings]\nVisible=1\nPractice=0\nTime=0.001875\nTitle=GAME0001\n[games]\n";
  for (int g = 1; g <= storage::kMaxGames; ++g) text += std::to_string(g) + "=" + GameName(g) + "\n";
  for (int g = 1; g <= storage::kMaxGames; ++g) {
    text.append("[").append(GameName(g)).append("]\n");
    for (int w = 1; w <= 16; ++w) text += std::to_string(w) + "=WORD" + std::to_string(g * 16 + w) + "\n";
  }
  return text;
}

}  // namespace glyphmaze::bench
