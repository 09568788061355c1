// UTF-8 to code points and back. Malformed bytes decode to U+FFFD, so text
// from outside can never stop a decode halfway.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t c);
  // Length of the UTF-8 sequence that starts at text[i], or 0 if it is not a
  // well-formed one (overlong forms, surrogates and values past U+10FFFF refused).
  static std::size_t SequenceLength(std::string_view text, std::size_t i);
};

}  // namespace engine
