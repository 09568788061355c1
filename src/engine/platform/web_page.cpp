/*
 * Checks an address, then that a real video driver is running, and only then hands it to SDL; each
 * way out is logged.
 */
#include "engine/platform/web_page.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Only a real display has a browser to show the page to.
bool HasDisplay() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view d(driver);
  return d != "offscreen" && d != "dummy";
}

}  // namespace

bool WebPage::Acceptable(std::string_view address) {
  if (!StartsWith(address, "https://") && !StartsWith(address, "http://") && !StartsWith(address, "file:///"))
    return false;
  // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
  // control characters.
  for (char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

bool WebPage::Open(std::string_view address) {
  // SDL needs a null-terminated string, which a string_view does not promise. An embedded null is
  // refused by Acceptable, so the address cannot be cut short.
  const std::string a(address);
  if (!Acceptable(address)) {
    Log::Error("web page: refused address \"", a, "\"");
    return false;
  }
  if (!HasDisplay()) {
    Log::Warning("web page: no display to open ", a);
    return false;
  }
  if (SDL_OpenURL(a.c_str()) != 0) {
    Log::Error("web page: could not open ", a, ": ", SDL_GetError());
    return false;
  }
  Log::Info("web page: opened ", a);
  return true;
}

}  // namespace engine
