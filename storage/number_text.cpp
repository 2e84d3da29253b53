/*
 * Reads a number from the start of a text and writes one with at most 15 significant digits. It
 * relies on from_chars and to_chars, whose decimal point does not change with the locale. Text
 * without a number reads as 0.
 */
#include "storage/number_text.h"

#include <charconv>
#include <cmath>

namespace glyphmaze::storage {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest prefix of text that is a decimal number:
// digits, an optional point with digits, an optional exponent with digits.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point will do: ".5" and "5." are numbers, "." is not.
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only with a digit: "2e+" has length 1 and reads as 2.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0;
  text.remove_prefix(start);
  bool negative = false;
  // The sign is taken off here because from_chars accepts no plus sign and NumberLength knows no
  // sign at all.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t length = NumberLength(text);
  if (length == 0) return 0;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + length, value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0;  // out of range reads as no number
  return negative ? -value : value;
}

std::string FormatGeneralNumber(double value) {
  // Negative zero equals 0, so it is written without its sign.
  if (!std::isfinite(value) || value == 0) return "0";
  std::string out = value < 0 ? "-" : "";
  // 15 significant digits, correctly rounded, in the form d.dddddddddddddde±x.
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = sci.find('e');
  // 150 comes as 1.50000000000000e+02: its digits without the point become "15" once the zeros are
  // cut, and exponent becomes 2.
  std::string digits = std::string(1, sci[0]) + std::string(sci.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  const int count = static_cast<int>(digits.size());
  // 0.00015 has digits "15" and exponent -4, so it needs 5 decimals and stays plain; 1e-16 needs
  // 16 and becomes 1E-16. At the other end 1e15 becomes 1E+15.
  const int decimalsNeeded = std::max(0, count - 1 - exponent);
  if (decimalsNeeded > 15 || exponent >= 15) {
    out += digits[0];
    if (count > 1) out.append(".").append(digits, 1);
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  // 12.5 has digits "125" and exponent 1, so the point goes after two digits; 150 takes the middle
  // case and gets one zero back.
  if (exponent < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (count <= exponent + 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return out;
}

}  // namespace glyphmaze::storage
