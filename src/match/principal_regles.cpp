// Principal: what runs after each throw, from the rest check to the end of
// the mène and the jack accidents.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "match/bouchon.h"
#include "match/boule.h"
#include "match/cam_plan.h"
#include "match/message.h"
#include "match/monte_path.h"
#include "play/physique_boules.h"
#include "match/principal.h"
#include "match/ui_jeu.h"
#include "play/regles_mene.h"
#include "profile/sons_manageur.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {
const char* Vrai(bool b) { return b ? "True" : "False"; }

bool AuRepos(const SceneObject& o) {
  const engine::Rigidbody* rb = o.GetComponent<engine::Rigidbody>();
  return rb && rb->IsSleeping();
}
}  // namespace

void Principal::CheckSleep() {
  Mouvement = true;
  // One rest check per throw.
  if (engine().routines().IsRunning(repos_)) StopRoutine(repos_);
  repos_ = StartRoutine(Sleep());
}

bool Principal::ReposEnAttente() const { return engine().routines().IsRunning(repos_); }

// Checks once per physics step and ends in one of two ways: jack and balls asleep, or no jack
// left. Both lead to ClasseBoules, which goes on to the next thrower.
engine::Routine Principal::Sleep() {
  for (;;) {
    co_await engine::NextPhysicsStep();
    // Dead references must go first, since the next line dereferences the rest. An empty list
    // counts as at rest, so after a jack throw only the jack decides.
    std::erase_if(Boules, [](const engine::Ref<SceneObject>& b) { return !b; });
    const bool tousAuRepos = std::all_of(Boules.begin(), Boules.end(), [](const auto& b) { return AuRepos(*b); });
    if (!Bouchon) break;
    const SceneObject& coch = *Bouchon;
    // The z limit keeps a jack lying at DropPoint from passing for a thrown one: -1.83 is not
    // above -1.8, so the wait goes on.
    if (tousAuRepos && AuRepos(coch) && coch.transform().position().z > -1.8f) {
      co_await engine::EndOfFrame();
      ClasseBoules();
      RegleBouchon(false);
      co_return;
    }
  }
  // The jack has left play or was refused: nothing to wait for.
  co_await engine::EndOfFrame();
  ClasseBoules();
}

void Principal::ClasseBoules() {
  Mouvement = false;
  for (SceneObject* d : engine().FindAllWithTag("detecteur")) engine().DestroyImmediate(*d);
  const std::vector<SceneObject*> noires = engine().FindAllWithTag("noire");
  const std::vector<SceneObject*> blanches = engine().FindAllWithTag("blanche");
  Noires.assign(noires.begin(), noires.end());
  Blanches.assign(blanches.begin(), blanches.end());
  // Black first: on equal distances a black ball ranks before a white one.
  std::vector<engine::Ref<SceneObject>> liste = Noires;
  liste.insert(liste.end(), Blanches.begin(), Blanches.end());

  // The jack is searched by name, not taken from Bouchon. Without one the balls are listed
  // unsorted, black then white, and LancerSuivant counts none as ranked.
  SceneObject* coch = engine().Find(kCopieBouchon);
  if (!coch) {
    Bouchon = nullptr;
    Classement = std::move(liste);
    LancerSuivant();
    return;
  }
  Bouchon = coch;
  CamPlan* plan = CameraPlan ? CameraPlan->GetComponent<CamPlan>() : nullptr;
  const engine::Vec3 centre = coch->transform().position();
  auto aucoch = [&](const engine::Ref<SceneObject>& b) {
    return engine::Vec3::Distance(b->transform().position(), centre);
  };
  float d = -1;
  Classement.clear();
  if (!liste.empty()) {
    std::vector<float> distances;
    for (const auto& b : liste) distances.push_back(aucoch(b));
    // Ordre returns positions in liste, nearest first: distances 0.9, 0.3, 0.5 give 1, 2, 0, so
    // Classement[0] is the ball closest to the jack.
    for (int i : ReglesMene::Ordre(distances)) Classement.push_back(liste[i]);
    if (plan) plan->SetFleche();
    d = aucoch(Classement[0]);
    // Two balls nearly touching: frame on the second.
    if (Classement.size() >= 2 &&
        engine::Vec3::Distance(Classement[0]->transform().position(), Classement[1]->transform().position()) < 0.15f)
      d = aucoch(Classement[1]);
  }
  if (plan) plan->Recadre(d);
  LancerSuivant();
}

