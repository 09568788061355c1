// Word breaks inside Thai text, which has no spaces between words: libthai's
// dictionary breaker. Without its dictionary no break is found (logged once)
// and long Thai lines fall back to breaking between letter clusters.
#pragma once

#include <string_view>
#include <vector>

struct _ThBrk;

namespace engine {

class ThaiBreaker {
 public:
  ThaiBreaker();
  ~ThaiBreaker();
  ThaiBreaker(const ThaiBreaker&) = delete;
  ThaiBreaker& operator=(const ThaiBreaker&) = delete;

  static bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
  // Offsets into `thai` (0 < offset < size) where a line may break.
  std::vector<std::size_t> Breaks(std::u32string_view thai);

 private:
  _ThBrk* brk_ = nullptr;
};

}  // namespace engine
