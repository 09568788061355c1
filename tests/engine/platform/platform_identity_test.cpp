/*
 * Checks that a new PlatformIdentity reports the development desktop, and that Set replaces the
 * answer.
 */
#include "engine/platform/platform_identity.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformIdentityTest, TheDesktopBuildIsTheDevelopmentRunUntilATestSaysOtherwise) {
  PlatformIdentity identity;
  EXPECT_EQ(identity.platform(), Platform::DesktopDevelopment);
  identity.Set(Platform::IOS);
  EXPECT_EQ(identity.platform(), Platform::IOS);
}

}  // namespace
}  // namespace engine
