/*
 * Runs the cycle of the objects thrown in a multiplayer match. Start gathers them into one indexed
 * list, notes where each is parked and shares the balls out among the players. Dropper puts an
 * object in hand at DropPoint and passes its index to MultiManager::ChangeTour. CheckSleep then
 * starts a coroutine that polls until the bodies rest; it settles a jack turn itself, or starts
 * Classe, which ranks the balls, sets the score and calls Next. The static MultiManager::Bec, the
 * object in hand or last thrown, decides which of the two happens.
 */
#include "multiplayer/boules_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "multiplayer/format_partie.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer/transform_boules.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_boules.h"
#include "play/physique_boules.h"
#include "play/regles_mene.h"
#include "profile/progression.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

// An object without a rigidbody counts as at rest, so it cannot hold up the wait in WaitMoveFin.
bool AuRepos(const SceneObject& o) {
  const engine::Rigidbody* rb = o.GetComponent<engine::Rigidbody>();
  return !rb || rb->IsSleeping();
}

// Case-sensitive search anywhere in the name. Scoring tells the two sides apart this way, so
// renaming the ball objects in the scene can change who scores.
bool Contient(const SceneObject& o, const char* part) { return o.name().find(part) != std::string::npos; }

// A pool object's body at the drop: the mass it is thrown with, drags, and
// what it keeps while waiting.
void Prepare(SceneObject& o, float masse, float angularDrag) {
  if (auto* rb = o.GetComponent<engine::Rigidbody>()) {
    rb->SetMass(masse);
    rb->SetDrag(0);
    rb->SetAngularDrag(angularDrag);
  }
}

constexpr float kAngularDragBouchon = 50;
constexpr float kAngularDragBoule = 10;

}  // namespace

// The bounds themselves are refused: a jack at z = -1 is out, one at x = 0, z = 3 is in. With the
// default DropPoint, z = -1.83, a jack still in hand is never accepted.
bool BoulesManager::BouchonAccepte(engine::Vec3 p) {
  return p.z > kZMinBouchon && p.z < kZMaxBouchon && p.x > kXMinBouchon && p.x < kXMaxBouchon;
}

// The null test keeps an empty pool entry from matching a null argument.
int BoulesManager::IndexDans(const SceneObject* o) const {
  int index = -1;
  for (std::size_t i = 0; i < Collection.size(); ++i)
    if (o && Collection[i].get() == o) index = static_cast<int>(i);
  return index;
}

