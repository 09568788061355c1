/*
 * Formats floats and doubles through std::to_chars, which ignores the locale; the public methods
 * only choose the value and format for one shared helper.
 */
#include "engine/core/float_text.h"

#include <charconv>

#include "engine/core/mathf.h"

namespace engine {

namespace {

template <typename T, typename... Format>
std::string ToChars(T v, Format... format) {
  // Large enough for the longest text: -FLT_MAX with two decimals takes 43 characters.
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v, format...);
  return std::string(buffer, r.ptr);
}

}  // namespace

std::string FloatText::Shortest(float v) { return ToChars(v); }

std::string FloatText::Shortest(double v) { return ToChars(v); }

std::string FloatText::Hundredths(float v) {
  // + 0.0 turns a rounded -0 into 0: "-0.00" would read as a sign.
  return ToChars(static_cast<double>(RoundHundredths(v)) + 0.0, std::chars_format::fixed, 2);
}

}  // namespace engine
