/*
 * Opens an SDL window with an OpenGL ES 3.0 context and numbers each context, so that GPU objects
 * can tell whether theirs is still current. The constructor goes through video, window and context
 * in turn, logging and returning at the first failure with the later members left null. The
 * destructor undoes just the steps that were reached, in reverse.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

Window::Window(const WindowOptions& options)
    : headless_(options.headless), headlessWidth_(options.width), headlessHeight_(options.height) {
  // SDL picks its video driver during the init below, so the hint has to come first.
  if (headless_) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Window: video init failed: ", SDL_GetError());
    return;
  }
  videoInit_ = true;
  // SDL reads these attributes when it creates the window and the context, so they must precede
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  // The screens lay themselves out for the size they start with, as on a
  // phone, so a window that the player could resize would leave panels off
  // its edges.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen && !headless_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    Log::Error("Window: cannot open a window: ", SDL_GetError());
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error("Window: no OpenGL ES 3.0 context: ", SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Ids count up from 1, so a later context does not take over the id of a destroyed one, and 0
  // stays free for none.
  contextId_ = nextContextId_++;
  currentContextId_ = contextId_;
  const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Both are Mesa's CPU rasterizers; the name is searched for because the renderer string carries
  // further details.
  softwareRaster_ = renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  Log::Info("Window: ", width(), "x", height(), ", ", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            ", ", renderer);
}

Window::~Window() {
  if (context_) {
    // If a newer window has made its context current since, its id must survive this destructor.
    if (currentContextId_ == contextId_) currentContextId_ = 0;
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Counts pixels, which on a high-density display can exceed the size asked for; without a window
// it is 0.
int Window::width() const {
  if (headless_) return headlessWidth_;
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  if (headless_) return headlessHeight_;
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::SetSize(int w, int h) {
  if (headless_) {
    if (w != headlessWidth_ || h != headlessHeight_)
      Log::Warning("Window: a headless window keeps its size of ", headlessWidth_, "x", headlessHeight_);
    return;
  }
  if (window_) SDL_SetWindowSize(window_, w, h);
}

void Window::Swap() {
  if (window_ && context_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
