// The rule data of each mode, one row per rule: a mode's values change only
// where its rules differ. Each mode adds its column.
#include "play/regles_mode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::ReglesMode;

struct Regle {
  std::string nom;
  std::function<float(const ReglesMode&)> lit;
  float solo;
};

const std::vector<Regle>& Table() {
  static const std::vector<Regle> table = {
      {"ball leaves play below", [](const ReglesMode& r) { return r.horsJeuY; }, 0},
      {"ball leaves play beyond", [](const ReglesMode& r) { return r.horsJeuZ; }, 10},
      {"swipe read above", [](const ReglesMode& r) { return r.hauteurEffet; }, 0.175f},
      {"swipe read beyond", [](const ReglesMode& r) { return r.zDebutEffet; }, -1.7f},
      {"ball angular drag", [](const ReglesMode& r) { return r.angularDragBoule; }, 10},
      {"spin scale at landing", [](const ReglesMode& r) { return r.facteurEffet; }, 2},
      {"spin force across", [](const ReglesMode& r) { return r.forceEffet.x; }, 20},
      {"spin force forward", [](const ReglesMode& r) { return r.forceEffet.y; }, 18},
      {"rebound across", [](const ReglesMode& r) { return r.forceRebond.x; }, 60},
      {"rebound forward", [](const ReglesMode& r) { return r.forceRebond.y; }, 80},
      {"detector size", [](const ReglesMode& r) { return r.tailleDetecteur; }, 0.003f},
      {"detector offset", [](const ReglesMode& r) { return r.avanceDetecteur; }, 0.05f},
      {"detector layer", [](const ReglesMode& r) { return float(r.coucheDetecteur); }, 13},
      {"rebound right when the detector is left", [](const ReglesMode& r) { return float(r.droiteSiDetecteurAGauche); }, 0},
      {"carreau speed threshold", [](const ReglesMode& r) { return r.seuilCarreau; }, 0.05f},
      {"jack angular drag", [](const ReglesMode& r) { return r.angularDragBouchon; }, 50},
      {"no error under a fixed reticle", [](const ReglesMode& r) { return float(r.sansErreurSousViseurFixe); }, 1},
      {"aim ray ground layer", [](const ReglesMode& r) { return float(r.coucheSol); }, 10},
      {"aim ray border layer", [](const ReglesMode& r) { return float(r.coucheBords); }, 11},
      {"aim ray reach", [](const ReglesMode& r) { return r.porteeRayon; }, 15},
      {"nearest aim", [](const ReglesMode& r) { return r.zMinVisee; }, 2.5f},
      {"drifting mark height", [](const ReglesMode& r) { return r.hauteurMarque; }, 0.125f},
      {"aimed mark height", [](const ReglesMode& r) { return r.hauteurVisee; }, 0.13f},
      {"reticle follow rate by touch", [](const ReglesMode& r) { return r.vitesseTactile; }, 50},
      {"jack mark pulse base", [](const ReglesMode& r) { return r.tailleMarqueCoch; }, 0.02f},
      {"the player's mark drifts", [](const ReglesMode& r) { return float(r.derive); }, 1},
      {"target view's opening field", [](const ReglesMode& r) { return r.champDepart; }, 17},
      {"target view's growth", [](const ReglesMode& r) { return r.dureeZoom; }, 0.3f},
      {"target view's narrowing", [](const ReglesMode& r) { return r.dureeChamp; }, 0.6f},
      {"minimap size", [](const ReglesMode& r) { return r.taillePetite; }, 0.3f},
      {"enlarged overhead size", [](const ReglesMode& r) { return r.tailleGrande; }, 0.7f},
      {"overhead pan half width", [](const ReglesMode& r) { return r.demiLargeurPlan; }, 2.025f},
      {"overhead pan far end", [](const ReglesMode& r) { return r.fondPlan; }, 7.925f},
      {"overhead pinch smallest", [](const ReglesMode& r) { return r.tailleMinPlan; }, 0.3f},
      {"overhead pinch largest", [](const ReglesMode& r) { return r.largeurPlan; }, 1.92f},
      {"finger aim height", [](const ReglesMode& r) { return r.hauteurViseeTactile; }, 0.125f},
      {"cancel strip height", [](const ReglesMode& r) { return r.hauteurBandeau; }, 0.2f},
  };
  return table;
}

TEST(ReglesMode, TheSoloColumn) {
  const ReglesMode solo;
  for (const Regle& r : Table()) EXPECT_EQ(r.lit(solo), r.solo) << r.nom;
}

}  // namespace
