// Opens a web page or a local page in the user's browser (xdg-open on Linux,
// started by SDL without a shell). Only http, https and file addresses are
// opened; a refused address, a failure, or a run without a real window is
// logged and does nothing else.
#pragma once

#include <string_view>

namespace engine {

class WebPage {
 public:
  WebPage() = delete;

  // Whether the browser was asked to open it.
  static bool Open(std::string_view address);
  // The scheme and characters that Open accepts (no control characters).
  static bool Acceptable(std::string_view address);
};

}  // namespace engine
