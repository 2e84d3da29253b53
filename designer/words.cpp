/*
 * Turns typed names and words into their stored forms, leaving the letter rules to the text
 * functions.
 */
#include "designer/words.h"

#include "text/letters.h"
#include "text/utf8.h"

namespace glyphmaze::designer {

std::string UpperCase(std::string_view text) { return text::Capitals(text); }

std::string SectionOf(std::string_view name) {
  std::u32string characters = text::Characters(name);
  for (char32_t& c : characters) {
    // ASCII letters keep their case, so "Café" becomes "CafÉ".
    if (c >= 0x80) c = text::Capital(c);
  }
  return text::Utf8(characters);
}

std::string LettersOnly(std::string_view text) { return text::FoldWord(text).letters; }

std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so none is cut.
    if (c != ' ' && c != '\n' && c != '\r' && c != '\0') kept += c;
  }
  return kept;
}

}  // namespace glyphmaze::designer
