// The path test of one candidate throw of the computer, whatever the mode:
// it completes the candidate's aim point, works out the stretch of court the
// ball must find free, and sweeps it with three parallel rays, one ray per
// physics step. The verdict goes back to the proposals three physics steps
// after the candidate came, whether it was tested or refused on its
// geometry, for any name. The mode's own component gives the jack and the
// balls the "tir pousse" side test looks at.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
}

namespace game {

template <class M>
class IAValideBase : public engine::Component {
 public:
  // The settings of the candidate under test; the accepted one's are thrown.
  static inline bool Tire = false;
  static inline engine::Vec3 Position;
  static inline engine::Vec2 Effet;
  static inline engine::Vec3 Hitpoint;  // where the last blocking ray met a ball

  engine::Ref<engine::SceneObject> Guide;
  float largeurBoule = 0;  // the outer rays' offset from the centre one
  engine::Ref<engine::SceneObject> Bouchon;
  std::string solution;

  // Tests candidate `sol` and reports its verdict.
  void Valide(const std::string& sol);

  // The path from `de` to `a`, when the candidate has one.
  struct Chemin {
    bool teste = false;
    engine::Vec3 de, a;
  };
  // Completes Position for `sol` and gives its path; false when the
  // candidate is refused without a path.
  bool Calcule(const std::string& sol, Chemin& chemin);
  // Ray `i` (0 centre, 1 right, 2 left) of the path from `de` to `a`:
  // whether it meets a ball first.
  bool Rayon(int i, engine::Vec3 de, engine::Vec3 a);

 protected:
  virtual engine::SceneObject* TrouveBouchon() = 0;
  // The computer side's balls in play, which a "tir pousse" must not pass.
  virtual std::vector<engine::Ref<engine::SceneObject>> BoulesPropres() const = 0;

 private:
  engine::Routine Raycastest(engine::Vec3 GuideBase, engine::Vec3 Cible);
  engine::Routine WaitAnnule(std::string sol);
};

}  // namespace game
