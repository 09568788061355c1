// The settings page's gyroscope test, on the page object beside the page:
// it hides the page, shows the test's status lines, the instruction, a
// target and a pointer that drifts with each reading, then the outcome for
// 2 s of game time, and gives the page back with the control the outcome
// stored.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"
#include "play/gyro.h"
#include "play/machine_test_gyro.h"

namespace game {

class UiMenu5;

class TestGyroMenu final : public MachineTestGyro {
 public:
  static constexpr double kDureeResultat = 2;

  std::vector<engine::Ref<engine::SceneObject>> UiCache;
  std::vector<engine::Ref<engine::SceneObject>> UiGyro;
  engine::Ref<engine::SceneObject> TextDisponible, TextEnabled, TextBougez;

  bool TestEnCours() const override { return Gyro::Marche; }
  // Hides the page and runs the test (true), or gives the page back and
  // removes the test's widgets (false).
  void AfficheTest(bool montre);

 protected:
  void SetCheck(engine::SceneObject* image, bool on) override;
  void MontreResultat(Resultat r) override;
  // The pointer moves by the reading itself: the yaw across, the pitch up.
  engine::Vec2 Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                       float H) const override;

 private:
  void DropTest();
  engine::Routine AfficheFinTest(engine::Ref<engine::SceneObject> texte);
  UiMenu5* Page() const;
  engine::SceneObject* Widget(const char* modele, engine::Vec2 taille, engine::Vec2 position);
  engine::SceneObject* Libelle(int texte, engine::Vec2 taille, engine::Vec2 position);
  engine::SceneObject* Image(const std::shared_ptr<const engine::Sprite>& sprite, engine::Color couleur,
                               engine::Vec2 taille, engine::Vec2 position);
};

}  // namespace game