void BoulesManager::Start() {
  mm = GetComponent<MultiManager>();
  if (MultiManager::ListeJeu.empty()) {
    Log::Warning("PAS DE LISTE");
    return;
  }
  Collection.clear();
  // The jack goes in first, even when null, so it holds index 0 and the balls start at 1.
  // AjouteDetecteur and Classe rely on this when they begin their loops at 1.
  Collection.push_back(Coch);
  for (const std::vector<Objet>* camp : {&Blanches, &Noires})
    for (const Objet& b : *camp) {
      Collection.push_back(b);
      // Recorded before anything is dropped; Range later sends the object back to this position.
      if (b) Places[b.get()] = b->transform().position();
    }
  if (Coch) Places[Coch.get()] = Coch->transform().position();
  // A client's pool only follows the master's samples.
  if (RolesPartie::Client(engine()))
    for (const Objet& o : Collection)
      if (o) {
        if (auto* sc = o->GetComponent<engine::SphereCollider>()) sc->SetEnabled(false);
        if (auto* rb = o->GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
      }
  // The coin's parking place lies one unit back in z from where it stands in the scene. The coin
  // has a place but is not in Collection, so RangeTout leaves it alone.
  if (Euro) Places[Euro.get()] = Euro->transform().position() - engine::Vec3{0, 0, 1};
  // The order matters: HabilleBoules walks the Boules lists that DonneBoules fills.
  DonneBoules();
  HabilleBoules();
  MultiManager::Bec = Euro;
}

void BoulesManager::DonneBoules() {
  const int n = FormatPartie::BoulesParJoueur(
      FormatPartie::Pour(Progression::Mode, static_cast<int>(MultiManager::ListeJeu.size())));
  // Next free ball of each side, indexed by equ - 1. With n = 3 and six balls a side, the first
  // player of a side gets balls 0 to 2 and the second 3 to 5; a third would need 6 + 3 > 6 and is
  // skipped.
  std::size_t pris[2] = {0, 0};
  for (const MultiManager::Joueur& j : MultiManager::ListeJeu) {
    // Emptied before the checks, so a player who is skipped below ends up with no balls rather
    // than an old list.
    j->Boules.clear();
    if (j->equ != 1 && j->equ != 2) {
      Log::Info("--------- BUG ---------");
      continue;
    }
    const std::vector<Objet>& camp = j->equ == 1 ? Blanches : Noires;
    std::size_t& k = pris[j->equ - 1];
    // A side with more players than its format: the last ones get none.
    if (n < 0 || k + static_cast<std::size_t>(n) > camp.size()) {
      Log::Info("--------- BUG ---------");
      continue;
    }
    j->Boules.assign(camp.begin() + static_cast<std::ptrdiff_t>(k), camp.begin() + static_cast<std::ptrdiff_t>(k) + n);
    k += static_cast<std::size_t>(n);
  }
}

void BoulesManager::HabilleBoules() {
  for (const MultiManager::Joueur& j : MultiManager::ListeJeu) {
    // A set number outside the arrays leaves the player's balls with the material they already
    // have.
    if (j->bou < 0 || j->bou >= JeuxDeBoules::kJeux) continue;
    const auto set = static_cast<std::size_t>(j->bou);
    for (const Objet& b : j->Boules) {
      engine::MeshRenderer* rendu = b ? b->GetComponent<engine::MeshRenderer>() : nullptr;
      if (!rendu || !rendu->material) continue;
      // The maps are changed on a copy, because a material shared with other renderers would
      // change their look too.
      auto propre = std::make_shared<engine::Material>(*rendu->material);
      propre->normalMap = NormalesBoules[set];
      propre->occlusionMap = OccBoules[set];
      rendu->material = std::move(propre);
      Log::Info("SetTexture ", j->nom, " nomTexture: stries", j->bou);
    }
  }
}

void BoulesManager::Range(SceneObject& go) {
  Log::Info("RANGE => ", go.name());
  if (auto* rb = go.GetComponent<engine::Rigidbody>()) {
    // Gravity and both velocities are cleared before Sleep, so the parked body has no motion left
    // to resume.
    rb->SetUseGravity(false);
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->Sleep();
  }
  go.transform().SetRotation(engine::Quat::Euler(0, 0, 0));
  // An object with no recorded place is stopped and turned upright but stays where it is.
  if (const auto it = Places.find(&go); it != Places.end()) go.transform().SetPosition(it->second);
  if (&go == Coch.get() && RolesPartie::CoteMaitre(engine()) && mm && mm->mCoch) mm->mCoch->OneShot = false;
}

void BoulesManager::RangeTout() {
  for (const Objet& o : Collection)
    if (o) Range(*o);
}

void BoulesManager::Dropper(int indexJoueur, bool bouchon) {
  for (SceneObject* d : engine().FindAllWithTag("detecteur")) engine().DestroyImmediate(*d);
  MultiManager::Joueur joueur;
  // An index outside the player list leaves joueur empty. Bec is then not replaced, and the common
  // part below works on whatever was already in hand.
  if (indexJoueur >= 0 && indexJoueur < static_cast<int>(MultiManager::ListeJeu.size()))
    joueur = MultiManager::ListeJeu[static_cast<std::size_t>(indexJoueur)];
  if (!joueur) {
    Log::Info("---- Joueur ???? -----");
  } else {
    // An object in hand never thrown goes back to its place.
    if (SceneObject* enMain = MultiManager::Bec.get();
        enMain && (enMain->transform().position() - DropPoint).SqrLength() < kMemePlace)
      Range(*enMain);
    if (bouchon) {
      MultiManager::Bec = Coch;
      if (Coch) {
        Coch->transform().SetPosition(DropPoint);
        Prepare(*Coch, PhysiqueBoules::kMasseLancerBouchon, kAngularDragBouchon);
      }
      if (mm && mm->mCoch) mm->mCoch->DebutMene = true;
      if (mm && mm->mj) mm->mj->SetScoreMene(0);
    } else {
      Log::Info("ResteBoules ", joueur->ResteBoules, " Boules[]size ", joueur->Boules.size());
      // The count serves directly as the index, so it must already exclude the ball being dropped:
      // with three balls, a count of 2 takes Boules[2], while a count of 3 is out of range and
      // leaves the hand empty.
      const int k = joueur->ResteBoules;
      if (k >= 0 && k < static_cast<int>(joueur->Boules.size()) && joueur->Boules[static_cast<std::size_t>(k)]) {
        MultiManager::Bec = joueur->Boules[static_cast<std::size_t>(k)];
        SceneObject& b = *MultiManager::Bec;
        b.transform().SetPosition(DropPoint);
        // Classe gives ranked balls the Fin material; a ball coming back into play needs Debut
        // again.
        if (auto* sc = b.GetComponent<engine::SphereCollider>(); sc && !(sc->material() == Debut))
          sc->SetMaterial(Debut);
        Prepare(b, PhysiqueBoules::kMasseBoule, kAngularDragBoule);
      } else {
        MultiManager::Bec = nullptr;
        Log::Info("----- Boule ???" "?-----");
      }
    }
    Log::Info("DROPPER => ", joueur->nom, " bec nom: ", MultiManager::Bec ? MultiManager::Bec->name() : "", " TYPE ",
              joueur->bou);
  }
  if (SceneObject* bec = MultiManager::Bec.get()) {
    bec->SetActive(true);
    if (auto* rb = bec->GetComponent<engine::Rigidbody>()) {
      rb->SetUseGravity(false);
      // With gravity off and the body asleep, the object hangs at DropPoint until it is thrown.
      if (!rb->IsSleeping()) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
        rb->Sleep();
      }
    }
    const int index = IndexDans(bec);
    // An object outside Collection, such as the coin, has index -1, and ChangeTour is not called
    // for it.
    if (index < 0) Log::Info("***************** Enoorme Bug Dropper.....****************");
    else if (mm && MultiManager::Jec) mm->ChangeTour(indexJoueur, MultiManager::Jec->ResteBoules, index);
  } else {
    Log::Info("---- Bec null ???? -----");
    Log::Info("***************** Enoorme Bug Dropper 2....****************");
  }
  // Cleared on every path, including those that found no player or no ball.
  MultiManager::Lancer = false;
}

