// Numbers as text for the log and the traces: '.' as the decimal point
// whatever the locale, so a line reads the same on every machine.
#pragma once

#include <string>

namespace engine {

class FloatText {
 public:
  FloatText() = delete;

  // The shortest text that reads back as the same value: 0.1f gives "0.1".
  static std::string Shortest(float v);
  static std::string Shortest(double v);
  // Two decimals, rounded as RoundHundredths does: 0.125f gives "0.12".
  static std::string Hundredths(float v);
};

}  // namespace engine
