#pragma once

#include <string>
#include <string_view>

// How the library file holds numbers.
namespace glyphmaze::text {

// The decimal number at the start of text (sign, point and exponent allowed,
// blanks before it skipped), else 0. Never depends on the locale.
double ReadNumber(std::string_view text);

// The general number form: at most 15 significant digits, "." as the point,
// no trailing zeros, and the exponent form (1.53935185185185E-03) when the
// plain form would need more than 15 digits after the point.
std::string FormatGeneralNumber(double value);

}  // namespace glyphmaze::text
