#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace glyphmaze::testing {

// The bytes of a gettext catalogue (".mo") holding entries, each an original
// ("context\x04english", "english", or "" for the header) and its
// translation; big-endian where asked, as a catalogue made on such a
// machine is. The originals are sorted, as msgfmt writes them.
inline std::string MoFile(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  std::sort(entries.begin(), entries.end());
  std::string bytes;
  const auto word = [&bytes, bigEndian](std::size_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<char>((value >> shift) & 0xff));
    }
  };
  const std::size_t count = entries.size();
  const std::size_t originals = 28;
  const std::size_t translations = originals + 8 * count;
  std::size_t strings = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);  // no hash table
  word(strings);
  std::string pool;
  std::vector<std::pair<std::size_t, std::size_t>> places[2];
  for (int side = 0; side < 2; ++side) {
    for (const auto& entry : entries) {
      const std::string& text = side == 0 ? entry.first : entry.second;
      places[side].emplace_back(text.size(), strings + pool.size());
      pool += text;
      pool.push_back('\0');
    }
  }
  for (const auto& side : places) {
    for (const auto& [length, offset] : side) {
      word(length);
      word(offset);
    }
  }
  return bytes + pool;
}

}  // namespace glyphmaze::testing
