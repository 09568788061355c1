// Principal: creation, start routine, the start of each mène and the drops.
#include "match/principal.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "field/build_scene.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/cam_plan.h"
#include "match/ia_principal.h"
#include "match/message.h"
#include "match/ui_jeu.h"
#include "play/jeux_de_boules.h"
#include "play/regles_mene.h"
#include "profile/fader.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;
using namespace std::string_literals;  // "c"s: GCC 12 warns wrongly on assigning a short literal

namespace {
constexpr int kFrameRate = 30;
}  // namespace

void Principal::Awake() {
  engine::Time& time = engine().time();
  if (time.targetFrameRate != kFrameRate) time.targetFrameRate = kFrameRate;
  NettoieTraces();
  // TOS holds Update back from dropping anything until the toss is settled or skipped. These match
  // flags are statics that outlive the scene, so a reload would otherwise begin with the last
  // match's values.
  TOS = true;
  Commence = true;
  Sons = PersistentObjects::FindOrSpawn(engine(), "Sons");
  // The sound manager caps the rolling sound by the speed of the object in hand.
  if (SonsManageur* sons = SonsActifs())
    sons->VitesseBec = []() -> std::optional<engine::Vec3> {
      // The lambda captures nothing and reads the static bec, so it does not depend on this
      // component staying alive. No value means an empty hand; an object without a rigidbody
      // counts as still.
      const engine::SceneObject* o = bec.get();
      if (!o) return std::nullopt;
      const engine::Rigidbody* rb = o->GetComponent<engine::Rigidbody>();
      return rb ? rb->velocity() : engine::Vec3{};
    };
  go_Fade = PersistentObjects::FindOrSpawn(engine(), "Fade");
  const std::string& scene = engine().activeScene().name;
  if (const engine::SettingsStore* store = Progression::Store()) Traductions::SetTextes(*store, scene);
  Progression::Load();
  // A fresh profile reaches level 1 first, so that its first win is saved.
  if (Progression::Niveau == 0 && scene.find("uto") == std::string::npos) Progression::SetNiveau(1);
  niv = Progression::Niveau;
  // When both are 26 or more, play moves to the highest level reached: Niveau 28 with Level 26
  // gives lvl 28 and sets Level to 28, which lets FinDePartie save a win. Niveau 28 with Level 10
  // stays a replay of 10.
  if (Progression::Niveau >= 26 && Progression::Level >= 26) {
    lvl = Progression::Niveau;
    Progression::SetLevel(Progression::Niveau);
  } else {
    lvl = Progression::Level;
  }
  Log::Info("========> Start Jeu Solo niv ", niv, " lvl ", lvl);
  BlancPointe = NoirPointe = true;
  ChoixBoulesJ1 = ChoixBoulesJ2 = false;
  Fin = false;
  Message::Pause = false;
  Lancer = false;
}

void Principal::Start() { StartRoutine(Demarrage()); }

engine::Routine Principal::Demarrage() {
  co_await engine::EndOfFrame();
  // The stars are looked up for levels 0 to 25 only; a negative level gives an empty code instead
  // of a negative index.
  if (lvl <= kDernierNiveau) EtoilesCode = lvl >= 0 ? Progression::Etoiles[lvl] : std::string();
  TOS = true;
  Commence = true;
  if (SonsManageur* sons = SonsActifs()) {
    sons->PlayCommentaires();
    sons->BaisseCommentairesFond();
    sons->PlayCigales();
  }
  mainCam = engine().Find("Main Camera");
  camPlan = CameraPlan;
  BuildScene* terrain = GetComponent<BuildScene>();
  if (terrain) terrain->Build();
  DropPoint = {0, 1, -1.83f};
  ScoreBlanc = ScoreNoir = 0;
  if (UIJeu* ui = GetComponent<UIJeu>()) {
    ui->RegleScoreTotal(true, 0);
    ui->RegleScoreTotal(false, 0);
  }
  co_await engine::Until([] { return !Fader::Fading; });
  JeuxDesCamps();
  StartRoutine(DebutDePartie());
  if (terrain) terrain->SetGraviers();
}

