// A fresh headless engine with the device services on a temporary folder, and
// the profile's statics back to their first-use values.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/app_data.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/traductions.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {

class ProfileFixture : public ::testing::Test {
 protected:
  ProfileFixture()
      : device(te.engine().AddSystem<game::DeviceServices>(
            engine::AppData(dir.path() / "data", dir.path() / "state"))) {
    game::Fader::Fading = false;
    game::Fader::ApercuCarre.reset();
    game::Traductions::Reset();
  }

  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }
  std::filesystem::path dataFolder() const { return dir.path() / "data"; }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  game::DeviceServices& device;
  testing_support::LogCapture log;
};

}  // namespace game_test
