// The court builders of every mode, side by side: the solo BuildScene, the
// tutorial's BuildSceneTuto, training's EDecor and multiplayer's MDecors.
#include "field/constructeur_terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/vegetation_layers.h"
#include "support/field/cour.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// Lets the tables give colours as bytes with alpha fixed at 1. A colour with another alpha, such
// as the custom court's trace, has to be written out.
Color Octets(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
// 1 when two rotations are the same.
float Alignement(engine::Quat a, engine::Quat b) { return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w); }

using testing_support::Cour;
using testing_support::kModes;
using testing_support::kSoleilScene;
using testing_support::kTraceDepart;
using testing_support::Mode;
using testing_support::Nom;

// Each row is built in every mode and says where the modes differ.
TEST(CourtBuilders, EveryModeAgainstOneTableOfCases) {
  struct Cas {
    const char* quoi;
    // The three numbers are the solo level, the decor choice and the gravel. Solo takes its decor
    // from the level, 16 giving 3 and 21 giving 4; training and multiplayer take the choice; the
    // tutorial stays at 0.
    Cour::Reglage reglage;
    std::function<void(Cour&)> verifie;
  };
  const Cas cases[] = {
      {"decor choice 3 at solo level 2", {2, 3, 0},
       [](Cour& c) {
         // At level 2 solo ignores the choice of 3 and builds decor 0. The Ombre object must be
         // active exactly where decor 3 is built.
         const bool choix = c.mode == Mode::Entrainement || c.mode == Mode::Multi;
         EXPECT_EQ(c.Decor(), choix ? 3 : 0);
         EXPECT_EQ(c.log.Contains("Build decor => 3"), choix);
         // A court may lack this object, so its absence ends the row instead of failing it.
         if (!c.Ombre()) return;
         EXPECT_EQ(c.Ombre()->activeSelf(), choix);
         if (!choix) return;
         const engine::Material& m = *c.Matiere(c.Ombre());
         EXPECT_EQ(m.mainTexture, c.champs->ombres);
         EXPECT_FLOAT_EQ(m.alphaCutoff, 0.38f);
         EXPECT_EQ(m.color, Octets(155, 161, 153));
         EXPECT_EQ(c.Ombre()->transform().localPosition(), (Vec3{0, 1.6f, -0.07f}));
         EXPECT_TRUE(c.soleil().softShadows);
       }},
      {"decor 3 in solo", {16, 0, 0},
       [](Cour& c) {
         // Only solo turns level 16 into decor 3. The row above expects a tint for that decor in
         // training and multiplayer, while here the colour must stay white.
         if (c.mode != Mode::Solo) return;
         EXPECT_EQ(c.Decor(), 3);
         EXPECT_EQ(c.Matiere(c.Ombre())->color, (Color{1, 1, 1, 1}));  // no colour, the scene's cut-out
         EXPECT_FLOAT_EQ(c.Matiere(c.Ombre())->alphaCutoff, 0.38f);
       }},
      {"decor 4 and the sun", {21, 4, 0},
       [](Cour& c) {
         EXPECT_EQ(c.Decor(), c.mode == Mode::Tuto ? 0 : 4);
         // Solo and the tutorial turn the sun to angles of their own, which differ in z alone. The
         // other two must leave the scene's rotation as it is.
         const Vec3 attendu = c.mode == Mode::Solo  ? Vec3{126.338f, 106.135f, 103.08f}
                              : c.mode == Mode::Tuto ? Vec3{126.338f, 106.135f, 104.243f}
                                                     : kSoleilScene;
         // Compares rotations and not angles, since different Euler triples can describe the same
         // turn. For unit quaternions the absolute dot product is 1 when they are equal, and also
         // when one is the negative of the other.
         EXPECT_NEAR(Alignement(c.soleilObjet->transform().rotation(), engine::Quat::Euler(attendu)), 1, 1e-5f);
         if (c.mode != Mode::Tuto) {
           EXPECT_FLOAT_EQ(c.Matiere(c.Ombre())->alphaCutoff, 0.6f);
         }
       }},
      {"decor 1: sun shadows before the table", {7, 1, 0},
       [](Cour& c) {
         // Only the solo court makes them hard; the others leave the scene's.
         EXPECT_EQ(c.soleil().softShadows, c.mode != Mode::Solo);
         if (c.Ombre()) {
           EXPECT_FALSE(c.Ombre()->activeSelf());
         }
       }},
      {"decor 2's lines", {12, 2, 0},
       [](Cour& c) {
         const bool tuto = c.mode == Mode::Tuto;
         // Solo lines are deeper in z, 0.015 against 0.01, and cast no shadow; in the other modes
         // they do.
         const float profondeur = c.mode == Mode::Solo ? 0.015f : 0.01f;
         for (const char* nom : {"rondinDroite", "rondinFond", "rondinGauche"}) {
           SceneObject* l = c.Enfant(nom);
           ASSERT_TRUE(l) << nom;
           EXPECT_FLOAT_EQ(l->transform().localScale().z, profondeur) << nom;
           EXPECT_EQ(l->GetComponent<engine::MeshRenderer>()->castShadows, c.mode != Mode::Solo) << nom;
           // MatLignes is expected outside the tutorial only. The tutorial's own test merely asks
           // that its lines have some material.
           if (!tuto) {
             EXPECT_EQ(c.Matiere(l), c.champs->MatLignes.get());
           }
         }
       }},
      {"decor 0, gravel 2: trace, patches and strip", {3, 0, 2},
       [](Cour& c) {
         // Solo and multiplayer have a gravel object and colour the trace with the entry for decor
         // 0. In the other two the trace keeps its starting colour.
         const bool trace = c.mode == Mode::Solo || c.mode == Mode::Multi;
         EXPECT_EQ(c.Trace().color, trace ? c.champs->CouleurTrace[0] : kTraceDepart);
         EXPECT_EQ(c.graviers != nullptr, trace) << "training has no gravel at all";
         EXPECT_EQ(c.log.Contains("===> SetGraviers !! => Grav: 2"), c.mode == Mode::Solo);
         EXPECT_EQ(c.log.Contains("Set graviers 2"), c.mode == Mode::Multi);
         if (!c.graviers) return;
         int vus = 0;
         for (engine::Transform* t : c.graviers->Graviers->transform().children()) {
           // Adds 1 for each active child, so gravel 2 has to show exactly two patches. The
           // material is checked on the hidden ones as well.
           vus += t->object().activeSelf();
           EXPECT_EQ(c.Matiere(&t->object()), c.graviers->GraviersMat[0].get());
         }
         EXPECT_EQ(vus, 2);
         ASSERT_TRUE(c.graviers->GraviersCote->activeSelf());
         const engine::Material& bande = *c.Matiere(c.graviers->GraviersCote.get());
         // The gravel number counts from 1 and the textures from 0, so gravel 2 takes texGrav[1].
         // The strip's colour is a fixed grey in solo, while multiplayer uses that of the patches'
         // material.
         EXPECT_EQ(bande.mainTexture, c.graviers->texGrav[1]);
         EXPECT_EQ(bande.color, c.mode == Mode::Solo ? Octets(188, 188, 188) : c.graviers->GraviersMat[0]->color);
       }},
      {"decor choice -1 without a custom decor", {30, -1, 0},
       [](Cour& c) {
         // A choice with no court falls back to decor 0. At level 30 solo reads the choice too,
         // unlike at level 2 above, and so logs the same message; the tutorial does not.
         EXPECT_EQ(c.Decor(), 0);
         EXPECT_EQ(c.log.Contains("no court for decor -1"), c.mode != Mode::Tuto);
       }},
      {"decor choice 9", {30, 9, 0},
       [](Cour& c) {
         EXPECT_EQ(c.Decor(), 0);
         EXPECT_EQ(c.log.Contains("no court for decor 9"), c.mode != Mode::Tuto);
         // The fallback is a real build: a choice without a court must still leave a ground to
         // play on.
         EXPECT_TRUE(c.Enfant("sol"));
       }},
  };
  for (const Cas& cas : cases)
    for (Mode m : kModes) {
      SCOPED_TRACE(std::string(cas.quoi) + ", " + Nom(m));
      // The court is already built when the constructor returns. The log line checked next names
      // the decor after any fallback, so choice 9 must give "Build decor 0".
      Cour c(m, cas.reglage);
      EXPECT_TRUE(c.log.Contains("Build decor " + std::to_string(c.Decor())));
      cas.verifie(c);
    }
}

