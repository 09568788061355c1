// The multiplayer reticle on its own: its three marks, the object in hand
// and the thrower's record.
#include "multiplayer_play/m_viseur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "profile/progression.h"
#include "room/mjoueur.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::MultiManager;
using game::MViseur;
using game::Progression;

class MViseurTest : public ::testing::Test {
 protected:
  MViseurTest() {
    SceneObject& camera = eng().CreateObject("Main Camera");
    camera.transform().SetPosition({0, 1.55f, -3.4f});
    viseur = &MViseur::Cree(eng(), camera);
    viseur->transform().SetPosition({0, 0, 5});
    Progression::UseGyro = false;
    Progression::Niveau = 0;
    joueur = std::make_shared<game::Mjoueur>();
    joueur->fleche = 0.6f;
    MultiManager::Jec = joueur;
    EnMain("blancheMj(Clone)");
  }
  ~MViseurTest() override {
    MultiManager::Bec = nullptr;
    MultiManager::Jec = nullptr;
    MViseur::vis = nullptr;
  }

  engine::Engine& eng() { return te.engine(); }
  void EnMain(const char* nom) {
    SceneObject& b = eng().CreateObject(nom);
    b.transform().SetPosition({0, 0.1f, -1.8f});
    MultiManager::Bec = &b;
  }
  // The largest offsets of the mark from the reticle over `secondes`.
  Vec2 DeriveMax(float secondes) {
    Vec2 m;
    for (int i = 0; i < static_cast<int>(secondes * 30); ++i) {
      te.Step();
      const Vec3 d = MViseur::Cible->transform().position() - viseur->transform().position();
      m = {std::max(m.x, std::fabs(d.x)), std::max(m.y, std::fabs(d.z))};
    }
    return m;
  }
  int Montrees() const {
    return viseur->FormeBouchon->activeSelf() + viseur->FormeTire->activeSelf() + viseur->FormePointe->activeSelf();
  }

  testing_support::TestEngine te;
  testing_support::LogCapture log;
  MViseur* viseur = nullptr;
  std::shared_ptr<game::Mjoueur> joueur;
};

// One mark at a time, the one of the object in hand and the throw chosen;
// `vis` is where the throw's distance is measured to.
TEST_F(MViseurTest, EachThrowShowsItsOwnMark) {
  struct Cas {
    const char* bec;
    bool tire;
    MViseur::typeViseur type;
  } cas[] = {{"CochMj(Clone)", false, MViseur::Bouchon},
             {"blancheMj(Clone)", true, MViseur::Tire},
             {"noireMj(Clone)", false, MViseur::Pointe}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.bec);
    EnMain(c.bec);
    viseur->Montre(c.tire);
    EXPECT_EQ(MViseur::Type, c.type);
    EXPECT_EQ(Montrees(), 1);
    SceneObject* forme[] = {viseur->FormeBouchon.get(), viseur->FormeTire.get(), viseur->FormePointe.get()};
    EXPECT_TRUE(forme[c.type]->activeSelf());
    EXPECT_EQ(MViseur::Cible.get(), forme[c.type]);
    if (c.type == MViseur::Tire) {
      EXPECT_EQ(MViseur::vis.get(), MViseur::fleche.get());
    } else if (c.type == MViseur::Pointe) {
      const engine::Transform& fleche = MViseur::fleche->transform();
      // Measured to the arrow's start; the circle stands at its tip.
      EXPECT_EQ(MViseur::vis.get(), MViseur::fleche.get());
      EXPECT_FLOAT_EQ(fleche.localScale().x, 0.6f);
      EXPECT_LT(Vec3::Distance(viseur->CercleViseur->transform().position(), fleche.GetChild(0)->position()), 1e-4f);
    }
  }
  viseur->Cache();
  EXPECT_EQ(Montrees(), 0);
  EXPECT_TRUE(log.Contains("ViseurCache"));
  EXPECT_TRUE(viseur->FormePointe) << "the marks stay in the scene";
}

TEST_F(MViseurTest, ChangeTypeShowsOneMarkOrNone) {
  for (int type : {0, 1, 2, 3, -1}) {
    SCOPED_TRACE(type);
    viseur->ChangeType(type);
    EXPECT_EQ(Montrees(), type >= 0 && type <= 2 ? 1 : 0);
  }
  viseur->ChangeType(MViseur::Tire);
  viseur->AfficheViseur(false);
  EXPECT_EQ(Montrees(), 0);
  viseur->AfficheViseur(true);
  EXPECT_TRUE(viseur->FormeTire->activeSelf());
}

// Players with different sets get arrows of their own length on one device.
TEST_F(MViseurTest, ThePointingArrowIsTheThrowersOwn) {
  for (float fleche : {0.4f, 0.9f}) {
    joueur->fleche = fleche;
    viseur->Montre(false);
    EXPECT_FLOAT_EQ(MViseur::fleche->transform().localScale().x, fleche);
  }
}

