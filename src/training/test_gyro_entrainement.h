// The training pause menu's gyroscope test, beside EUI on the screen's
// object: in the control choice panel it ticks the availability and
// switched-on lines, then for 3 s of real time (the pause holds game time
// still) a pointer follows the device over a target; the outcome shows for
// 2 s of real time, then the pause menu comes back.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "play/machine_test_gyro.h"

namespace engine {
class SceneObject;
}

namespace game {

class EUI;

class TestGyroEntrainement final : public MachineTestGyro {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  static constexpr double kDureeResultat = 2;

  // The control choice panel's lines beside the machine's boxes, target and
  // pointer; the outcome text while it shows.
  Objet FondGyro, CadreGyro, TitreTest, TextDisponible, TextEnabled, TextBougez;
  Objet retour;

  // The reader feeds the test while EUI's TestGyro is set.
  bool TestEnCours() const override;
  // Shows the test's lines over the panel's background and runs it.
  void AfficheTest(bool affiche);

 protected:
  void SetCheck(engine::SceneObject* image, bool on) override;
  void MontreResultat(Resultat r) override;
  engine::Vec2 Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                       float H) const override;
  void DebutAttente() override;

 private:
  EUI* Ecran() const;
  void RoutineTest();
  engine::Routine AfficheFinTest(Objet texte);
};

}  // namespace game
