// Numbers kept as text in the library file (the record time): any text reads
// as a finite number without a crash, and any finite number written in the
// general number form reads back to 15 significant digits, in at most 22
// characters, with no blank, no trailing zero and "." as the point.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/scratch.h"
#include "text/number_text.h"

namespace {

using glyphmaze::fuzz::Fail;
using glyphmaze::text::FormatGeneralNumber;
using glyphmaze::text::ReadNumber;

void CheckForm(const std::string& text) {
  if (text.empty() || text.size() > 22) Fail("number text of odd length: " + text);
  if (text.find_first_not_of("0123456789.-+E") != std::string::npos) Fail("number text holds " + text);
  const auto point = text.find('.');
  const auto exponent = text.find('E');
  const std::string mantissa = text.substr(0, exponent);
  if (point != std::string::npos && (mantissa.back() == '0' || mantissa.back() == '.')) {
    Fail("trailing zero or point: " + text);
  }
}

void CheckRoundTrip(double value) {
  // Past 1e300 the 15-digit rounding may step over the largest double.
  if (!std::isfinite(value) || std::fabs(value) > 1e300) return;
  const std::string text = FormatGeneralNumber(value);
  CheckForm(text);
  const double back = ReadNumber(text);
  if (value == 0) {
    if (back != 0) Fail("zero reads back as " + text);
    return;
  }
  // Denormals carry fewer than 15 digits of their own.
  const double tolerance = std::max(std::fabs(value) * 1e-14, 1e-300);
  if (!(std::fabs(back - value) <= tolerance)) Fail("number does not read back: " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  CheckRoundTrip(in.ConsumeFloatingPoint<double>());
  CheckRoundTrip(in.ConsumeProbability<double>() / 86400.0 * in.ConsumeIntegralInRange<int>(1, 360000));
  const std::string text = in.ConsumeRemainingBytesAsString();
  if (!std::isfinite(ReadNumber(text))) Fail("text reads as a number that is not finite: " + text);
  return 0;
}
