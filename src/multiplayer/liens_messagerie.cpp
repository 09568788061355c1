/*
 * Joins the match to its messenger in both directions. Incoming messages reach the match through
 * the handlers stored in mes.jeu, and the message panel sends through handlers stored in its own
 * mes. The handlers look up the match's components when they run, so a link filled after Lie still
 * works; the panel is the exception, as its sends are bound during Lie and need mm.am set by then.
 */
#include "multiplayer/liens_messagerie.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/path_monte_multi.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_boules.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/mswoo.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/modele_lancer.h"
#include "room/messagerie.h"

namespace game {

namespace {

using MM = MultiManager;
using engine::Vec3;

// Beyond the far end of any court, with room for a thrower's error.
constexpr float kDistanceMax = 12;
// Scales the strongest computed throw: if the largest of the three came to 4, the bound would be
// 6.
constexpr float kMarge = 1.5f;

// Computes shooting, pointing and jack throws at the same 12 m with no side offset, then keeps the
// longest impulse. The bound therefore follows ModeleLancer when its formulas change.
float ImpulsionMax() {
  const float levee = ModeleLancer::LeveeTir(kDistanceMax);
  const float tir = ModeleLancer::ImpulsionTir(kDistanceMax, 0, levee, levee).Length();
  const float pointe =
      ModeleLancer::ImpulsionPointe(kDistanceMax, 0, ModeleLancer::AllongePointe(kDistanceMax)).Length();
  const float bouchon = ModeleLancer::ImpulsionBouchon(kDistanceMax).Length();
  return kMarge * std::max({tir, pointe, bouchon});
}

// Takes a fresh snapshot of the match on each call. The impulse bound, thrower, score and team are
// filled before the ball manager is needed, so they are present even when the function returns
// early without one.
Messagerie::EtatJeu Etat(const MultiManager& mm) {
  Messagerie::EtatJeu e{.joueurs = static_cast<int>(MM::ListeJeu.size()), .impulsionMax = ImpulsionMax()};
  // 0 stands for no current thrower, just as team 0 below stands for no local player.
  e.ownerLanceur = MM::Jec ? MM::Jec->owner : 0;
  e.scoreMene = mm.scoreMeneBlanc;
  e.equipeLocale = MM::Local ? MM::Local->equ : 0;
  const BoulesManager* bm = mm.bm.get();
  if (!bm) return e;
  e.indexBec = MM::Bec ? bm->IndexDans(MM::Bec.get()) : -1;
  // The leader's index is raised to at least 0, so a ball absent from the pool (-1) reads as 0,
  // which PlaceFleche treats as no ball to point at.
  if (!bm->Classement.empty()) e.indexFirst = std::max(0, bm->IndexDans(bm->Classement[0].get()));
  if (MM::Bec && MM::Jec) {
    // kMemePlace is compared with a squared length, so it is a squared distance too; this saves a
    // square root.
    const bool auDepart =
        (MM::Bec->transform().position() - bm->DropPoint).SqrLength() < BoulesManager::kMemePlace;
    const auto& siennes = MM::Jec->Boules;
    // The jack counts as the thrower's own whoever holds the turn; another object must be in the
    // list of the current player.
    const bool sienne = MM::Bec == bm->Coch || std::find(siennes.begin(), siennes.end(), MM::Bec) != siennes.end();
    // Ready means three things at once: still at the drop point, belonging to the thrower, and
    // nothing moving. Once the object has left the drop point, this goes false.
    e.becPret = auDepart && sienne && !MM::Mouvement;
  }
  return e;
}

}  // namespace

void LiensMessagerie::Lie(Messagerie& mes, MultiManager& mm, engine::SceneObject& swoosh) {
  mes.inLobby = false;
  engine::Ref<MultiManager> m = &mm;
  engine::Ref<engine::SceneObject> trait = &swoosh;
  // Finds the camera plan anew at each call, and gives null when the match is gone or has no plan,
  // so callers must test the result.
  const auto plan = [m] { return m ? MCamPlan::De(m->mcp) : nullptr; };
  const auto panneau = [m] { return m ? m->am.get() : nullptr; };
  // The whole set is assigned at once, so a second Lie replaces the earlier links. C++ wants these
  // named fields in the order the struct declares them, so a new handler goes in at its declared
  // place.
  mes.jeu = {
      .Etat = [m] { return m ? Etat(*m) : Messagerie::EtatJeu{}; },
      .Clean =
          [trait] {
            if (Mswoo* s = trait ? trait->GetComponent<Mswoo>() : nullptr) s->Clean();
          },
      .CacheFleche =
          [plan] {
            if (MCamPlan* p = plan()) p->CacheFleche();
          },
      .StopTime =
          [m] {
            if (m && m->ct) m->ct->StopTime();
          },
      .ResetScores =
          [m] {
            if (m && m->mj) m->mj->ResetScores();
          },
      .ChangeTour =
          [m](int i, int n, int b) {
            if (m) m->ChangeTour(i, n, b);
          },
      .PlaceFleche =
          [m, plan](int first) {
            MCamPlan* p = plan();
            if (!p) return;
            float distance = 0;
            const BoulesManager* bm = m ? m->bm.get() : nullptr;
            // The arrow needs a leading ball and a jack to measure from. Index 0 and below, an
            // index past the pool, or an empty slot hides it instead.
            if (first < 1 || !bm || !bm->Coch || first >= static_cast<int>(bm->Collection.size()) ||
                !bm->Collection[static_cast<std::size_t>(first)]) {
              p->CacheFleche();
            } else {
              const Vec3 a = bm->Collection[static_cast<std::size_t>(first)]->transform().position();
              distance = Vec3::Distance(a, bm->Coch->transform().position());
              p->SetFleche(first);
            }
            // Runs in both cases: with no arrow the distance stays 0, otherwise it is the length
            // from the ball to the jack.
            p->Recadre(distance);
          },
      .SetScoreMene =
          [m](int s) {
            if (m && m->mj) m->mj->SetScoreMene(s);
          },
      .ChangeScores =
          [m](int b, int n) {
            if (m) m->ChangeScores(b, n);
          },
      .ShootClient =
          [m](Vec3 force, Vec3 angles, bool tire) {
            if (!MM::Bec) return;
            // The angles are set before the throw, so the component starts from the sent
            // orientation.
            MM::Bec->transform().SetEulerAngles(angles);
            // The jack and the balls carry different components. The shooting flag goes to balls
            // only, as the jack's throw takes just the force.
            if (m && m->bm && MM::Bec == m->bm->Coch) {
              if (MCoch* c = MM::Bec->GetComponent<MCoch>()) c->ShootClient(force);
            } else if (MBoules* b = MM::Bec->GetComponent<MBoules>()) {
              b->ShootClient(force, tire);
            }
          },
      .DonneEffet =
          [m](int i, engine::Vec2 spin) {
            if (!m || !m->bm || i >= static_cast<int>(m->bm->Collection.size())) return;
            const auto& o = m->bm->Collection[static_cast<std::size_t>(i)];
            if (MBoules* b = o ? o->GetComponent<MBoules>() : nullptr) b->swoosh = spin;
          },
      .MonteClient =
          [m](const std::vector<int>& index) {
            if (m && m->pmm) m->pmm->MonteClient(index);
          },
      .Redescente =
          [m](bool blanc, int nb) {
            if (m && m->mj) m->mj->Redescente(blanc, nb);
          },
      .AfficheRemplacementClient =
          [panneau](const std::string& de, const std::string& par) {
            if (AfficheMessage* a = panneau()) a->AfficheRemplacementClient(de, par);
          },
      .AfficheBouchonHorsLimiteClient =
          [panneau](const std::string& t) {
            if (AfficheMessage* a = panneau()) a->AfficheBouchonHorsLimiteClient(t);
          },
      .AfficheSwitchBouchonClient =
          [panneau](const std::string& t) {
            if (AfficheMessage* a = panneau()) a->AfficheSwitchBouchonClient(t);
          },
      .AfficheTosClient =
          [panneau](const std::string& nom, bool pile) {
            if (AfficheMessage* a = panneau()) a->AfficheTosClient(nom, pile);
          },
      .TosResultatClient =
          [panneau, plan](const std::string& nom, bool pile) {
            // The camera is reframed on the coin before the panel gives the result. Either step is
            // skipped alone if its object is missing.
            if (MCamPlan* p = plan()) p->RecadreEuro();
            if (AfficheMessage* a = panneau()) a->AfficheResultatTos(pile, nom);
          },
  };
  // The other direction: what the panel decides goes out through the messenger. Each send tests
  // its handle, so a panel with no messenger left sends nothing.
  if (AfficheMessage* a = panneau()) {
    engine::Ref<Messagerie> r = &mes;
    a->mes = {
        .ClientChoixTos =
            [r](const std::string& nom, bool pile) {
              if (r) r->ClientChoixTos(nom, pile);
            },
        .ClientResultatTos =
            [r](const std::string& nom, bool pile) {
              if (r) r->ClientResultatTos(nom, pile);
            },
        .EnvoiRemplacement =
            [r](const std::string& de, const std::string& par) {
              if (r) r->EnvoiRemplacement(de, par);
            },
        .BouchonHorsLimite =
            [r](const std::string& t) {
              if (r) r->BouchonHorsLimite(t);
            },
        .BouchonHorsLimiteSwitch =
            [r](const std::string& t) {
              if (r) r->BouchonHorsLimiteSwitch(t);
            },
    };
  }
}

}  // namespace game
