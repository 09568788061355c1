// A scene of any mode on a headless engine with a fresh profile in a
// temporary folder, with the persistent "Sons" and "Fade" available.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/app_data.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture()
      : device(te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"))) {
    game::Fader::Fading = false;
    game::SonsTemplate::Register(eng());
    game::ProfileScenes::Register(eng());
  }

  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  game::DeviceServices& device;
  testing_support::LogCapture log;
};

}  // namespace game_test
