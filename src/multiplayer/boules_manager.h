// The pool of a multiplayer match: the jack, six white and six black balls
// and the coin, placed once and never created or destroyed; an object leaves
// play by being parked and comes back by being dropped. It gives each player
// his balls, drops the next object, parks objects, arms the carreau
// detectors before a shot, waits until everything rests and ranks the balls.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_material.h"
#include "play/jeux_de_boules.h"

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class MultiManager;

class BoulesManager : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;

  // Beyond this a ball is armed with a detector before a shot.
  static constexpr float kZDetecteur = -1.75f;
  // The jack is accepted at rest strictly inside this box.
  static constexpr float kZMinBouchon = -1, kZMaxBouchon = 6.89f;
  static constexpr float kXMinBouchon = -1.018f, kXMaxBouchon = 1.11f;
  static constexpr float kAttenteRepos = 0.1f;
  // Seconds of game time; no throw takes this long to settle.
  static constexpr float kReposMax = 30;
  static constexpr float kEcartCadrage = 0.15f;  // two balls this close: frame on the second
  static constexpr float kMemePlace = 1e-10f;  // squared distance of two equal positions

  std::array<std::shared_ptr<engine::Texture>, JeuxDeBoules::kJeux> NormalesBoules{};
  std::array<std::shared_ptr<engine::Texture>, JeuxDeBoules::kJeux> OccBoules{};
  Objet mcp;
  engine::Ref<MultiManager> mm;
  Objet Coch;
  std::vector<Objet> Blanches;
  std::vector<Objet> Noires;
  std::vector<Objet> Collection;
  std::vector<Objet> Classement;
  Objet Euro;
  engine::Vec3 DropPoint{0, 1, -1.83f};
  std::map<const engine::SceneObject*, engine::Vec3> Places;
  engine::PhysicsMaterial Debut{};
  engine::PhysicsMaterial Fin{};

  void Range(engine::SceneObject& go);
  void RangeTout();
  void Dropper(int indexJoueur, bool bouchon);
  void AjouteDetecteur();
  void CheckSleep();
  engine::Routine WaitMoveFin();
  engine::Routine Classe();
  void TrouveScore(bool blanc);

  // The jack at rest inside its zone.
  static bool BouchonAccepte(engine::Vec3 p);
  // The index of an object in the pool, the last match; -1 when absent.
  int IndexDans(const engine::SceneObject* o) const;

 protected:
  void Start() override;

 private:
  void DonneBoules();
  void HabilleBoules();
  // The object thrown last was the jack, so this rest ends a jack turn.
  bool TourDeBouchon() const;
  bool veille_ = false;  // a rest watch runs
};

}  // namespace game
