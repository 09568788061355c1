#include "engine/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "headless_gl.h"

namespace engine {
namespace {

class WindowTest : public HeadlessGl {};

// The screens are laid out once for the size they start with.
TEST_F(WindowTest, ThePlayerCannotResizeTheWindow) {
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE, 0u);
}

}  // namespace
}  // namespace engine