// White plays the profile's set; black the set of the computer's style.
void Principal::JeuxDesCamps() {
  // Boule counts from 1 and the sets from 0. jauge1 and jauge2 are one scratch pair for both
  // sides, so RegleJ1 must use them before the black side's PrendJauges overwrites them.
  choixJ1 = Progression::Boule - 1;
  if (!PrendJauges(choixJ1, true, Progression::JaugePointe, Progression::JaugeTir)) Log::Info("pb");
  RegleJ1();
  IAPrincipal* ia = IA ? IA->GetComponent<IAPrincipal>() : nullptr;
  choixJ2 = ia ? ia->Type : JeuxDeBoules::kJeuReglable;
  if (!PrendJauges(choixJ2, false, 0, 0)) Log::Info("pb");
  RegleJ2(true);
}

bool Principal::PrendJauges(int jeu, bool joueur, float pointe, float tir) {
  JeuxDeBoules::Jauges j;
  if (!JeuxDeBoules::JaugesDuJeu(jeu, joueur, pointe, tir, j)) return false;
  jauge1 = j.pointe;
  jauge2 = j.rebond;
  return true;
}

void Principal::RegleJ1() {
  Log::Info("============> J1  jauge 1 ", jauge1, " jauge 2 ", jauge2, " PREFS jaugePointe: ",
            Progression::JaugePointe, " jaugeTire: ", Progression::JaugeTir);
  const JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule({jauge1, jauge2}, RegleDecalage);
  resistanceJ1 = p.resistance;
  longFlecheJ1 = p.longFleche;
  RebondJ1 = p.rebond;
  Log::Info("============> J1 resistanceJ1 ", resistanceJ1, " RebondJ1 ", RebondJ1, " Fleche ", longFlecheJ1);
}

void Principal::RegleJ2(bool /*solo*/) {
  const JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule({jauge1, jauge2}, RegleDecalage);
  resistanceJ2 = p.resistance;
  longFlecheJ2 = p.longFleche;
  RebondJ2 = p.rebond;
}

engine::Routine Principal::DebutDePartie() {
  if (TirageAuSort) {
    TOS = true;
    // Drop returns at once while bec holds something, so the hand is emptied before the coin is
    // asked for.
    if (bec) engine().DestroyImmediate(*bec);
    Drop("e");
    if (Message* message = GetComponent<Message>()) message->Affiche("TOS");
    // The wait ends when TOS is cleared outside this routine. The coin is then removed, since
    // Update drops no jack while bec is set.
    co_await engine::Until([] { return !TOS; });
    if (bec) engine().DestroyImmediate(*bec);
  } else {
    MonTour = true;
    Commence = true;
    TOS = false;
  }
  DebutMene();
}

// Drops nothing itself: it refills the counts, asks for a jack through NextDrop and lowers
// AnimFin, after which Update starts the drop once its other conditions hold.
void Principal::DebutMene() {
  Log::Info("----debutMene-----");
  TentativesBouchon = 0;
  ResteBlanc = ResteNoir = ReglesMene::kBoulesParEquipe;
  if (UIJeu* ui = GetComponent<UIJeu>()) {
    ui->UIBoulesRestantes();
    ui->MontreNom(false);
    ui->MontreScore(true);
  }
  NextDrop = "c"s;
  AnimFin = false;
}

// Polls for an empty hand. WaitToDrop spans several physics steps, so later frames may start it
// again; OneDrop makes those extra runs return at once.
void Principal::Update() {
  // A throw settles before the next object comes: nothing drops while its
  // rest check is pending.
  if (!bec && !Lancer && !AnimFin && !TOS && !Fin && !ReposEnAttente()) StartRoutine(WaitToDrop(NextDrop));
}

// val is a copy because the routine outlives the call, and NextDrop may change during the waits.
engine::Routine Principal::WaitToDrop(std::string val) {
  if (OneDrop) co_return;
  OneDrop = true;
  co_await engine::NextPhysicsStep();
  co_await engine::NextPhysicsStep();
  // The jack is looked for after the wait, not at the request: with val "b" and the jack gone by
  // then, a jack is dropped instead of a white ball.
  if (!engine().Find(kCopieBouchon) && val != "c") val = "c"s;
  if (!bec) Drop(val);
  co_await engine::NextPhysicsStep();
  OneDrop = false;
}

