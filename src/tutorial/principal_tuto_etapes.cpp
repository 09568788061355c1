// PrincipalTuto: the step machine and the waits that move it on.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "play/play_main.h"
#include "tutorial/etapes_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"

namespace game {

using engine::Log;

void PrincipalTuto::RegleEtape(bool plusUn) {
  Valid = TireMove = TireCarreau = PointeMove = PointeEffet = false;
  ++entree_;
  Etape += plusUn ? 1 : -1;
  Log::Warning("=====> Etape => ", Etape);
  EtapesTuto::Entre(*this, Etape);
  MessagesTuto* messages = GetComponent<MessagesTuto>();
  const MessagesTuto::Mode chapitre = messages ? messages->Sequence : MessagesTuto::Mode::Complet;
  if (Etape >= EtapesTuto::Fin(chapitre)) {
    messages->Affiche("Debut");
    if (PlayMain* demo = GetComponent<PlayMain>()) demo->CacheTuto(true);
    return;
  }
  Log::Info("UseGyro : ", UseGyro, " Marche : ", VoisinsTuto::Lit(voisins.Marche));
  Log::Info("Regle scene => etape ", Etape, " , message ", MessagesTuto::Step);
}

bool PrincipalTuto::Avance(int entree) {
  if (entree != entree_) return false;
  RegleEtape(true);
  return true;
}

// A wait left behind by a chapter change ends without moving a later step.
engine::Routine PrincipalTuto::WaitZoomVise() {
  const int entree = entree_;
  auto perimee = [this, entree] { return entree != entree_; };
  co_await engine::Until([&] { return perimee() || VoisinsTuto::Lit(voisins.ZoomOK); });
  co_await engine::Until([&] { return perimee() || !VoisinsTuto::Lit(voisins.Vise); });
  Avance(entree);
}

engine::Routine PrincipalTuto::WaitTirePointe() {
  const int entree = entree_;
  const bool depart = BlancPointe;
  co_await engine::Until([&] { return entree != entree_ || BlancPointe != depart; });
  if (!Avance(entree)) co_return;
  co_await engine::Seconds(1);
  VoisinsTuto::Appelle(voisins.CacheTirePointe);
}

// A check that finds the view mid-zoom waits for the zoom to end, so the
// dialog without a button never stays.
engine::Routine PrincipalTuto::WaitCamplanZoom() {
  const int entree = entree_;
  auto perimee = [this, entree] { return entree != entree_; };
  co_await engine::Until([&] { return perimee() || VoisinsTuto::Lit(voisins.CamPlanOn); });
  if (perimee()) co_return;
  MessagesTuto::Clign = false;
  VoisinsTuto::Appelle(voisins.CacheCadre);
  co_await engine::Seconds(2);
  co_await engine::Until([&] { return perimee() || !VoisinsTuto::Lit(voisins.CamPlanZoom); });
  if (VoisinsTuto::Lit(voisins.CamPlanOn) && !perimee()) {
    VoisinsTuto::Appelle(voisins.ZoomPlan);
    co_await engine::Until([&] { return perimee() || !VoisinsTuto::Lit(voisins.CamPlanOn); });
  }
  Avance(entree);
}

}  // namespace game
