/*
 * Converts between decimal text and double with from_chars and to_chars, which ignore the locale.
 * Reading turns anything unusable into 0, and writing turns zero and non-finite values into "0",
 * so neither reports an error.
 */
#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace glyphmaze::text {

double ReadNumber(std::string_view text) {
  // For empty or all-blank text the search gives npos, which min cuts down to the size.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const bool negative = text.starts_with('-');
  // The sign is taken off by hand because from_chars does not accept a plus.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // A digit or a point first: from_chars would also take a second sign, "inf" and "nan".
  double value = 0;
  if (text.empty() || (text[0] != '.' && (text[0] < '0' || text[0] > '9'))) return 0;
  // Text after the number is ignored, so "12abc" reads as 12.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;  // out of range reads as no number
  return negative ? -value : value;
}

std::string FormatGeneralNumber(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  // 15 significant digits, correctly rounded, in the form d.dddddddddddddde±x.
  char buffer[40];
  // One digit before the point and 14 after make the 15.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = sci.find('e');
  std::string digits = std::string(1, sci[0]).append(sci.substr(2, e - 2));
  int exponent = 0;
  // The plus in "e+05" must be skipped, as from_chars would reject it.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());
  std::string out = value < 0 ? "-" : "";
  // count - 1 - exponent is the number of decimals the plain form needs: 0.00153935185185185 has
  // 15 digits and exponent -3, so 17, and takes the exponent form.
  if (count - 1 - exponent > 15 || exponent >= 15) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out.append(digits, 0, 1).append(count > 1 ? "." : "").append(digits, 1).append(tail);
  }
  if (exponent < 0) return out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  // A whole number gets its stripped zeros back: 1200 is "12" with exponent 3, so two are added.
  if (count <= exponent + 1) return out.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
  const auto point = static_cast<std::size_t>(exponent + 1);
  return out.append(digits, 0, point).append(".").append(digits, point);
}

}  // namespace glyphmaze::text
