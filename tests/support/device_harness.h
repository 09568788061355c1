// The devices of a multi-process test, each a device runner with its own
// data folder, waited on together so that none of them stalls on a full
// pipe while the test waits for another. A wait that times out names every
// process and where it stopped.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/device_process.h"

namespace testing_support {

class DeviceHarness {
 public:
  DeviceHarness(std::string runner, std::filesystem::path folder) : runner_(std::move(runner)), folder_(std::move(folder)) {}

  // A runner named `name`, its data in a folder of that name.
  DeviceProcess& Start(const std::string& name, std::vector<std::string> args);
  std::vector<std::unique_ptr<DeviceProcess>>& devices() { return devices_; }

  // Reads every device until `done` holds, at most `ms` of wall time.
  ::testing::AssertionResult RunUntil(const std::function<bool()>& done, int ms, const std::string& what);
  // Every device's description.
  std::string Describe() const;
  // Asks every device to quit and waits; those still running are killed.
  void StopAll(int ms);

 private:
  std::string runner_;
  std::filesystem::path folder_;
  std::vector<std::unique_ptr<DeviceProcess>> devices_;
};

}  // namespace testing_support
