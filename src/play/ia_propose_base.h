// The computer's choice of a throw for each of its balls, whatever the mode:
// it reads the court, has the list order the candidate throws, and takes
// them up one at a time: each gets a preliminary aim and its shot and spin
// settings, is refused at once when what it needs is missing, or goes to the
// validation's path test. The first one accepted is thrown; when none is, a
// fixed rule picks the throw. `Solution`, the name of the throw chosen, is
// what the throw model reads to pick the computer's error. The mode's own
// component says where the ranking, the jack and the score come from and
// which objects count as the front ball and the target.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "play/ia_liste_base.h"

namespace engine {
class SceneObject;
}

namespace game {

template <class M>
class IAProposeBase : public engine::Component {
 public:
  using Liste = IAListeBase<M>;
  // The candidate accepted this turn.
  static inline std::string lastSolution;

  engine::Ref<engine::SceneObject> Guide;
  std::string Solution;
  std::vector<std::string> SolutionsTestees;
  bool Validation = false;

  // Starts the choice of the ball in hand.
  void LancePropose();
  // The path test's verdict on `sol`.
  void RetourValid(bool valid, const std::string& sol);
  // Takes up the next candidate, or picks the last-resort throw.
  void CompareSolutions();

  // The steps above, each without its waits.
  // Reads the court into the list's situation.
  void LitSituation();
  // The preliminary settings of `sol` in the validation's record; false when
  // it is refused at once.
  bool Preliminaires(const std::string& sol);
  // The throw when every candidate was refused.
  void DernierChoix();

 protected:
  // Before and after the court is read.
  virtual void AvantSituation() {}
  virtual void ApresSituation() {}
  virtual std::vector<engine::Ref<engine::SceneObject>> LitClassement() const = 0;
  virtual engine::SceneObject* TrouveBouchon() = 0;
  // The jack the point is aimed at: as it lay when the turn began.
  virtual const engine::SceneObject* BouchonConnu(const engine::SceneObject* coch) const { return coch; }
  // What the front ray met is the front ball.
  virtual bool DevantCompte(const engine::SceneObject& o) const = 0;
  // That ranked ball is the target.
  virtual bool CibleCompte(const engine::SceneObject& o) const = 0;
  // The mène score, positive when the other side holds the point.
  virtual int LitScoreMene() const = 0;

 private:
  engine::Routine DrawDebug(std::string sol);
};

}  // namespace game
