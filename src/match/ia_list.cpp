/*
 * Fills the computer's ordered list of candidate throws from the sign of the mène score, the balls
 * left on each side, the level and the playing style. MakeList adds the general candidates and
 * calls the style methods, and all of them go through Ajoute into the shared Solutions. The order
 * of the calls is therefore the order of the list. MakeList does not clear Solutions, so names
 * already there stay ahead of the new ones.
 */
#include "match/ia_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/ia_geometrie.h"
#include "match/ia_noms.h"
#include "match/ia_principal.h"
#include "match/principal.h"
#include "profile/progression.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

// A name already listed keeps its first place: adding kTir early and again at the end leaves one
// entry, at the early position.
void IAList::Ajoute(Index n) {
  const std::string_view nom = Catalogue[n];
  if (std::find(Solutions.begin(), Solutions.end(), nom) == Solutions.end()) Solutions.emplace_back(nom);
}

// Both sides are added either way; chance decides only which comes first.
void IAList::AddPointeHasard() {
  if (engine::Random::Range(0, 2) == 1) {
    Ajoute(kPointeGauche);
    Ajoute(kPointeDroite);
  } else {
    Ajoute(kPointeDroite);
    Ajoute(kPointeGauche);
  }
}

// Picks the side from the ball's x against the jack's: a ball at 0.3 with the jack at 0.1 adds
// kPointeGauche, the reverse adds kPointeDroite. Equal x adds nothing.
void IAList::PointeDroiteOuGauche(const SceneObject& devant) {
  if (!Bouchon) return;
  const float x = IAGeometrie::Pos(devant).x, xb = IAGeometrie::Pos(*Bouchon).x;
  if (x > xb) Ajoute(kPointeGauche);
  if (x < xb) Ajoute(kPointeDroite);
}

void IAList::PousseDroiteOuGauche(const SceneObject& cible) {
  // The pushes follow the same side rule as PointeDroiteOuGauche, but are open only from level 11.
  if (Progression::Level <= 10 || !Bouchon) return;
  const float x = IAGeometrie::Pos(cible).x, xb = IAGeometrie::Pos(*Bouchon).x;
  if (x > xb) Ajoute(kPousseGauche);
  if (x < xb) Ajoute(kPousseDroite);
}

// Devant must be set, as it is dereferenced at once; MakeList calls this method and StyleJoueur
// only inside its test of Devant.
void IAList::StyleMene(int style) {
  const SceneObject& devant = *Devant;
  switch (style) {
    case 0:
      Ajoute(kPousseSimple);
      break;
    case 1:
      PointeDroiteOuGauche(devant);
      break;
    case 2:
      // The shot waits until the player has no ball left, while StyleJoueur asks only that the
      // player has fewer than the computer.
      if (Principal::ResteBlanc == 0) Ajoute(kTir);
      break;
    case 3:
      PousseDroiteOuGauche(devant);
      break;
    case 4:
      // The random style draws one of the other styles and runs it through this same switch.
      StyleMene(engine::Random::Range(0, 4));
      break;
    default:
      break;
  }
}

// Styles 0, 1 and 3 add what they add when the computer holds the point.
void IAList::StyleJoueur(int style) {
  const SceneObject& devant = *Devant;
  switch (style) {
    case 2:
      if (Principal::ResteBlanc < Principal::ResteNoir) Ajoute(kTir);
      PousseDroiteOuGauche(devant);
      break;
    case 4:
      // This draw has its own mixes and does not go through the random style of StyleMene: a 0,
      // for instance, adds the simple push, the shot and then a side push.
      switch (engine::Random::Range(0, 4)) {
        case 0:
          Ajoute(kPousseSimple);
          Ajoute(kTir);
          PousseDroiteOuGauche(devant);
          break;
        case 1:
          PointeDroiteOuGauche(devant);
          break;
        case 2:
          Ajoute(kTir);
          PousseDroiteOuGauche(devant);
          break;
        default:
          PousseDroiteOuGauche(devant);
          break;
      }
      break;
    default:
      StyleMene(style);
      break;
  }
}

// A negative score means the computer holds the point, a positive one that the player does. The
// first ball of Classement is the one measured against the jack.
void IAList::MakeList() {
  const int s = ScoreMene;
  const int b = Principal::ResteBlanc, n = Principal::ResteNoir;
  const int level = Progression::Level;
  const SceneObject* first = Classement.empty() ? nullptr : Classement[0].get();
  const SceneObject* coch = Bouchon.get();
  std::string trace;

  if (s < 0) {
    trace = "le point est a l'IA";
    if (first && coch && Vec3::Distance(IAGeometrie::Pos(*first), IAGeometrie::Pos(*coch)) < 1) {
      trace += ", boule proche";
      Ajoute(level < 6 ? kPlaceOppose : kPlaceEntre);
    }
    Ajoute(kPointeSimple);
    if (b < n) Ajoute(kTir);
    AddPointeHasard();
    if (Devant) {
      trace += ", boule devant";
      if (DistanceDevant > 0.2f) Ajoute(kLob);
      StyleMene(Principal::choixJ2);
    }
  } else if (s == 0) {
    trace = "mene egale";
    Ajoute(kPointeSimple);
    AddPointeHasard();
  } else {
    trace = "le point est au joueur";
    if (first && coch) {
      const float d = Vec3::Distance(IAGeometrie::Pos(*coch), IAGeometrie::Pos(*first));
      const SceneObject* second = Classement.size() > 1 ? Classement[1].get() : nullptr;
      // Holds, for example, when the first ball lies 0.4 from the jack, the second is black and
      // 0.3 from the first, and the player has fewer balls left than the computer.
      if (d > 0.15f && second && IANoms::Noire(*second) &&
          Vec3::Distance(IAGeometrie::Pos(*second), IAGeometrie::Pos(*first)) > 0.2f && d < 0.6f && b < n) {
        trace += ", noire derriere";
        if (level > 10) Ajoute(kTirPousse);
        Ajoute(kTir);
      }
      if (d < 1) {
        trace += ", boule proche";
        if (IAGeometrie::Pos(*coch).z < IAGeometrie::Pos(*first).z)
          Ajoute(level > 4 ? kPlaceOppose : kPlaceEntre);
        else
          Ajoute(kPlaceOppose);
      }
    }
    Ajoute(kPointeSimple);
    if (Devant) {
      trace += ", boule devant";
      if (DistanceDevant > 0.17f) Ajoute(kLob);
      if (b == 0 && s > 1) Ajoute(kTirBouchon);
      // With fewer player balls left, the shot goes in ahead of the pushes and the style's
      // choices. Otherwise the call after StyleJoueur still adds it, so kTir is on the list in
      // either case.
      if (b < n) Ajoute(kTir);
      if (level > 10) Ajoute(kPousseSimple);
      StyleJoueur(Principal::choixJ2);
      Ajoute(kTir);
    } else {
      AddPointeHasard();
      if (DistanceDevant > 0.2f) Ajoute(kLob);
      if (level > 10) Ajoute(kPousseSimple);
      Ajoute(kTir);
    }
  }
  // The trace text serves this log line only and has no effect on the list.
  if (IAPrincipal::DebugIA) engine::Log::Warning("IA ", IAPrincipal::NomStyle(Principal::choixJ2), " : ", trace);
}

}  // namespace game
