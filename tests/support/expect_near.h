// Vectors compared axis by axis within a tolerance each test picks.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/vec.h"

namespace testing_support {

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace testing_support
