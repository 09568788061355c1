/*
 * Lays out the training trials around the circles and checks the resulting balls against tables of
 * expected offsets. Demarre picks shooting or pointing, Pose makes the controller lay out one
 * trial, Court collects the tagged balls from the scene, and Verifie compares them with the table.
 * The later tests reuse Pose and Court to check physics settings, textures and materials by role.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "entrainement_fixture.h"
#include "profile/progression.h"
#include "training/e_col_boule.h"
#include "training/eboule.h"

namespace game_test {
namespace {

using game::Eboule;
using T = game::Eboule::Type;

// One row of a trial's table. Offsets are from the circle's centre, so the same row serves for
// every circle.
struct Attendu {
  const char* modele;  // the template's clone name before it is renamed
  const char* nom;
  T type;
  float dx, y, dz;  // y < 0: the circle's own height
};

// A ball as found in the scene. The pointer is not owned, so it is good only while that layout
// stands.
struct Posee {
  std::string nom;
  T type;
  bool bouchon;
  Vec3 p;
  const SceneObject* o;
};

class ELogicEpreuvesTest : public EntrainementFixture {
 protected:
  // White-tagged balls come before black ones, and Verifie counts on the thrown ball being the
  // very first.
  std::vector<Posee> Court() {
    std::vector<Posee> out;
    for (const char* tag : {"blanche", "noire"})
      for (SceneObject* o : eng().FindAllWithTag(tag)) {
        const Eboule* b = o->GetComponent<Eboule>();
        out.push_back({o->name(), b->type, b->Bouchon, o->transform().position(), o});
      }
    return out;
  }

  // Maps that tell the sets apart, which a headless engine does not draw.
  void Cartes() {
    // Every slot gets its own 1 x 1 texture, so comparing pointers shows which set a material took
    // its maps from.
    for (std::size_t i = 0; i < logic().difs.size(); ++i) {
      logic().difs[i] = std::make_shared<engine::Texture>(engine::Image(1, 1));
      logic().Occs[i] = std::make_shared<engine::Texture>(engine::Image(1, 1));
    }
  }

  // Lays out trial `val` around circle `cercle`, as entering `Avant` does.
  void Pose(int val, int cercle) {
    // Mode and circle are set before the change of state, since entering Avant is what lays out
    // the balls from them.
    logic().mode = static_cast<ELogic::Mode>(val);
    logic().indexDistances = cercle;
    logic().ChangeEtat(Etat::Avant);
  }

  void Verifie(const std::vector<Attendu>& attendus, int val, int cercle) {
    const Vec3 c = Cercle();
    std::vector<Posee> court = Court();
    // The extra one is the thrown ball, which the tables leave out. A failed ASSERT leaves only
    // this helper, so the calling loop goes on to the next trial.
    ASSERT_EQ(court.size(), attendus.size() + 1) << "trial " << val << " circle " << cercle;
    const Posee& bec = court.front();
    EXPECT_EQ(bec.nom, "Bec");
    EXPECT_EQ(bec.type, T::BEC);
    EXPECT_EQ(bec.p, ELogic::kPointDepart);
    EXPECT_EQ(logic().Bec.get(), bec.o);
    for (const Attendu& a : attendus) {
      // A row of (0, -1, -0.6) is looked for at (c.x, c.y, c.z - 0.6), while one with y 0.15 is
      // looked for at that height whatever the circle's.
      const Vec3 p{c.x + a.dx, a.y < 0 ? c.y : a.y, c.z + a.dz};
      // Matched by position, not by order, within 1e-5 on each axis; the search starts after the
      // thrown ball.
      auto it = std::find_if(court.begin() + 1, court.end(), [&](const Posee& q) {
        return std::fabs(q.p.x - p.x) < 1e-5f && std::fabs(q.p.y - p.y) < 1e-5f && std::fabs(q.p.z - p.z) < 1e-5f;
      });
      ASSERT_NE(it, court.end()) << a.nom << " at " << p.x << " " << p.y << " " << p.z << ", trial " << val;
      EXPECT_EQ(it->nom, a.nom) << "trial " << val;
      EXPECT_EQ(it->type, a.type) << "trial " << val;
      // Only the jack's model carries the flag, whether it serves as target or as obstacle.
      EXPECT_EQ(it->bouchon, std::string(a.modele) == "ECoch") << "trial " << val;
      EXPECT_EQ(it->o->tag(), std::string(a.modele) == "EBlanche" ? "blanche" : "noire");
      if (a.type == T::BAT) {
        EXPECT_EQ(logic().Bat.get(), it->o) << "trial " << val;
      }
    }
    const Vec3 plan = logic().CameraPlan->transform().position();
    EXPECT_EQ(plan, (c + Vec3{0, 2, 0}));
  }
};

TEST_F(ELogicEpreuvesTest, ShootingTrialsAroundEachCircle) {
  Demarre(true);
  // Indexed by trial number, so the order of the rows matters.
  const std::vector<Attendu> epreuves[] = {
      {{"EBlanche", "Bat", T::BAT, 0, 0.175f, 0}},
      {{"EBlanche", "Bat", T::BAT, 0, -1, 0}, {"ECoch", "Obstacle", T::Obstacle, 0, 0.15f, -0.35f}},
      {{"EBlanche", "Bat", T::BAT, 0, -1, 0},
       {"ENoire", "Obstacle", T::Obstacle, -0.13f, 0.15f, 0},
       {"ENoire", "Obstacle", T::Obstacle, 0.13f, 0.15f, 0}},
      {{"EBlanche", "Bat", T::BAT, 0, -1, 0}, {"ENoire", "Obstacle", T::Obstacle, 0, -1, -0.6f}},
      {{"ECoch", "Bat", T::BAT, 0, 0.15f, 0}},
  };
  for (int cercle = 0; cercle < ELogic::kCibles; ++cercle)
    for (int val = 0; val < ELogic::kEpreuves; ++val) {
      Pose(val, cercle);
      Verifie(epreuves[val], val, cercle);
      for (int i = 0; i < ELogic::kCibles; ++i)
        EXPECT_EQ(logic().cibles[static_cast<std::size_t>(i)]->activeSelf(), i == cercle) << "shooting shows its circle";
    }
}

TEST_F(ELogicEpreuvesTest, PointingTrialsAroundEachCircle) {
  Demarre(false);
  // Pointing trials share the jack as target and differ only in where the black balls stand, so
  // each is given as (dx, dz) pairs. {0, -0.35f} becomes an obstacle at height 0.175, 0.35 nearer
  // in z than the jack.
  auto noirs = [](std::initializer_list<std::pair<float, float>> d) {
    std::vector<Attendu> a{{"ECoch", "Bat", T::BAT, 0, 0.15f, 0}};
    for (auto [dx, dz] : d) a.push_back({"ENoire", "Obstacle", T::Obstacle, dx, 0.175f, dz});
    return a;
  };
  const std::vector<Attendu> epreuves[] = {
      noirs({{0, 0.12f}, {0.12f, 0}, {-0.12f, 0}}),
      noirs({{0, -0.35f}}),
      noirs({{0, -0.25f}, {0, 0.25f}}),
      noirs({{0.12f, 0.12f}, {-0.12f, 0.12f}, {0, -0.16f}}),
      noirs({{-0.3f, -0.35f}, {0.3f, -0.35f}, {0, -0.35f}, {-0.15f, 0}, {0.15f, 0}}),
  };
  for (int cercle = 0; cercle < ELogic::kCibles; ++cercle)
    for (int val = 0; val < ELogic::kEpreuves; ++val) {
      Pose(val, cercle);
      Verifie(epreuves[val], val, cercle);
      for (const auto& cible : logic().cibles) EXPECT_FALSE(cible->activeSelf()) << "pointing shows no circle";
    }
}

TEST_F(ELogicEpreuvesTest, EveryBallIsSetUpForItsRole) {
  Demarre(true);
  Cartes();
  game::Progression::Boule = 3;
  Pose(1, 0);  // a white target and the jack as an obstacle
  for (const Posee& b : Court()) {
    const SceneObject& o = *b.o;
    const auto* rb = o.GetComponent<engine::Rigidbody>();
    // The collider sits on the ball's second child and the contact script on its first, so the
    // order of the children matters here.
    const auto* sc = o.transform().GetChild(1)->object().GetComponent<engine::SphereCollider>();
    const auto* rendu = o.GetComponent<engine::MeshRenderer>();
    const Eboule* e = o.GetComponent<Eboule>();
    EXPECT_EQ(e->elo.get(), &logic());
    EXPECT_EQ(e->Cam.get(), logic().MainCam.get());
    EXPECT_EQ(o.transform().GetChild(0)->object().GetComponent<game::EColBoule>()->elo.get(), &logic());
    EXPECT_EQ(rb->drag(), 0) << b.nom;
    if (b.type == T::BEC) {
      EXPECT_FALSE(rb->useGravity());
      EXPECT_FLOAT_EQ(rb->angularDrag(), 10);
      EXPECT_EQ(sc->material(), logic().matTir);
      // Sets count from 1 and the arrays from 0: Boule 3 reads index 2.
      EXPECT_EQ(rendu->material->normalMap, logic().difs[2]);
      EXPECT_EQ(rendu->material->occlusionMap, logic().Occs[2]);
    } else {
      // Target and obstacles differ from the thrown ball in angular drag and contact material.
      // They wear the first set's maps whatever set the player chose, except the jack, which has
      // none.
      EXPECT_FLOAT_EQ(rb->angularDrag(), 30) << b.nom;
      EXPECT_EQ(sc->material(), logic().matFin) << b.nom;
      EXPECT_EQ(rendu->material->normalMap, b.bouchon ? nullptr : logic().difs[0]) << b.nom;
      EXPECT_EQ(rendu->material->occlusionMap, b.bouchon ? nullptr : logic().Occs[0]) << b.nom;
    }
  }
}

TEST_F(ELogicEpreuvesTest, EachBallTakesItsOwnMaterial) {
  Demarre(true);
  Pose(2, 0);
  std::vector<const engine::Material*> vus;
  // Compares material pointers: after sorting, two balls sharing one material would be neighbours,
  // and adjacent_find would stop before the end.
  for (const Posee& b : Court()) vus.push_back(b.o->GetComponent<engine::MeshRenderer>()->material.get());
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(std::adjacent_find(vus.begin(), vus.end()), vus.end());
}

TEST_F(ELogicEpreuvesTest, AnUnknownBallSetKeepsTheThrownBallsLooks) {
  Demarre(true);
  Cartes();
  // No set has this number. The maps are filled in beforehand, so a null normal map shows that
  // none was applied.
  game::Progression::Boule = 9;
  Pose(0, 0);
  EXPECT_EQ(logic().Bec->GetComponent<engine::MeshRenderer>()->material->normalMap, nullptr);
}

}  // namespace
}  // namespace game_test
