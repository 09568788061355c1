// A hidden window with a GL ES context, shared by the GL tests of one test
// program (contexts are slow to make on the software driver).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/window.h"

namespace engine {

class HeadlessGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowOptions options;
    options.headless = true;
    options.width = 160;
    options.height = 120;
    options.vsync = false;
    window_ = std::make_unique<Window>(options);
  }
  static void TearDownTestSuite() { window_.reset(); }
  void SetUp() override { ASSERT_TRUE(window_ && window_->Ok()) << "no headless GL context"; }

  static inline std::unique_ptr<Window> window_;
};

}  // namespace engine