// The custom court in every mode: each row says where the modes differ.
TEST(CourtBuilders, EveryModeOnACustomCourt) {
  using Record = Cour::Record;
  struct Cas {
    const char* quoi;
    // decor fills in the custom court's record, avant changes the scene before the build, and
    // verifie looks at the result. An empty avant means there is nothing to prepare.
    std::function<void(Record&)> decor;
    std::function<void(Cour&)> avant;
    std::function<void(Cour&)> verifie;
  };
  // The border type is the index of the terrain that gets dressed, so a row must ask for the
  // number it put in typeBordures. The rows capture this lambda by reference, so it has to be
  // declared before them.
  const auto especes = [](Cour& c, int tb) { return c.champs->_Terrains[tb]->GetComponent<engine::VegetationLayers>(); };
  const Cas cases[] = {
      {"htveget 0.5 on border type 0",
       [](Record& d) {
         d.typeBordures = 0;
         d.hauteur = 0.5f;
       },
       {},
       [&](Cour& c) {
         const engine::VegetationKind& k = especes(c, 0)->kind(5);
         // Training and multiplayer scale the scene's sizes by hauteur: 0.5 turns the heights 0.3
         // and 0.6 into 0.15 and 0.3. Solo leaves them alone.
         const bool tailles = c.mode == Mode::Entrainement || c.mode == Mode::Multi;
         EXPECT_FLOAT_EQ(k.minHeight, tailles ? 0.15f : 0.3f);
         EXPECT_FLOAT_EQ(k.maxHeight, tailles ? 0.3f : 0.6f);
         EXPECT_FLOAT_EQ(k.maxWidth, tailles ? 0.3f : 0.6f);
         EXPECT_EQ(c.log.Contains("Quart "), c.mode == Mode::Solo);
         EXPECT_EQ(c.log.Contains("typeBordures 0 texsol"), c.mode == Mode::Solo);
         EXPECT_EQ(c.log.Contains("tb 0 texsol"), tailles);
       }},
      {"a type-0 terrain with six kinds",
       [](Record& d) {
         d.typeBordures = 0;
         d.hauteur = 0.5f;
         d.densite = 0.4f;
         d.vent = 0.5f;
       },
       [&](Cour& c) {
         auto* v = especes(c, 0);
         std::vector<engine::VegetationKind> six = v->kinds();
         // Leaves kinds 0 to 5, so index 5 is now the last valid one.
         six.pop_back();
         v->SetKinds(six);
       },
       [&](Cour& c) {
         const bool tailles = c.mode == Mode::Entrainement || c.mode == Mode::Multi;
         // With one kind too few, training and multiplayer log this marker six times and kind 5
         // keeps its height of 0.6. Its colour, the density and the wave strength are still set in
         // all three modes.
         EXPECT_EQ(c.log.Count("!!!!!!!!!!!!"), tailles ? 6 : 0);
         const auto* v = especes(c, 0);
         EXPECT_EQ(v->kindCount(), 6);
         EXPECT_FLOAT_EQ(v->kind(5).maxHeight, 0.6f);  // the scene's size kept
         EXPECT_EQ(v->kind(5).healthyColor, c.champs->_detailPrototypes[5].healthyColor);
         EXPECT_FLOAT_EQ(v->detailDensity, 0.4f);
         EXPECT_FLOAT_EQ(v->waveStrength, 0.5f);
       }},
      {"a terrain without kinds",
       [](Record& d) {
         d.typeBordures = 1;
         d.densite = 0.4f;
         d.vent = 0.5f;
       },
       [&](Cour& c) { especes(c, 1)->SetKinds({}); },
       [&](Cour& c) {
         // With no kinds at all, training and multiplayer still set density and wind, a vent of
         // 0.5 giving a wave amount of 0.15. In solo the terrain stays at 1 and 0.
         const bool reglee = c.mode == Mode::Entrainement || c.mode == Mode::Multi;
         EXPECT_FLOAT_EQ(especes(c, 1)->detailDensity, reglee ? 0.4f : 1);
         EXPECT_FLOAT_EQ(especes(c, 1)->waveAmount, reglee ? 0.15f : 0);
       }},
      {"gravel, trace and sun",
       [](Record& d) {
         d.CouleurGraviers = {1, 0.5f, 0, 1};
         d.CouleurSol = {1, 1, 1, 1};
       },
       {},
       [&](Cour& c) {
         // Training has no gravel, so its trace keeps the starting colour even though the record
         // gives colours for ground and gravel.
         const bool graviers = c.mode != Mode::Entrainement;
         EXPECT_EQ(c.graviers != nullptr, graviers);
         const Color trace{127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 55 / 255.0f};
         EXPECT_EQ(c.Trace().color, graviers ? trace : kTraceDepart);
         EXPECT_EQ(c.log.Contains("SET COLOR TRACE  "), c.mode == Mode::Solo);
         if (c.graviers) {
           ASSERT_TRUE(c.graviers->GraviersCote->activeSelf());
           // Channels are cut down to whole bytes: 0.5 x 255 = 127.5 becomes 127, so the strip is
           // slightly darker than the record's colour.
           EXPECT_EQ(c.Matiere(c.graviers->GraviersCote.get())->color, Octets(255, 127, 0));
           EXPECT_TRUE(c.log.Contains(c.mode == Mode::Solo ? "===> SetGraviers !! => Grav: 2" : "Set graviers 2"));
         }
         const Vec3 position = c.soleilObjet->transform().position();
         // Training alone moves and turns the sun for the custom court; in solo and multiplayer
         // the scene's rotation must survive the build.
         if (c.mode == Mode::Entrainement) {
           EXPECT_EQ(position, (Vec3{2.25f, 3.05f, 0.34f}));
           EXPECT_NEAR(Alignement(c.soleilObjet->transform().rotation(), engine::Quat::Euler({125.067f, 97.142f, -81.966f})), 1, 1e-5f);
         } else {
           EXPECT_NEAR(Alignement(c.soleilObjet->transform().rotation(), engine::Quat::Euler(kSoleilScene)), 1, 1e-5f);
         }
       }},
  };
  // The tutorial is left out because it builds decor 0 even with perso set, as the test of its
  // choices shows.
  for (const Cas& cas : cases)
    for (Mode m : {Mode::Solo, Mode::Entrainement, Mode::Multi}) {
      SCOPED_TRACE(std::string(cas.quoi) + ", " + Nom(m));
      Cour c(m, {.grav = 2, .perso = true, .avant = cas.avant}, cas.decor);
      // The custom backdrop takes the place of the boulodrome, so the two must not be active
      // together.
      EXPECT_TRUE(c.champs->FondCustom->activeSelf());
      EXPECT_FALSE(c.boulodrome->activeSelf());
      cas.verifie(c);
    }
}