void BoulesManager::AjouteDetecteur() {
  for (std::size_t i = 1; i < Collection.size(); ++i) {
    const Objet& b = Collection[i];
    // A ball waiting in hand at the default z = -1.83 lies behind the -1.75 limit and gets no
    // detector; one at z = 3 does.
    if (!b || !(b->transform().position().z > kZDetecteur)) continue;
    if (auto* boule = b->GetComponent<MBoules>()) boule->AjouteDetecteur();
  }
}

// One watch at a time: a second one would see the same rest and choose the
// next thrower twice, parking the ball just dropped as played.
void BoulesManager::CheckSleep() {
  if (veille_) return;
  veille_ = true;
  StartRoutine(WaitMoveFin());
}

// Without the test on Coch, a missing jack and an empty hand would compare equal, and WaitMoveFin
// would dereference null.
bool BoulesManager::TourDeBouchon() const { return Coch && MultiManager::Bec == Coch; }

engine::Routine BoulesManager::WaitMoveFin() {
  const auto toutAuRepos = [this] {
    return std::all_of(Collection.begin(), Collection.end(), [](const Objet& o) { return !o || AuRepos(*o); });
  };
  const double debut = time().time;
  // The pause comes before the first test, so at least one interval passes even when everything
  // already sleeps.
  do co_await engine::Seconds(ReglesMene::kMulti.pasRepos);
  while (!toutAuRepos() && time().time - debut < kReposMax);
  if (!toutAuRepos()) {
    // A body that never settles (adrift, or jittering) would hold the match
    // for ever: it stops where it is.
    Log::Warning("Repos force apres ", kReposMax, " s");
    for (const Objet& o : Collection)
      if (auto* rb = o && !AuRepos(*o) ? o->GetComponent<engine::Rigidbody>() : nullptr) rb->Sleep();
  }
  // Released before the next step is chosen, so the turn that follows can start a watch of its
  // own.
  veille_ = false;
  MultiManager::Mouvement = false;
  MCamPlan* plan = mm ? MCamPlan::De(mm->mcp) : nullptr;
  if (plan && Coch) plan->PlaceCible(Coch->transform().position());
  if (!TourDeBouchon()) {
    // While AnimFin is set there is neither ranking nor a call to Next.
    if (MultiManager::AnimFin) {
      Log::Info("Classe pas => AnimFin ???");
      co_return;
    }
    StartRoutine(Classe());
    co_return;
  }
  const engine::Vec3 p = Coch->transform().position();
  if (BouchonAccepte(p)) {
    // Emptied before Next: done afterwards, it would wipe out any object put in hand during that
    // call.
    MultiManager::Bec = nullptr;
    if (mm) mm->Next(false);
    if (plan) plan->Recadre(0);
    co_return;
  }
  // A jack dropped again lies in hand; one resting anywhere else outside its
  // zone would wait for ever, so it counts as off side.
  if ((p - DropPoint).SqrLength() >= kMemePlace && mm) {
    Log::Info("Bouchon au repos hors zone ", p.x, " ", p.z);
    mm->BouchonHorsLimite();
  }
}

