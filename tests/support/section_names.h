#pragma once

#include <random>
#include <string>

namespace glyphmaze::testing {

// count section headers of eight-character names. Crafted ones share their
// first five characters, so that every comparison of names in order, as the
// store's index of sections makes them, reads the names through to their
// end; random ones mostly differ at their first.
inline std::string SectionNames(int count, bool crafted) {
  std::mt19937_64 random(20250611);
  std::string text;
  for (int made = 0; made < count; ++made) {
    std::string name(8, 'A');
    for (std::size_t i = crafted ? 5 : 0; i < name.size(); ++i) {
      name[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[random() % 36];
    }
    text += "[" + name + "]\n";
  }
  return text;
}

}  // namespace glyphmaze::testing
