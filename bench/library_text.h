#pragma once

#include <cstdio>
#include <string>

#include "storage/library.h"

// The library every benchmark works on, as the designer writes it: the
// settings, the games list and sixteen words a game; 4,096 games unless
// asked for fewer. With sections beyond the games', the sections of games no
// longer listed (a deleted game's words left behind) lie between the games'
// sections until the file holds that many sections in all.
namespace glyphmaze::bench {

inline std::string GameName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "GAME%04d", n);
  return name;
}

// A word of letters only, as the designer stores them: "WORD" and n in four
// letters, A to Z for the digits of base 26.
inline std::string Word(int n) {
  std::string word = "WORDAAAA";
  for (std::size_t i = word.size(); i > 4 && n > 0; --i, n /= 26) word[i - 1] = static_cast<char>('A' + n % 26);
  return word;
}

inline void AppendSection(std::string& text, const std::string& name, int number) {
  text.append("[").append(name).append("]\n");
  for (int w = 1; w <= 16; ++w) text += std::to_string(w) + "=" + Word(number * 16 + w) + "\n";
}

inline std::string LibraryText(int games = storage::kMaxGames, int sections = 0) {
  std::string text = "[Settings]\nVisible=1\nPractice=0\nTime=0.001875\nTitle=GAME0001\n[games]\n";
  for (int g = 1; g <= games; ++g) text += std::to_string(g) + "=" + GameName(g) + "\n";
  // Settings and games are two sections of the count.
  const int unlisted = games > 0 ? sections - games - 2 : 0;
  int left = 0;
  for (int g = 1; g <= games; ++g) {
    AppendSection(text, GameName(g), g);
    for (; left < unlisted && left < static_cast<long long>(g) * unlisted / games; ++left) {
      AppendSection(text, "OLD" + std::to_string(left + 1), games + left + 1);
    }
  }
  return text;
}

}  // namespace glyphmaze::bench
