#pragma once

#include <string>
#include <string_view>

// Letters: capitals, and the fold of accented Latin letters to the letters
// A to Z. The designer's Save and the reading of word lists store words
// through FoldWord, so both give a word the same letters.
namespace glyphmaze::text {

// The capital of a letter that has a single one ("é" -> "É"); any other
// character as it is ("ß" has no single capital and stays).
char32_t Capital(char32_t c);

// Text with every letter that has a capital in capitals, as well-formed
// UTF-8 ("Café Ölçü" -> "CAFÉ ÖLÇÜ"); every other character as it is.
std::string Capitals(std::string_view text);

// A letter of any alphabet.
bool IsLetter(char32_t c);

// The base letters A to Z, in the letter's own case, that a Latin letter
// folds to ("É" -> "E", "ç" -> "c", "ß" -> "ss", "Æ" -> "AE"); the letter
// itself for "A" to "Z" and "a" to "z"; empty for any other character.
std::string_view FoldLatin(char32_t c);

// A word made letters only: its Latin letters folded, in their own case;
// accents written as marks after their letter, digits, blanks, punctuation
// and letters of other alphabets removed. foreign holds the letters of other
// alphabets that were removed, in order.
struct FoldedWord {
  std::string letters;  // "A" to "Z" and "a" to "z" only
  std::u32string foreign;
};
FoldedWord FoldWord(std::string_view text);

// Text to show a player or a terminal: a control character (C0, DEL, C1) as
// an escape ("\t", "\n", "\x01"), a backslash doubled, every byte that is
// no part of a well-formed UTF-8 character as "\xHH", so that no escape
// sequence reaches a terminal.
std::string Printable(std::string_view text);

// A player's text echoed back in a message: Printable, and cut after
// maxCharacters characters with "…", so that a long paste does not fill the
// screen.
std::string Echoed(std::string_view text, std::size_t maxCharacters = 40);

// Whether two names are the same but for letter case and accents ("fête
// française" and "FÊTE FRANÇAISE"; "CAFE" and "CAFÉ").
bool SameLetters(std::string_view a, std::string_view b);

// Whether a comes before b in a sorted list: character by character, a
// Latin letter by its base letters ("É" beside "E"), letter case aside.
bool AlphabeticallyBefore(std::string_view a, std::string_view b);

}  // namespace glyphmaze::text