engine::Routine BoulesManager::Classe() {
  Log::Info("--------------------- Classe -----------------------");
  std::vector<ReglesMene::BouleVue> vues;
  const engine::Vec3 centre = Coch ? Coch->transform().position() : engine::Vec3{};
  for (std::size_t i = 1; i < Collection.size(); ++i) {
    const engine::Vec3 p = Collection[i] ? Collection[i]->transform().position() : engine::Vec3{0, 0, -1e9f};
    vues.push_back({p.z, engine::Vec3::Distance(p, centre)});
  }
  Classement.clear();
  // vues starts at the first ball, hence the + 1: with six whites, k = 0 is Collection[1], the
  // first white, and k = 6 is Collection[7], the first black. What follows treats Classement[0] as
  // the leading ball.
  for (int k : ReglesMene::Classe(vues, ReglesMene::kMulti)) Classement.push_back(Collection[static_cast<std::size_t>(k) + 1]);
  for (const Objet& b : Classement) {
    if (auto* sc = b->GetComponent<engine::SphereCollider>(); sc && !(sc->material() == Fin)) sc->SetMaterial(Fin);
    if (auto* t = b->GetComponent<TransformBoules>()) t->FixeMaster();
  }
  co_await engine::EndOfFrame();
  if (Classement.empty()) {
    Log::Info("Recadre -1");
    if (mm) mm->SetScoreMene(0);
    if (MCamPlan* plan = mm ? MCamPlan::De(mm->mcp) : nullptr) plan->Recadre(-1);
  } else {
    // The view is framed on the leader's distance to the jack, or on the second ball's when the
    // two nearly touch. Leaders 0.1 apart, at 0.8 and 0.9 from the jack, give 0.9, so both fit.
    float dis = engine::Vec3::Distance(Classement[0]->transform().position(), centre);
    if (Classement.size() >= 2 && engine::Vec3::Distance(Classement[0]->transform().position(),
                                                         Classement[1]->transform().position()) < kEcartCadrage)
      dis = engine::Vec3::Distance(Classement[1]->transform().position(), centre);
    Log::Info("Recadre ", dis);
    if (MCamPlan* plan = mm ? MCamPlan::De(mm->mcp) : nullptr) {
      plan->SetFleche(IndexDans(Classement[0].get()));
      plan->Recadre(dis);
    }
    if (Contient(*Classement[0], "anc")) TrouveScore(true);
    else if (Contient(*Classement[0], "oir")) TrouveScore(false);
  }
  // Reached with or without ranked balls, and only after the score has been set.
  if (mm) mm->Next(false);
}

// Collects the unbroken run of one side's balls from the top of the ranking. For white, white,
// black, white it keeps two entries: the last white lies behind an opposing ball and does not
// count. ScoreMene turns the run into points, given the plafond limit.
void BoulesManager::TrouveScore(bool blanc) {
  std::vector<bool> blanches;
  for (const Objet& b : Classement) {
    if (!Contient(*b, blanc ? "anc" : "oir")) break;
    blanches.push_back(blanc);
  }
  if (mm) mm->SetScoreMene(ReglesMene::ScoreMene(blanches, ReglesMene::kMulti.plafond));
}

}  // namespace game