void Principal::LancerSuivant() {
  ReglePhysicMatFin();
  ReglesMene::Situation s;
  s.resteBlanc = ResteBlanc;
  s.resteNoir = ResteNoir;
  s.bouchon = static_cast<bool>(Bouchon);
  s.classees = s.bouchon ? static_cast<int>(Classement.size()) : 0;
  s.premiereBlanche = !Classement.empty() && Classement[0] && Classement[0]->name().find("anc") != std::string::npos;
  s.lastBec = LastBec;
  s.commence = Commence;
  const ReglesMene::Suivant suivant = ReglesMene::ProchainLanceur(s);
  NextDrop = suivant.nextDrop;
  // The two flags are only raised here; whoever acts on them lowers them, finMene just before
  // FinMene runs and FinBouchon inside it.
  if (suivant.finMene) finMene = true;
  if (suivant.finBouchon) FinBouchon = true;
  if (UIJeu* ui = GetComponent<UIJeu>()) ui->MontreScoreMene(false);
  if (!Classement.empty()) {
    RegleScoreMene();
  } else if (finMene) {
    finMene = false;
    FinMene();
  }
  // Only the reference is dropped; the ball stays on the court and in Boules. With Lancer false
  // too, Update may bring the next object, unless FinMene has left AnimFin raised.
  bec = nullptr;
  Lancer = false;
}

void Principal::ReglePhysicMatFin() {
  for (const auto& b : Classement) {
    if (!b) continue;
    if (engine::Rigidbody* rb = b->GetComponent<engine::Rigidbody>()) {
      rb->SetAngularDrag(30);
      rb->SetDrag(0);
    }
    if (engine::Collider* col = b->GetComponent<engine::Collider>()) col->SetMaterial(PhysiqueBoules::kMatFinLancer);
  }
}

void Principal::RegleScoreMene() {
  if (Bouchon) {
    std::vector<bool> blanches;
    for (const auto& b : Classement) blanches.push_back(b && b->name().find("Blanche") != std::string::npos);
    // The sign names the side: above zero is white's score, below zero black's.
    ScoreMene = ReglesMene::ScoreMene(blanches);
  }
  if (UIJeu* ui = GetComponent<UIJeu>()) {
    ui->MontreScoreMene(true);
    ui->RegleScoreMene(ScoreMene);
  }
  if (!finMene) return;
  finMene = false;
  FinMene();
  // The side that scored throws the next jack.
  if (Bouchon && ScoreMene > 0) Commence = true;
  // Zero leaves Commence alone, so the same side throws the jack again.
  if (Bouchon && ScoreMene < 0) Commence = false;
}

void Principal::FinMene() {
  // A mène can be ended from more than one place: in mène 4 the first call sets meneFinie_ to 4
  // and a second one returns, until NouvelleMene moves the number on.
  if (meneFinie_ == mene_) {
    Log::Warning("fin de mene deja faite");
    return;
  }
  meneFinie_ = mene_;
  Log::Info("Finmene");
  CamPlan* plan = CameraPlan ? CameraPlan->GetComponent<CamPlan>() : nullptr;
  if (plan && plan->lr) plan->lr->SetEnabled(false);
  if (SonsManageur* sons = SonsActifs()) sons->BaisseCommentairesFond();
  if (UIJeu* ui = GetComponent<UIJeu>()) {
    ui->MontreScoreMene(false);
    ui->MontreNom(true);
  }
  // Held from here; the award below may release it at once when nobody
  // has a ball to count.
  AnimFin = true;
  // A mène ended by losing the jack goes to the award for balls left in hand; otherwise Relance
  // presents the points and clears the court.
  if (FinBouchon) {
    FinBouchon = false;
    _FinBouchon();
  } else {
    StartRoutine(Relance());
  }
}

