/*
 * Converts between bytes and code points without ever failing on bad input. WellFormedLength
 * decides whether a valid UTF-8 sequence starts at a position; DecodeAt builds on it and reads a
 * byte that starts none as a Windows-1252 character. Characters, CharacterCount and
 * FirstCharacters walk the text by DecodeAt's next position, so they agree on where each character
 * ends. The Utf8 functions go the other way.
 */
#include "text/utf8.h"

#include <array>

namespace glyphmaze::text {

namespace {

// Windows-1252 for 0x80 to 0x9F; its five unassigned codes stay as they are.
constexpr std::array<char32_t, 32> kWindows1252{
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// Outside 0x80 to 0x9F the byte's value is already its code point: E9 is "é", U+00E9.
char32_t StrayByte(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kWindows1252[byte - 0x80u] : char32_t{byte};
}

bool IsContinuation(std::string_view text, std::size_t at) {
  // The bounds test makes a sequence cut off by the end of the text fail like any other broken
  // one.
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the well-formed character at text[at], 0 when there is none:
// no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
  // Reads text[at] unchecked, so at must lie below text.size().
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t lowest = 0;
  // C0 and C1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    lowest = 0x10000;
  } else {
    return 0;
  }
  // The shift keeps just the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three and
  // 0x07 for four.
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text, at + i)) return 0;
    value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
  }
  // lowest catches overlong forms: E0 80 AF gives 0x2F, below 0x800, and is refused.
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const std::size_t length = WellFormedLength(text, at);
  const auto lead = static_cast<unsigned char>(text[at]);
  // Only one byte is consumed, so a valid character right after a broken lead byte is still found.
  if (length == 0) return {StrayByte(lead), at + 1, true};
  if (length == 1) return {lead, at + 1};
  char32_t value = lead & (0x7Fu >> length);
  // The continuation bytes need no check here, as WellFormedLength has already tested them.
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
  return {value, at + length};
}

std::u32string Characters(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = DecodeAt(text, at);
    characters += d.character;
    at = d.next;
  }
  return characters;
}

// Picks the shortest form by the size of c: U+00E9 gives C3 A9. The value itself is not checked,
// so the output is well-formed only for code points up to U+10FFFF that are no surrogates.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Utf8(std::u32string_view characters) {
  std::string out;
  out.reserve(characters.size());
  for (const char32_t c : characters) out += Utf8(c);
  return out;
}

// Takes each byte by itself, even where the bytes would form valid UTF-8: C3 A9 becomes "Ã©", not
// "é".
std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) out += Utf8(StrayByte(static_cast<unsigned char>(byte)));
  return out;
}

std::string WellFormed(std::string_view text) {
  // Text that is already valid is returned byte for byte; otherwise only the stray bytes change,
  // into the characters DecodeAt reads them as.
  if (IsWellFormed(text)) return std::string(text);
  return Utf8(Characters(text));
}

bool IsWellFormed(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = WellFormedLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = DecodeAt(text, at).next) ++count;
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  if (text.size() <= count) return text;  // a character takes a byte at least
  std::size_t at = 0;
  // Moves at by whole characters, so the cut cannot split one. The result is a view into text and
  // lives no longer than its bytes.
  for (std::size_t n = 0; n < count && at < text.size(); ++n) at = DecodeAt(text, at).next;
  return text.substr(0, at);
}

}  // namespace glyphmaze::text