// What the tutorial court is made of, as text to compare.
std::string Signature(Cour& c) {
  // Writes one line for each child of Decors in their order, so a missing, added or reordered
  // piece changes the text as much as a moved one.
  std::ostringstream s;
  for (engine::Transform* t : c.eng().Find("Decors")->transform().children()) {
    const Vec3 p = t->position(), e = t->localScale();
    s << t->object().name() << " " << p.x << "," << p.y << "," << p.z << " " << e.x << "," << e.y << "," << e.z;
    if (const auto* r = t->object().GetComponent<engine::MeshRenderer>())
      s << " " << r->material.get() << " " << r->castShadows << r->reflectionProbes;
    s << "\n";
  }
  // The last line holds what lies outside Decors: the sun, the boulodrome and the ambient light.
  // It contains no address, so it is compared whole.
  const engine::Light& l = c.soleil();
  s << l.color.r << l.color.g << l.color.b << " " << l.intensity << " " << l.softShadows << " "
    << c.boulodrome->activeSelf() << " " << c.renderer.environment().ambient.sky.g;
  return s.str();
}

TEST(CourtBuilders, TheTutorialCourtIsTheSameWhateverTheChoices) {
  Cour base(Mode::Tuto, {});
  const std::string attendu = Signature(base);
  // Guards the comparison, since two courts without any pieces would give equal texts too.
  EXPECT_NE(attendu.find("sol "), std::string::npos);
  EXPECT_FALSE(base.boulodrome->activeSelf());
  // These settings cover an ordinary decor with gravel, a custom court, and a number that has no
  // court.
  for (Cour::Reglage r : {Cour::Reglage{30, 3, 5}, Cour::Reglage{12, 2, 2}, Cour::Reglage{40, -1, 1, true},
                          Cour::Reglage{30, 9, 0}}) {
    SCOPED_TRACE(std::to_string(r.choix) + "/" + std::to_string(r.grav));
    Cour c(Mode::Tuto, r);
    EXPECT_EQ(c.Decor(), 0);
    // Materials are shared resources, so their addresses compare across builds
    // of one engine only: compare without them.
    auto sans = [](std::string s) {
      std::string out;
      std::istringstream in(s);
      // Without an address find gives npos, and substr then keeps the whole line. A line with one
      // loses the address and the two flags printed after it.
      for (std::string ligne; std::getline(in, ligne);) out += ligne.substr(0, ligne.find(" 0x")) + "\n";
      return out;
    };
    EXPECT_EQ(sans(Signature(c)), sans(attendu));
  }
}

