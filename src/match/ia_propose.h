// The computer's choice of a throw for each of its balls: it reads the court,
// has IAList order the candidate throws, and takes them up one at a time:
// each gets a preliminary aim and its shot and spin settings, is refused at
// once when what it needs is missing, or goes to IAValide's path test. The
// first one accepted is thrown; when none is, a fixed rule picks the throw.
// `Solution`, the name of the throw chosen, is what the throw model reads to
// pick the computer's error.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "match/ia_list.h"

namespace engine {
class SceneObject;
}

namespace game {

class IAPropose : public engine::Component {
 public:
  // The turn's target ball and candidate list: the situation's own.
  static inline engine::Ref<engine::SceneObject>& Cible = IAList::Cible;
  static inline std::vector<std::string>& Solutions = IAList::Solutions;

  engine::Ref<engine::SceneObject> Main;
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
  // Reads the court into IAList's situation.
  void LitSituation();
  // The preliminary settings of `sol` in IAValide; false when it is refused
  // at once.
  bool Preliminaires(const std::string& sol);
  // The throw when every candidate was refused.
  void DernierChoix();

 private:
  engine::Routine DrawDebug(std::string sol);
};

}  // namespace game
