/*
 * Owns a libthai breaker and asks it for the word boundaries inside a run of Thai text.
 */
#include "engine/ui/thai_breaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

ThaiBreaker::ThaiBreaker() : brk_(th_brk_new(nullptr)) {
  if (!brk_) Log::Error("text: the Thai word dictionary could not be loaded; Thai lines break between letters");
}

ThaiBreaker::~ThaiBreaker() {
  if (brk_) th_brk_delete(brk_);
}

std::vector<std::size_t> ThaiBreaker::Breaks(std::u32string_view thai) {
  std::vector<std::size_t> out;
  if (!brk_ || thai.size() < 2) return out;
  // libthai reads a null-terminated wide string.
  std::wstring wide(thai.begin(), thai.end());
  // A run has fewer inner breaks than characters, so this is room enough. Thai characters each
  // take one wchar_t, so positions found are also offsets into `thai`.
  std::vector<int> pos(thai.size());
  const int n = th_brk_wc_find_breaks(brk_, wide.c_str(), pos.data(), pos.size());
  for (int i = 0; i < n; ++i)
    if (pos[i] > 0 && static_cast<std::size_t>(pos[i]) < thai.size()) out.push_back(static_cast<std::size_t>(pos[i]));
  return out;
}

}  // namespace engine