TEST(CourtBuilders, TheTutorialCourtsOwnGroundLinesAndSun) {
  Cour c(Mode::Tuto, {});
  SceneObject* sol = c.Enfant("sol");
  ASSERT_TRUE(sol);
  EXPECT_EQ(sol->layer(), BuildScene::kCoucheTerrain);
  EXPECT_EQ(c.Matiere(sol), c.eng().resources().Load<engine::Material>(c.eng(), "mat/sol1").get());
  // No probe or shadow settings on its ground.
  EXPECT_TRUE(sol->GetComponent<engine::MeshRenderer>()->reflectionProbes);
  EXPECT_TRUE(sol->GetComponent<engine::MeshRenderer>()->castShadows);
  EXPECT_EQ(sol->GetComponents<engine::Collider>().size(), 2u);
  EXPECT_EQ(c.Matiere(c.Enfant("fond")), c.eng().resources().Load<engine::Material>(c.eng(), "mat/fond1").get());
  EXPECT_EQ(c.Enfant("fond")->transform().position(), (Vec3{0, 2.76f, 27.83f}));
  struct Ligne {
    const char* nom;
    Vec3 position, echelle;
  };
  // The sides are not mirror images: x is 2.07 against -1.98, and z is 1.93 against 1.928.
  // Rounding them to a symmetric court would change what the player sees.
  for (const Ligne& l : {Ligne{"rondinDroite", {2.07f, 0.12f, 1.93f}, {0.11f, 6, 0.01f}},
                         Ligne{"rondinFond", {0.07f, 0.12f, 7.88f}, {0.11f, 2.05f, 0.01f}},
                         Ligne{"rondinGauche", {-1.98f, 0.12f, 1.928f}, {0.11f, 6, 0.01f}}}) {
    SceneObject* o = c.Enfant(l.nom);
    ASSERT_TRUE(o) << l.nom;
    EXPECT_EQ(o->transform().position(), l.position);
    EXPECT_EQ(o->transform().localScale(), l.echelle);
    EXPECT_TRUE(o->GetComponent<engine::MeshRenderer>()->castShadows);
    EXPECT_TRUE(c.Matiere(o));
  }
  EXPECT_EQ(c.soleil().color, Octets(173, 164, 131));
  EXPECT_FLOAT_EQ(c.soleil().intensity, 0.9f);
  EXPECT_TRUE(c.soleil().softShadows);  // left as the scene has them
  EXPECT_EQ(c.renderer.environment().ambient.sky, (Color{1, 1, 1, 1}));
}

TEST(CourtBuilders, TheTutorialWithoutItsSunStillBuildsItsCourt) {
  Cour c(Mode::Tuto, {.soleil = false});
  EXPECT_TRUE(c.log.Contains("no \"Directional Light\""));
  // Asking for a line as well as the ground would also catch a build that stopped partway.
  EXPECT_TRUE(c.Enfant("sol"));
  EXPECT_TRUE(c.Enfant("rondinFond"));
}

TEST(CourtBuilders, TrainingAndMultiplayerBuildWhenTheirSceneStarts) {
  for (Mode m : {Mode::Entrainement, Mode::Multi}) {
    Cour c(m, {1, 2, 0});
    // The fixture has already built a court. With that one removed, a Decors found after one frame
    // must come from the scene's own start, and it must again follow the choice of 2, not the
    // level of 1.
    c.eng().DestroyImmediate(*c.eng().Find("Decors"));
    c.te.Step(1);
    EXPECT_TRUE(c.eng().Find("Decors")) << Nom(m);
    EXPECT_EQ(c.Decor(), 2) << Nom(m);
  }
}

}  // namespace
}  // namespace game