// Codes are "c" jack, "b" white ball, "n" black ball and "e" coin; others do nothing. A failed
// spawn returns before the counts and lists change, leaving the hand empty.
void Principal::Drop(const std::string& val) {
  if (bec) return;
  UIJeu* ui = GetComponent<UIJeu>();
  const engine::Quat rotation;
  if (val == "c") {
    engine::SceneObject* coch = engine().Spawn("Coch", DropPoint, rotation);
    if (!coch) return;
    // Numbers the new mène and stops the old rest check before the balls it would rank are
    // destroyed.
    NouvelleMene();
    bec = coch;
    Bouchon = coch;
    for (const char* tag : {"blanche", "noire"})
      for (engine::SceneObject* boule : engine().FindAllWithTag(tag)) engine().DestroyImmediate(*boule);
    Boules.clear();
    Classement.clear();
    if (ui && Commence) {
      ui->ForcePointe();
      ui->AfficheTirePointe();
    } else if (ui) {
      ui->CacheTirePointe();
    }
  } else if (val == "b" || val == "n") {
    const bool blanche = val == "b";
    engine::SceneObject* boule = engine().Spawn(blanche ? "bouleBlanche" : "bouleNoire", DropPoint, rotation);
    if (!boule) return;
    bec = boule;
    MonTour = blanche;
    Boules.emplace_back(boule);
    // A ball is counted when it is dropped, not when thrown: with 3 left, ResteBlanc reads 2 while
    // the ball is still in hand.
    if (blanche) {
      --ResteBlanc;
      if (ui) {
        ui->RegleTirePointe(true);
        ui->AfficheTirePointe();
      }
    } else {
      --ResteNoir;
      if (ui) ui->CacheTirePointe();
    }
    HabilleBoule(*boule, blanche);
    engine::SceneObject* coch = TrouveBouchon();
    if (Boule* b = boule->GetComponent<Boule>(); b && coch) b->bouch = coch->GetComponent<game::Bouchon>();
  } else if (val == "e") {
    engine::SceneObject* piece = engine().Spawn("euro2", DropPoint, rotation);
    if (!piece) return;
    bec = piece;
    piece->transform().SetEulerAngles({-25, 0, -180});
    piece->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  } else {
    return;
  }
  // The name is copied so that the rules can still tell what was thrown after the object is gone.
  LastBec = bec->name();
  if (ui) ui->UIBoulesRestantes();
}

// Colours follow the ball-colour setting; the maps follow the side's ball set.
void Principal::HabilleBoule(engine::SceneObject& boule, bool blanche) {
  engine::MeshRenderer* rendu = boule.GetComponentInChildren<engine::MeshRenderer>();
  if (!rendu || !rendu->material) return;
  if (Progression::CouleurBoules == 1) {
    const std::shared_ptr<engine::Material>& autre = blanche ? MatBouleNoire : MatBouleBlanche;
    if (autre) rendu->material = autre;
  }
  // The maps go on a private copy; writing to the shared material would change other balls that
  // use it. The colour swap comes first so that the copy starts from the final colour.
  auto own = std::make_shared<engine::Material>(*rendu->material);
  const int jeu = blanche ? choixJ1 : choixJ2;
  // A set outside 0 to 4 keeps the material's own maps: Boule 0 gives choixJ1 -1 and is skipped.
  if (jeu >= 0 && jeu < static_cast<int>(typeBumps.size())) {
    own->normalMap = typeBumps[jeu];
    own->occlusionMap = typeOcc[jeu];
  }
  rendu->material = std::move(own);
}

engine::SceneObject* Principal::TrouveBouchon() {
  if (!Bouchon) Bouchon = engine().Find(kCopieBouchon);
  return Bouchon.get();
}

void Principal::AfficheAlerte() {
  // One alert at a time: nothing happens while AlerteInstance is set.
  UIJeu* ui = GetComponent<UIJeu>();
  if (ui && !ui->AlerteInstance) ui->MontreAlerte();
}

void Principal::CiblePlanOff() {
  if (CamPlan* plan = CameraPlan ? CameraPlan->GetComponent<CamPlan>() : nullptr) plan->DesactiveCible();
}

void Principal::RegleBouchon(bool tire) {
  engine::SceneObject* coch = TrouveBouchon();
  if (!coch) return;
  if (game::Bouchon* b = coch->GetComponent<game::Bouchon>()) b->SetPhysicMat(tire);
}

}  // namespace game
