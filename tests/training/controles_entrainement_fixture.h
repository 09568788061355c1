// The training scene with scripted fingers and mouse on a 1920 x 1080
// screen, and where a point of the court shows on it.
#pragma once

#include "engine/render/camera.h"
#include "entrainement_fixture.h"
#include "support/play/pointeur_scripte.h"
#include "training/e_cam_cible.h"

namespace game_test {

using engine::Vec2;
using game::ECamCible;

class ControlesEntrainementFixture : protected Fenetre, public EntrainementFixture, protected PointeurScripte {
 protected:
  static constexpr float kW = 1920, kH = 1080;

  explicit ControlesEntrainementFixture(bool dessine = false)
      : Fenetre(dessine, static_cast<int>(kW), static_cast<int>(kH)), PointeurScripte(te, *this, kW, kH) {
    game::Progression::UseGyro = false;
  }

  void Telephone() { device.identity().Set(engine::Platform::Android); }

  Vec2 Ecran(Vec3 p) {
    const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
    return {s.x, s.y};
  }

  ECamCible& CamCible() { return *eng().Find("CameraCible")->GetComponent<ECamCible>(); }
  bool Vue() { return eng().Find("CameraCible")->GetComponent<engine::Camera>()->enabled(); }

  // The series started and its first throw laid out and settled.
  void Pret(bool tir, int epreuve) {
    Demarre(tir);
    logic().Lance(epreuve);
    ASSERT_TRUE(AttendsRepos());
  }
};

}  // namespace game_test
