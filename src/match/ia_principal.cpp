#include "match/ia_principal.h"

#include <array>

#include "match/bouchon.h"
#include "match/boule.h"
#include "match/ia_propose.h"
#include "match/message.h"
#include "match/principal.h"
#include "match/viseur.h"
#include "play/ia_principal_base_impl.h"
#include "play/physique_boules.h"
#include "profile/progression.h"

namespace game {

template class IAPrincipalBase<ModeIASolo>;

int IAPrincipal::TypeDuNiveau(int level) { return level >= 1 && level <= 24 ? (level - 1) % 5 : 4; }

// Every ball set here rolls as far past its landing spot as the reticle's
// arrow shows (about 0.3 m per arrow unit), so each style lands its pointed
// balls one arrow-roll short: the same lead for every style. Leads rising by
// style (0.25, 0.35, 0.35, 0.45, 0.6) left the mean resting distance to the
// jack at 0.236, 0.470 and 0.462 m at levels 1, 10 and 25 (60 seeded pointed
// balls per level on an empty court, IAPrecisionTest): the strongest levels
// pointed worst. With this lead: 0.181, 0.143 and 0.119 m; measured again
// with the lighter, less gripping ball that rests on its circle: 0.183, 0.134
// and 0.113 m; and with the hollow ball that rests inside its circle at every
// distance (the computer's set 5 a few centimetres past it): 0.189, 0.148 and
// 0.124 m, still falling with the level. A change of the ball calibration
// (mass, inertia, friction, bounce, drag, kMetresParFleche) measures it again.
float IAPrincipal::AvancePointe(int type) { return type >= 0 && type <= 4 ? PhysiqueBoules::kMetresParFleche : 0.0f; }

const char* IAPrincipal::NomStyle(int type) {
  static constexpr std::array<const char*, 5> kNoms{"Pousse simple", "Pointe droite gauche", "Tir",
                                                    "Pousse droite gauche", "Hasard"};
  return type >= 0 && type < static_cast<int>(kNoms.size()) ? kNoms[type] : "";
}

void IAPrincipal::Awake() { Type = TypeDuNiveau(Progression::Level); }

int IAPrincipal::Niveau() const { return Progression::Level; }

int IAPrincipal::RetourneType() { return TypeDuNiveau(Progression::Level); }

engine::SceneObject* IAPrincipal::BouchonDuTour() {
  Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  if (!principal || !principal->Bouchon) return nullptr;
  Coch = principal->Bouchon;
  return Coch.get();
}

bool IAPrincipal::PanneauLibre() const {
  const Message* m = Main ? Main->GetComponent<Message>() : nullptr;
  return !m || m->Affichage == 0;
}

void IAPrincipal::Montre(bool tire, engine::Vec3 cible) {
  Principal::NoirPointe = !tire;
  if (Viseur* v = viseur ? viseur->GetComponent<Viseur>() : nullptr) {
    v->Montre();
    v->UpdateCible(cible, false);
  }
}

void IAPrincipal::Vise(engine::Vec3 cible) {
  if (Viseur* v = viseur->GetComponent<Viseur>()) v->UpdateCible(cible, false);
}

void IAPrincipal::Lache(engine::SceneObject& bec, bool /*tire*/) {
  if (IANoms::Bouchon(bec)) {
    if (Bouchon* b = bec.GetComponent<Bouchon>()) b->Shoot();
  } else if (Boule* b = bec.GetComponent<Boule>()) {
    b->Shoot();
  }
}

}  // namespace game
