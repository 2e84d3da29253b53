#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/puzzle_code.h"
#include "text/utf8.h"

namespace glyphmaze::testing {

// "K7P2-MQX9-4DW3" (the first format) or "CQ4M-SA3X-DYSZ-KUEB": three or
// four groups of four symbols of the codes' alphabet.
inline bool LooksLikeCode(std::string_view text) {
  if (text.size() != 14 && text.size() != 19) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i % 5 == 4;
    if (dash ? text[i] != '-' : engine::kCodeAlphabet.find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}

// The first code in text, the longer form first where both could be read;
// empty when there is none.
inline std::string CodeIn(std::string_view text) {
  for (std::size_t at = 0; at + 14 <= text.size(); ++at) {
    for (const std::size_t size : {19u, 14u}) {
      if (at + size <= text.size() && LooksLikeCode(text.substr(at, size))) return std::string(text.substr(at, size));
    }
  }
  return {};
}

// A place a key names: "row 3, column 5, down and left", counted from 1.
struct KeyPlace {
  int row = 0;  // from 0
  int col = 0;
  int rowStep = 0;
  int colStep = 0;
};

inline std::optional<KeyPlace> ReadKeyPlace(const std::string& where) {
  KeyPlace place;
  int used = 0;
  if (std::sscanf(where.c_str(), "row %d, column %d, %n", &place.row, &place.col, &used) != 2 || used == 0) {
    return std::nullopt;
  }
  const std::string words = where.substr(static_cast<std::size_t>(used));
  const bool down = words.starts_with("down");
  const bool up = words.starts_with("up");
  place.rowStep = down ? 1 : up ? -1 : 0;
  place.colStep = words.ends_with("right") ? 1 : words.ends_with("left") ? -1 : 0;
  if (place.rowStep == 0 && place.colStep == 0) return std::nullopt;
  --place.row;
  --place.col;
  return place;
}

// The letters of length cells from place on, as letterAt(row, col) gives
// them; it stops at the board's edge.
inline std::string SpellAt(const KeyPlace& place, std::size_t length,
                           const std::function<char32_t(int, int)>& letterAt) {
  std::string spelt;
  int row = place.row;
  int col = place.col;
  for (std::size_t i = 0; i < length && row >= 0 && row < 15 && col >= 0 && col < 15; ++i) {
    spelt += text::Utf8(letterAt(row, col));
    row += place.rowStep;
    col += place.colStep;
  }
  return spelt;
}

}  // namespace glyphmaze::testing
