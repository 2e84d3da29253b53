#pragma once

#include <string>
#include <string_view>

// The forms in which the designer stores names and words.
namespace glyphmaze::designer {

// ASCII letters in upper case, every other byte as it is: the case the
// library's names are matched without.
std::string UpperCase(std::string_view text);

// The letters A to Z of text, in either case; everything else goes,
// characters outside ASCII whole.
std::string LettersOnly(std::string_view text);

// Text without its spaces, and without line breaks and NULs, which the file
// cannot hold in a value.
std::string WithoutSpaces(std::string_view text);

}  // namespace glyphmaze::designer
