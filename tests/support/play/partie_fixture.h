// A match scene of any mode, and the scripted throw every mode's tests
// share: the object in hand is put down at rest where the test says, as if
// it had been thrown there, and the mode's own rules take over. C is the
// mode's scene controller.
#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "play/controleur_partie.h"
#include "support/play/scene_fixture.h"

namespace game_test {

template <game::ControleurPartie C>
class PartieFixture : public SceneFixture {
 protected:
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
};

}  // namespace game_test