engine::Routine Principal::Relance() {
  Log::Info("Relance");
  co_await engine::Seconds(1);
  MontePath* monte = Monte3D ? Monte3D->GetComponent<MontePath>() : nullptr;
  const bool classee = std::any_of(Classement.begin(), Classement.end(), [](const auto& b) { return bool(b); });
  if (monte && !Classement.empty() && TrouveBouchon() && classee) {
    // Raised before the call, so that Monte can lower it at once without the wait hanging.
    Montee = true;
    monte->Monte(ScoreMene);
    co_await engine::Until([] { return !Montee; });
  }
  RelanceFin();
}

// Clears the court, then either ends the match or opens the next mène. The end may already have
// been shown by then; finMontree_ makes the second request return.
void Principal::RelanceFin() {
  Log::Info("Relance fin,Lancer ", Vrai(Lancer), " anim fin ", Vrai(AnimFin));
  for (const auto& b : Boules)
    if (b) engine().Destroy(*b);
  Boules.clear();
  Classement.clear();
  if (SceneObject* coch = TrouveBouchon()) engine().Destroy(*coch);
  NouvelleMene();
  if (Fin)
    StartRoutine(FinDePartie());
  else
    DebutMene();
}

// The court is cleared: a rest check of the old court has nothing to rank.
void Principal::NouvelleMene() {
  // A normal mène passes here twice, from RelanceFin and from the jack's drop, so numbers skip.
  // FinMene only compares them for equality.
  ++mene_;
  if (engine().routines().IsRunning(repos_)) StopRoutine(repos_);
  repos_ = {};
}

// Awards one side's unplayed balls when the other has none: with 2 white and 0 black, Descend gets
// 2 and AnimFin stays raised. Otherwise there is nothing to award and AnimFin no longer holds
// Update.
void Principal::_FinBouchon() {
  UIJeu* ui = GetComponent<UIJeu>();
  if (ResteBlanc > 0 && ResteNoir == 0) {
    Log::Info("Relance 3");
    AnimFin = true;
    if (ui) ui->Descend(ResteBlanc, true);
    MonTour = true;
  } else if (ResteNoir > 0 && ResteBlanc == 0) {
    Log::Info("Relance 4");
    AnimFin = true;
    if (ui) ui->Descend(ResteNoir, false);
    MonTour = false;
  } else {
    AnimFin = false;
  }
  Log::Info("_FinBouchon, Lancer ", Vrai(Lancer));
}

void Principal::SortieBouchon() {
  if (!Bouchon) {
    Log::Warning("bug bouchon");
    return;
  }
  if (SonsManageur* sons = SonsActifs()) sons->BaisseCommentairesFond();
  // Clearing the reference also ends Sleep's loop. RelanceFin still finds the jack by name and
  // destroys it.
  Bouchon = nullptr;
  Lancer = false;
  if (ResteBlanc > 0 && ResteNoir > 0) {
    RelanceFin();  // void mène; the same side throws the jack again
  } else if (ResteBlanc == 0 && ResteNoir == 0) {
    FinMene();  // void mène: nobody scores
  } else if (ResteBlanc > 0) {
    // The side with balls left gets the next jack. FinBouchon only marks the award, which waits
    // until FinMene runs.
    Commence = MonTour = FinBouchon = true;
  } else {
    Commence = MonTour = false;
    FinBouchon = true;
  }
}

void Principal::BouchonHorsLimite() {
  // DebutMene sets the count back to 0, so refusals add up within one mène.
  ++TentativesBouchon;
  if (Message* message = GetComponent<Message>()) message->Affiche("TentativesBouchon");
}

void Principal::AjouteDetecteur() {
  for (const auto& b : Boules)
    if (b)
      if (Boule* boule = b->GetComponent<Boule>()) boule->AjouteDetecteur();
}

}  // namespace game
