#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace glyphmaze::testing {

// The slot of a name in an open-addressing table of 2^bits slots under an
// unkeyed FNV-1a hash of the lower-case name, folded to 32 bits: the hash
// such a table would use.
inline std::uint32_t FnvSlot(const std::string& name, int bits) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    hash *= 1099511628211ull;
  }
  return static_cast<std::uint32_t>(hash ^ (hash >> 32)) & ((1u << bits) - 1);
}

// count section headers of eight-letter names. Crafted ones all fall in the
// first 256 slots of the table such a hash would use for them, so that with
// linear probing each name added walks past all added before.
inline std::string SectionNames(int count, bool crafted) {
  int bits = 3;
  while ((1 << bits) < 2 * count) ++bits;
  std::mt19937_64 random(20250611);
  std::string text;
  for (int made = 0; made < count;) {
    std::string name(8, 'A');
    for (char& c : name) c = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[random() % 36];
    if (crafted && FnvSlot(name, bits) >= 256) continue;
    text += "[" + name + "]\n";
    ++made;
  }
  return text;
}

}  // namespace glyphmaze::testing
