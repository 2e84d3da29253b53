#include "designer/words.h"

namespace glyphmaze::designer {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// Bytes of a character outside ASCII are never letters, so it goes whole.
std::string LettersOnly(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (IsAsciiLetter(c)) letters += c;
  }
  return letters;
}

std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\0') kept += c;
  }
  return kept;
}

}  // namespace glyphmaze::designer
