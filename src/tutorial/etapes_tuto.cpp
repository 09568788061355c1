/*
 * Runs the tutorial from a constant table: entering a step opens its dialog, or closes the panel,
 * and then carries out its actions in order. The actions reach the scene through the controller,
 * its `voisins` hooks, the messages component and the demonstration in PlayMain. Waits are started
 * as routines and practices are armed by static flags, so Entre does not itself stay until the
 * player has done the exercise. Chapters are stretches of the same table, bounded by Entree and
 * Fin.
 */
#include "tutorial/etapes_tuto.h"

#include <climits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "profile/traductions.h"
#include "tutorial/principal_tuto.h"

namespace game {

namespace {

// Each value needs its case in Entre. The switch there has no default, so an action without a case
// would be passed over silently.
enum class Action {
  Cadre,              // highlight what the dialog speaks of
  CadreOff,           // highlight off
  BoutonPlein,        // the shooting/pointing button at full size
  BoutonPressable,
  BoutonBloque,
  AttendsTirePointe,  // the player changes the throw mode
  DropCoch,
  Drop,               // the white ball in hand
  DropManquants,      // every missing body
  DropCarreau,        // every missing body, the target with its carreau detector
  GyroOn,
  ArmeTireMove,
  ArmeTireCarreau,
  ArmePointeMove,
  ArmePointeEffet,
  PosFixe,
  PosLibre,
  ScaleFixe,
  ScaleLibre,
  DemoVisee,
  DemoEffet,
  DemosStop,
  ImageDemo,
  ImageDemoHorsJouabilite,  // for Jouabilite, step 17 is already past its end
  ImageDemoCachee,
  Tirer,              // shooting, shown on the button
  Pointer,            // pointing, shown on the button
  SetPointe,
  AttendsVise,        // the player aims and lets go
  PlanPressable,
  CacheBoutonDialogue,
  AttendsCamPlan,     // the player enlarges the overhead view
  Quitte,
};

// Dialog numbers are not step numbers: step 10 opens no dialog, so step 11 opens dialog 10, and
// the gap widens with each further step without one.
struct Etape {
  int message;  // 0: no dialog, the panel closes
  std::vector<Action> actions;
};

using A = Action;
// A row is found by its position alone; the numbers in front are only comments. Inserting or
// removing a row shifts all later steps, and Entree, Fin and `kDerniereEtape` then have to follow.
const Etape kEtapes[PrincipalTuto::kDerniereEtape] = {
    /* 1 */ {1, {}},
    /* 2 */ {2, {A::Cadre, A::BoutonPlein}},
    /* 3 */ {3, {A::Cadre, A::BoutonPlein}},
    /* 4 */ {4, {A::Cadre, A::BoutonPlein}},
    /* 5 */ {5, {A::BoutonPressable, A::BoutonPlein, A::Cadre, A::AttendsTirePointe}},
    /* 6 */ {6, {A::CadreOff}},
    /* 7 */ {7, {A::Cadre}},
    /* 8 */ {8, {A::CadreOff, A::DropCoch}},
    /* 9 */ {9, {A::CadreOff, A::DemoVisee, A::ImageDemo, A::BoutonBloque, A::Tirer}},
    /* 10 */ {0, {A::PosFixe, A::ScaleFixe, A::DemosStop, A::ImageDemoCachee, A::GyroOn, A::Drop, A::AttendsVise}},
    /* 11 */ {10, {A::PosFixe}},
    /* 12 */ {0, {A::DropManquants, A::GyroOn, A::ArmeTireMove}},
    /* 13 */ {11, {}},
    /* 14 */ {0, {A::DropCarreau, A::ArmeTireCarreau}},
    /* 15 */ {12, {A::Pointer}},
    /* 16 */ {0, {A::DropManquants, A::ArmePointeMove}},
    /* 17 */ {13, {A::SetPointe, A::DemoEffet, A::ImageDemoHorsJouabilite}},
    /* 18 */ {0, {A::DropManquants, A::DemosStop, A::ImageDemoCachee, A::GyroOn, A::ArmePointeEffet}},
    /* 19 */ {14, {A::PosLibre, A::ScaleFixe, A::BoutonPressable}},
    /* 20 */ {0, {A::DropManquants, A::AttendsVise}},
    /* 21 */ {15, {A::PosLibre, A::ScaleLibre}},
    /* 22 */ {0, {A::DropManquants, A::AttendsVise}},
    /* 23 */ {16, {A::PlanPressable, A::CacheBoutonDialogue, A::Cadre, A::AttendsCamPlan}},
    /* 24 */ {17, {}},
    /* 25 */ {0, {A::Quitte}},
};

// A missing object or one without a button is ignored.
void Pressable(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

// The label is the button's first child, so the order of the button's children matters here.
void Libelle(const engine::Ref<engine::SceneObject>& bouton, int texte) {
  engine::SceneObject* label = Enfant(bouton, 0);
  if (engine::Text* t = label ? label->GetComponent<engine::Text>() : nullptr) t->SetText(Traductions::Texte(texte));
}

}  // namespace

// The value is one below the first step shown, since a forward move follows: Interface opens on
// step 2, Jouabilite on 9, Effets on 17 and the complete run on 1.
int EtapesTuto::Entree(MessagesTuto::Mode chapitre) {
  switch (chapitre) {
    case MessagesTuto::Mode::Interface: return 1;
    case MessagesTuto::Mode::Jouabilite: return 8;
    case MessagesTuto::Mode::Effets: return 16;
    case MessagesTuto::Mode::Complet: return 0;
  }
  // Only a value outside the enumeration gets here, and it is treated like the complete run.
  return 0;
}

// The end step is not part of the chapter: Interface covers steps 2 to 7, Jouabilite 9 to 16 and
// Effets 17 and 18. No step number reaches INT_MAX.
int EtapesTuto::Fin(MessagesTuto::Mode chapitre) {
  switch (chapitre) {
    case MessagesTuto::Mode::Interface: return 8;
    case MessagesTuto::Mode::Jouabilite: return 17;
    case MessagesTuto::Mode::Effets: return 19;
    case MessagesTuto::Mode::Complet: return INT_MAX;
  }
  return INT_MAX;
}

void EtapesTuto::Entre(PrincipalTuto& p, int etape) {
  // The table is read at `etape - 1`, so only 1 to 25 are valid; 0, the complete run's starting
  // value, does nothing.
  if (etape < 1 || etape > PrincipalTuto::kDerniereEtape) return;
  const Etape& e = kEtapes[etape - 1];
  MessagesTuto* messages = p.GetComponent<MessagesTuto>();
  PlayMain* demo = p.GetComponent<PlayMain>();
  const VoisinsTuto& v = p.voisins;
  // The number is stored before the panel is opened, so it is already in place when Affiche runs.
  // A step without a dialog leaves the previous number standing.
  if (e.message > 0) MessagesTuto::Step = e.message;
  if (messages) messages->Affiche(e.message > 0 ? "tuto" : "");
  auto image = [&](bool on) {
    if (messages && messages->UIMessage[17]) messages->UIMessage[17]->SetActive(on);
  };
  // Bodies still in the scene are kept where they are and only the missing ones are dropped.
  // `carreau` matters only for a target that is still there, which gets its detector in place; a
  // missing target is left to DropTarget.
  auto manquants = [&](bool carreau) {
    if (!PrincipalTuto::Bblanche) p.Drop();
    if (!PrincipalTuto::Bnoire)
      p.DropTarget();
    else if (carreau)
      VoisinsTuto::Appelle(v.AjouteDetecteur, *PrincipalTuto::Bnoire);
    if (!PrincipalTuto::Bouchon) p.DropCoch();
  };
  // A started wait does not hold up the actions listed after it.
  for (Action a : e.actions) {
    switch (a) {
      case A::Cadre: VoisinsTuto::Appelle(v.RegleCadre); break;
      case A::CadreOff:
        MessagesTuto::Clign = false;
        VoisinsTuto::Appelle(v.CacheCadre);
        break;
      case A::BoutonPlein:
        if (p.butTirePointe) p.butTirePointe->transform().SetLocalScale({1, 1, 1});
        break;
      case A::BoutonPressable: Pressable(p.butTirePointe, true); break;
      case A::BoutonBloque: Pressable(p.butTirePointe, false); break;
      case A::AttendsTirePointe: p.StartRoutine(p.WaitTirePointe()); break;
      case A::DropCoch: p.DropCoch(); break;
      case A::Drop: p.Drop(); break;
      case A::DropManquants: manquants(false); break;
      case A::DropCarreau: manquants(true); break;
      case A::GyroOn:
        // When the player aims by touch, the reader is left as it is and the step goes on without
        // it.
        if (PrincipalTuto::UseGyro) VoisinsTuto::Appelle(v.MarcheTuto, true);
        break;
      case A::ArmeTireMove: PrincipalTuto::TireMove = true; break;
      case A::ArmeTireCarreau: PrincipalTuto::TireCarreau = true; break;
      case A::ArmePointeMove: PrincipalTuto::PointeMove = true; break;
      case A::ArmePointeEffet: PrincipalTuto::PointeEffet = true; break;
      // The locks outlast their step. In the complete run the position stays fixed from step 10
      // until step 19, and the size from step 10 until step 21.
      case A::PosFixe: VoisinsTuto::Appelle(v.PosFixe, true); break;
      case A::PosLibre: VoisinsTuto::Appelle(v.PosFixe, false); break;
      case A::ScaleFixe: VoisinsTuto::Appelle(v.ScaleFixe, true); break;
      case A::ScaleLibre: VoisinsTuto::Appelle(v.ScaleFixe, false); break;
      case A::DemoVisee:
      case A::DemoEffet:
        engine::Log::Info("-> ");
        // Both demonstrations share this call: true asks for the aiming one, false for the spin
        // one.
        if (demo) demo->AfficheTuto(a == A::DemoVisee);
        break;
      case A::DemosStop:
        if (demo) demo->CacheTuto(true);
        break;
      case A::ImageDemo: image(true); break;
      case A::ImageDemoHorsJouabilite:
        // In the Jouabilite chapter this hides the picture, even if it was showing, instead of
        // leaving it alone.
        image(!messages || messages->Sequence != MessagesTuto::Mode::Jouabilite);
        break;
      case A::ImageDemoCachee: image(false); break;
      case A::Tirer:
        // Mode, icon and label change together, so that the button keeps showing the mode that the
        // next throw uses.
        PrincipalTuto::BlancPointe = false;
        VoisinsTuto::Appelle(v.IconeTirePointe, false);
        Libelle(p.butTirePointe, 23);
        break;
      case A::Pointer:
        PrincipalTuto::BlancPointe = true;
        VoisinsTuto::Appelle(v.IconeTirePointe, true);
        Libelle(p.butTirePointe, 24);
        break;
      case A::SetPointe:
        // The mode is set here as with `Pointer`, but the button's look is left to UITuto's
        // SetPointe.
        PrincipalTuto::BlancPointe = true;
        VoisinsTuto::Appelle(v.SetPointe);
        break;
      case A::AttendsVise: p.StartRoutine(p.WaitZoomVise()); break;
      case A::PlanPressable: Pressable(p.butCamPlan, true); break;
      case A::CacheBoutonDialogue:
        if (messages && messages->UIMessage[11]) messages->UIMessage[11]->SetActive(false);
        break;
      case A::AttendsCamPlan: p.StartRoutine(p.WaitCamplanZoom()); break;
      case A::Quitte: p.Quit(); break;
    }
  }
}

}  // namespace game
