#pragma once

#include <string>
#include <string_view>

// The forms in which the designer stores names and words.
namespace glyphmaze::designer {

// Every letter that has a capital in capitals ("Café Ölçü" -> "CAFÉ ÖLÇÜ"),
// every other character as it is: the form of a listed name.
std::string UpperCase(std::string_view text);

// The section a game's words go to: the name as typed, keeping the letter
// case of its header, with every letter outside ASCII in capitals. Section
// names match without regard to ASCII letter case only, and the games list
// holds the name in capitals: "Café" would not be found as "CAFÉ".
std::string SectionOf(std::string_view name);

// The letters of text, in either case: accented Latin letters folded to
// their base letters ("Café" -> "Cafe", "Straße" -> "Strasse"), everything
// else gone (digits, blanks, punctuation, letters of other alphabets).
std::string LettersOnly(std::string_view text);

// Text without its spaces, and without line breaks and NULs, which the file
// cannot hold in a value.
std::string WithoutSpaces(std::string_view text);

}  // namespace glyphmaze::designer
