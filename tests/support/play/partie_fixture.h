// A match scene of any mode on a headless engine with a fresh profile in a
// temporary folder, and the scripted throw every mode's tests share: the
// object in hand is put down at rest where the test says, as if it had been
// thrown there, and the mode's own rules take over. C is the mode's scene
// controller.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_data.h"
#include "play/controleur_partie.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {

template <game::ControleurPartie C>
class PartieFixture : public ::testing::Test {
 protected:
  PartieFixture()
      : device(te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"))) {
    game::Fader::Fading = false;
    game::SonsTemplate::Register(eng());
    game::ProfileScenes::Register(eng());
  }

  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }
  C& controleur() { return *eng().template FindComponent<C>(); }

  // Steps until an object whose name holds `part` is in hand and has started.
  bool AttendsEnMain(const std::string& part, int frames = 600) {
    const bool ok = te.RunUntil([&] { return C::bec && C::bec->name().find(part) != std::string::npos; }, frames);
    te.Step(2);
    return ok && C::bec;
  }

  // The object in hand at rest at (x, y, z), its throw under way.
  engine::SceneObject& PoseEnMain(float x, float y, float z) {
    engine::SceneObject& o = *C::bec;
    o.transform().SetPosition({x, y, z});
    auto* rb = o.template GetComponent<engine::Rigidbody>();
    rb->SetUseGravity(true);
    rb->SetVelocity({});
    C::Lancer = true;
    return o;
  }

  // Runs until the current throw is settled.
  bool Attends(int frames = 600) {
    return te.RunUntil([] { return !C::Lancer && !C::bec; }, frames);
  }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  game::DeviceServices& device;
  testing_support::LogCapture log;
};

}  // namespace game_test