// Across the court a pointing mark strays up to 1.2 times the amplitude, a
// shooting one half of it; along the court both up to the amplitude, which
// falls with the level down to 0.07 from 50 on.
TEST_F(MViseurTest, TheDriftFollowsTheLevelAndTheMark) {
  struct Cas {
    int niveau;
    bool tire;
    float amplitude, travers;
  } cas[] = {{0, false, 0.12f, 0.144f}, {0, true, 0.12f, 0.06f}, {30, false, 0.09f, 0.108f},
             {60, true, 0.07f, 0.035f}, {120, false, 0.07f, 0.084f}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.niveau << (c.tire ? " tire" : " pointe"));
    Progression::Niveau = c.niveau;
    viseur->DecalagePos = {};
    viseur->Montre(c.tire);
    const Vec2 m = DeriveMax(40);
    EXPECT_LE(m.x, c.travers + 1e-4f);
    EXPECT_GT(m.x, 0.6f * c.travers);
    EXPECT_LE(m.y, c.amplitude + 1e-4f);
    EXPECT_GT(m.y, 0.6f * c.amplitude);
  }
}

// The shooting circle stands: it pulses in x and y, its arrow keeps its
// width, and each return leg starts where the circle's x is, so the size
// the throw reads never jumps.
TEST_F(MViseurTest, EachCirclePulsesInItsOwnPlaneWithoutJumps) {
  for (bool tire : {true, false}) {
    SCOPED_TRACE(tire);
    viseur->Montre(tire);
    const float s = MViseur::Amplitude(0);
    const float largeur = MViseur::fleche->transform().localScale().y;
    float avant = viseur->CercleViseur->transform().localScale().x;
    float saut = 0;
    for (int i = 0; i < 120; ++i) {
      te.Step();
      const Vec3 cercle = viseur->CercleViseur->transform().localScale();
      EXPECT_GE(cercle.x, s - 1e-4f);
      EXPECT_LE(cercle.x, 2 * s + 1e-4f);
      if (tire) {
        EXPECT_FLOAT_EQ(cercle.y, cercle.x);
        EXPECT_FLOAT_EQ(MViseur::fleche->transform().localScale().y, largeur);
      } else {
        EXPECT_FLOAT_EQ(cercle.z, cercle.x);
        EXPECT_FLOAT_EQ(MViseur::fleche->transform().localScale().y, cercle.x);
      }
      saut = std::max(saut, std::fabs(cercle.x - avant));
      avant = cercle.x;
    }
    EXPECT_LT(saut, s) << "a leg's start jumped";
  }
}

TEST_F(MViseurTest, TheJackMarkPulsesFromTwoCentimetresWhateverTheLevel) {
  EnMain("CochMj(Clone)");
  for (int niveau : {0, 120}) {
    Progression::Niveau = niveau;
    viseur->Montre(false);
    for (int i = 0; i < 45; ++i) {
      te.Step();
      const Vec3 s = MViseur::Cible->transform().localScale();
      EXPECT_GE(s.x, 0.02f - 1e-5f);
      EXPECT_LE(s.x, 0.04f + 1e-5f);
      EXPECT_FLOAT_EQ(s.z, s.x);
    }
  }
}

// By tilt the mark is switched on and, for a ball, placed and pulsing but
// still; each aim point moves it by a fraction of the way.
TEST_F(MViseurTest, ATiltAimHoldsTheMarkAndEasesTowardThePoint) {
  Progression::UseGyro = true;
  viseur->StartGyro(MViseur::Pointe);
  EXPECT_TRUE(viseur->FormePointe->activeSelf());
  EXPECT_TRUE(log.Contains("Start gyro"));
  const Vec3 depart = viseur->transform().position();
  viseur->UpdateCible({1, 0.125f, 6}, true);
  EXPECT_TRUE(viseur->PosFixe);
  const float t = eng().time().fixedDeltaTime * viseur->VitesseLerpCible;
  EXPECT_NEAR(viseur->transform().position().x, depart.x + t * (1 - depart.x), 1e-5f);
  const Vec3 marque = MViseur::Cible->transform().position();
  te.Step(30);
  EXPECT_EQ(MViseur::Cible->transform().position(), marque) << "no drift";

  viseur->StartGyro(MViseur::Bouchon);
  EXPECT_TRUE(viseur->FormeBouchon->activeSelf());
  EXPECT_EQ(Montrees(), 1);
}

TEST_F(MViseurTest, AnAimNearerThanTwoAndAHalfIsAimedAtTwoAndAHalf) {
  viseur->Montre(false);
  viseur->UpdateCible({0.2f, 0.125f, 1}, false);
  EXPECT_FLOAT_EQ(viseur->transform().position().z, 2.5f);
  EXPECT_FALSE(viseur->PosFixe);
}

TEST_F(MViseurTest, NothingInHandShowsNothingNew) {
  MultiManager::Bec = nullptr;
  viseur->Montre(false);
  EXPECT_TRUE(log.Contains("---BEC null---"));
  EXPECT_EQ(Montrees(), 0);
}

}  // namespace
}  // namespace game_test
