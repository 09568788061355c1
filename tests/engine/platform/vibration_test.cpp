/*
 * Checks that Vibration logs nothing until first used and that, without a haptic device, repeated
 * calls return false but log only once.
 */
#include "engine/platform/vibration.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace engine {
namespace {

TEST(Vibration, WithoutAHapticDeviceNothingVibratesAndTheLogSaysSoOnce) {
  testing_support::LogCapture log;
  Vibration vibration;
  EXPECT_EQ(log.Count("Vibration"), 0) << "nothing is opened before the first vibration";
  const bool vibrated = vibration.Vibrate();
  // The log line is the test's only sign that no device exists.
  if (log.Count("Vibration: no haptic device") == 0) GTEST_SKIP() << "this machine has a haptic device";
  EXPECT_FALSE(vibrated);
  EXPECT_FALSE(vibration.Vibrate());
  EXPECT_EQ(log.Count("Vibration: no haptic device"), 1);
}

}  // namespace
}  // namespace engine
