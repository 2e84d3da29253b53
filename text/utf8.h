#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text as characters. Names and words are kept as UTF-8; a board cell holds
// one character, and every limit counts characters, not bytes.
namespace glyphmaze::text {

// The characters of text. A byte that does not start a well-formed UTF-8
// character (a hand-written Latin-1 file's "é") is one character of its own:
// the Windows-1252 character of that code, which beyond 0x9F is Latin-1's.
std::u32string Characters(std::string_view text);

std::string Utf8(std::u32string_view characters);
std::string Utf8(char32_t character);

// Utf8(Characters(text)): the same text, every stray byte made the
// character it stands for.
std::string WellFormed(std::string_view text);
bool IsWellFormed(std::string_view text);

// Text of a single-byte file (Latin-1, or Windows-1252 with its quotes and
// "Œ") as UTF-8: every byte the character StrayByte makes of it.
std::string FromWindows1252(std::string_view bytes);

// How many characters Characters(text) makes.
std::size_t CharacterCount(std::string_view text);

// The first count characters of text, as Characters counts them.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The character that starts at text[at], and where the next one starts;
// stray when text[at] begins no well-formed character, which is then that
// byte read as Windows-1252.
struct Decoded {
  char32_t character;
  std::size_t next;
  bool stray = false;
};
Decoded DecodeAt(std::string_view text, std::size_t at);

}  // namespace glyphmaze::text
