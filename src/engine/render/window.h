// The app's window and its OpenGL ES 3.0 context (SDL inside). Headless runs
// use SDL's offscreen video driver, which renders through Mesa's EGL without a
// display server; everything else behaves as in a window.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "petanque";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool headless = false;
  bool vsync = true;  // adaptive when the driver has it, else plain

  // An offscreen window without vsync, as tests, benchmarks and screenshots use.
  static WindowOptions Headless(int w, int h) {
    WindowOptions o;
    o.headless = true;
    o.width = w;
    o.height = h;
    o.vsync = false;
    return o;
  }
};

class Window {
 public:
  // Opens the window; Ok() tells whether it worked (the reason is logged).
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return context_ != nullptr; }
  bool headless() const { return headless_; }
  // Size of the drawable area in pixels.
  int width() const;
  int height() const;
  // A headless window keeps the size it was made with: the offscreen
  // driver's surface cannot grow.
  void SetSize(int width, int height);
  void Swap();

  // Identity of the current GL context, 0 when there is none. GPU objects
  // remember the context they were made in and are only deleted in it.
  static unsigned ContextId() { return currentContextId_; }
  // Whether the current context draws on the CPU, where anisotropic
  // filtering costs most of a frame.
  static bool SoftwareRaster() { return softwareRaster_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool headless_ = false;
  bool videoInit_ = false;
  int headlessWidth_ = 0, headlessHeight_ = 0;
  unsigned contextId_ = 0;

  static inline unsigned currentContextId_ = 0;
  static inline unsigned nextContextId_ = 1;
  static inline bool softwareRaster_ = false;
};

}  // namespace engine
