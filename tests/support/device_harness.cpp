/*
 * Drives all the child processes from one loop: each pass drains every device's output, tests the
 * caller's condition, then sleeps in poll until a device speaks. Conditions therefore see what the
 * devices have reported since the last pass.
 */
#include "support/device_harness.h"

#include <poll.h>

#include <chrono>

namespace testing_support {

DeviceProcess& DeviceHarness::Start(const std::string& name, std::vector<std::string> args) {
  // The vector holds pointers, so the returned reference stays valid when later devices make it
  // grow.
  devices_.push_back(std::make_unique<DeviceProcess>(name, runner_, folder_ / name, std::move(args)));
  return *devices_.back();
}

::testing::AssertionResult DeviceHarness::RunUntil(const std::function<bool()>& done, int ms,
                                                   const std::string& what) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (true) {
    for (auto& d : devices_) d->Read();
    // Tested after the read and before the clock, so even a budget of 0 gets one full pass.
    if (done()) return ::testing::AssertionSuccess();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) break;
    std::vector<pollfd> fds;
    for (auto& d : devices_)
      if (!d->ended()) fds.push_back({.fd = d->fd(), .events = POLLIN, .revents = 0});
    if (fds.empty()) break;
    // The 100 ms cap has `done` tested again while the devices are silent, for conditions that
    // depend on something else.
    poll(fds.data(), fds.size(), static_cast<int>(std::min<long>(left, 100)));
  }
  return ::testing::AssertionFailure() << "waited " << ms << " ms for " << what << "\n" << Describe();
}

std::string DeviceHarness::Describe() const {
  std::string s;
  for (const auto& d : devices_) s += d->Describe();
  return s;
}

void DeviceHarness::StopAll(int ms) {
  // Everyone is asked first, so the devices shut down side by side; `ms` then applies to each Stop
  // in turn, not to the whole.
  for (auto& d : devices_) d->Send("quit");
  for (auto& d : devices_) d->Stop(ms);
}

}  // namespace testing_support
