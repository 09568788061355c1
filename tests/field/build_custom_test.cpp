// The custom court on the solo builder, from fixture decor keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/png_file.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/vegetation_layers.h"
#include "field/couleur_decor.h"
#include "field/pose_fond.h"
#include "support/expect_near.h"
#include "support/field/cour.h"
#include "support/files.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using testing_support::Cour;
using testing_support::Mode;

// Expected colours are written as bytes because the builder works on them: 127 stands for 127/255,
// about 0.498, and not for 0.5.
Color Octets(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Returns void because ASSERT_TRUE needs it. A failed write leaves this helper only; the test that
// called it goes on.
void Photo(Cour& c, int w, int h) {
  engine::Image image(w, h);
  // The halves differ in red: with h = 4, rows 0 and 1 get 1 and rows 2 and 3 get 0. With h = 1, h
  // / 2 is 0 and the single row gets 0.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, {y < h / 2 ? 1.0f : 0.0f, 0.5f, 0.2f, 1});
  ASSERT_TRUE(engine::PngFile::Write(c.device.appData().DataFolder() / "photo.png", image));
}

TEST(CustomCourt, DerivedColoursDecodeTheStoredChannels) {
  struct Cas {
    float c;
    int seche, trace;
  };
  // The results do not follow one factor over the whole range: 1 gives 216 and 127, and 0.2 gives
  // 43 and 25, but 0.1 gives 0 in both.
  for (Cas cas : {Cas{0.2f, 43, 25}, Cas{0.1f, 0, 0}, Cas{1, 216, 127}, Cas{0.5f, 108, 63}}) {
    const Color s = CouleurDecor::Seche({cas.c, cas.c, cas.c, 1});
    const Color t = CouleurDecor::Trace({cas.c, cas.c, cas.c, 1});
    EXPECT_EQ(s, Octets(cas.seche, cas.seche, cas.seche)) << cas.c;
    // The trace colour comes out with alpha 55 although the colour passed in is opaque.
    EXPECT_EQ(t, Octets(cas.trace, cas.trace, cas.trace, 55)) << cas.c;
  }
}

TEST(CustomCourt, TheCourtTakesTheStoredColoursAsBytes) {
  // The lambda edits the decor the court is built from, so what is read after this constructor is
  // already the result of the build.
  Cour c(Mode::Solo, {.perso = true}, [](DecorManager::Boulodrome& d) {
    d.CouleurSol = {0.5f, 1, 0.2f, 1};
    d.CouleurVeget = {0.2f, 0.1f, 1, 1};
    d.CouleurLumiere = {0.5f, 0.5f, 0.5f, 1};
    d.typeBordures = 0;
  });
  // 0.5 is byte 127: the colour used is 127/255, not 0.5.
  const Color sol = Octets(127, 255, 51);
  EXPECT_EQ(c.Matiere(c.champs->Sols[0].get())->color, sol);
  EXPECT_EQ(c.soleil().color, Octets(127, 127, 127));
  EXPECT_EQ(c.Trace().color, CouleurDecor::Trace(sol));
  // Each channel is half the ground's byte, rounded down: 127 gives 63, 255 gives 127 and 51 gives
  // 25.
  EXPECT_EQ(c.Trace().color, Octets(63, 127, 25, 55));
  const auto* terrain = c.champs->_Terrains[0]->GetComponent<engine::VegetationLayers>();
  for (const engine::VegetationKind& k : terrain->kinds()) {
    // The stored 0.2, 0.1 and 1 become bytes 51, 25 and 255. The dry colour derived from them
    // loses its green altogether, as 0.1 does in the table of the first test.
    EXPECT_EQ(k.healthyColor, Octets(51, 25, 255));
    EXPECT_EQ(k.dryColor, Octets(43, 0, 216));
  }
  EXPECT_TRUE(c.log.Contains("SET COLOR TRACE  "));
  EXPECT_TRUE(c.log.Contains("Quart 1"));
  EXPECT_TRUE(c.log.Contains("typeBordures 0 texsol 2"));
}

TEST(CustomCourt, TheShadowOverlayFollowsItsNumber) {
  struct Cas {
    int to;
    bool vue;
    int texture;  // entry of ombre, -1: the one it had
  };
  // Number n takes entry n - 1 of ombre, so 2 shows entry 1 and 4 shows entry 3. 0 hides the
  // overlay, while 7 has no entry and leaves it visible with the material it had.
  for (Cas cas : {Cas{0, false, -1}, Cas{2, true, 1}, Cas{4, true, 3}, Cas{7, true, -1}}) {
    Cour c(Mode::Solo, {.perso = true}, [&](DecorManager::Boulodrome& d) {
      d.typeOmbres = cas.to;
      d.cutOmbres = 0.27f;
    });
    SceneObject* plan = c.Ombre();
    EXPECT_EQ(plan->activeInHierarchy(), cas.vue) << cas.to;  // also with the court model hidden
    const engine::Material& m = *c.Matiere(plan);
    // Tested before the cast below, which would turn -1 into a huge index.
    if (cas.texture >= 0) {
      EXPECT_EQ(m.mainTexture, c.champs->ombre[static_cast<std::size_t>(cas.texture)]) << cas.to;
      EXPECT_FLOAT_EQ(m.alphaCutoff, 0.27f);
    } else if (cas.vue) {
      // The decor asks for 0.27 in this case too, so 0.38 shows that a number without a texture
      // also leaves the cutoff alone.
      EXPECT_FLOAT_EQ(m.alphaCutoff, 0.38f) << "left as the scene has it";
    }
  }
}

TEST(CustomCourt, APhotoSetsTheRatioAndTheBackgroundsHeight) {
  // The photo has to be in the data folder before the court is built, hence the avant step;
  // texture -1 then asks for it instead of a numbered background.
  Cour c(Mode::Solo, {.perso = true, .avant = [](Cour& cour) { Photo(cour, 3, 4); }},
         [](DecorManager::Boulodrome& d) {
           d.texture = -1;
           d.taille = 1.5f;
         });
  // The ratio is height over width, so a 3 x 4 picture gives 4/3.
  EXPECT_FLOAT_EQ(c.champs->ratio, 4.0f / 3.0f);
  SceneObject* fond = c.champs->FondCustom.get();
  const Vec3 e = fond->transform().localScale();
  EXPECT_FLOAT_EQ(e.x, 1.5f * 3.46f);
  // With size 1.5 the width scale is 1.5 x 3.46 = 5.19, and the height scale follows the picture:
  // 5.19 x 4 / 3 = 6.92.
  EXPECT_FLOAT_EQ(e.z, e.x * 4 / 3);
  EXPECT_EQ(c.Matiere(fond)->mainTexture->width(), 3);
  EXPECT_TRUE(c.log.Contains("dimensions: 3 - 4"));
  EXPECT_TRUE(c.log.Contains("--- 2 ---> Taille 1.5"));
  EXPECT_EQ(fond->transform().parent()->object().name(), "PivotFond");
}

TEST(CustomCourt, AnUnusablePhotoLaysOutClassicBackgroundZero) {
  struct Cas {
    const char* quoi;
    std::function<void(Cour&)> photo;
  };
  // Four ways for the photo to fail: no file, bytes that are no PNG, a file of zero length, and a
  // well-formed PNG refused for its width of 8193. All of them must end in the same background as
  // a stored texture of 0.
  const Cas cases[] = {
      {"missing", [](Cour&) {}},
      {"undecodable", [](Cour& c) { testing_support::WriteAll(c.device.appData().DataFolder() / "photo.png", "no"); }},
      {"empty", [](Cour& c) { testing_support::WriteAll(c.device.appData().DataFolder() / "photo.png", ""); }},
      {"too wide", [](Cour& c) { Photo(c, 8193, 1); }},
  };
  for (const Cas& cas : cases) {
    Cour c(Mode::Solo, {.perso = true, .avant = cas.photo}, [](DecorManager::Boulodrome& d) {
      d.texture = -1;
      d.rotation = 2;
      d.quartTours = 0;
      d.horizontal = 0;
      // The offsets count in tenths of the position: 0.276 puts the picture at y 2.76, and a
      // horizontal offset of 0 leaves x at 0.
      d.vertical = 0.276f;
    });
    SceneObject* fond = c.champs->FondCustom.get();
    EXPECT_EQ(c.Matiere(fond)->mainTexture, c.champs->FondsClassiques[0]) << cas.quoi;
    testing_support::ExpectNear(fond->transform().position(), (Vec3{0, 2.76f, 27.83f}), 1e-4f);
    EXPECT_TRUE(c.log.Contains("--- 3 ---> texture 0")) << cas.quoi;
  }
}

TEST(CustomCourt, TheClassicBackgroundsStandWhereTheBuiltInDecorsHaveThem) {
  const Vec3 positions[] = {{0, 2.76f, 27.83f}, {0, 3.4f, 27.83f}, {0, 3.38f, 27.83f}, {0, 3.4f, 27.83f},
                            {-0.67f, 1.38f, 27.83f}};
  for (int n = 0; n < 5; ++n) {
    EXPECT_EQ(PoseFond::PositionClassique(n), positions[n]);
    // The decor's offsets replace x and y, so lay them out as the position gives them.
    Cour c(Mode::Solo, {.perso = true}, [&](DecorManager::Boulodrome& d) {
      d.texture = n;
      d.rotation = 2;
      d.quartTours = 0;
      // Undoes the factor of ten the builder applies; for background 4, x is stored as -0.067 and
      // comes back as -0.67.
      d.horizontal = positions[n].x / 10;
      d.vertical = positions[n].y / 10;
    });
    SceneObject* fond = c.champs->FondCustom.get();
    testing_support::ExpectNear(fond->transform().position(), positions[n], 1e-4f);
    EXPECT_EQ(c.Matiere(fond)->mainTexture, c.champs->FondsClassiques[static_cast<std::size_t>(n)]);
    EXPECT_FLOAT_EQ(fond->transform().localScale().x, 1.21f * 3.46f);
  }
  // Only 0 to 4 have a position. Outside that range the result is empty, which a caller has to
  // test before using it.
  EXPECT_FALSE(PoseFond::PositionClassique(5));
  EXPECT_FALSE(PoseFond::PositionClassique(-1));
}

TEST(CustomCourt, ThePivotTurnsThePictureAboutWhereItStands) {
  struct Cas {
    float rot;
    int quart;
    float angle;
  };
  // Rotation 2 with no quarter turn is the upright picture. Rotation 0 turns it by -90 degrees,
  // and one quarter turn from upright adds 90.
  for (Cas cas : {Cas{2, 0, 0}, Cas{0, 0, -90}, Cas{2, 1, 90}}) {
    EXPECT_FLOAT_EQ(PoseFond::Angle(cas.rot, cas.quart, false), cas.angle);
    Cour c(Mode::Solo, {.perso = true}, [&](DecorManager::Boulodrome& d) {
      d.rotation = cas.rot;
      d.quartTours = cas.quart;
    });
    SceneObject* fond = c.champs->FondCustom.get();
    SceneObject& pivot = fond->transform().parent()->object();
    ASSERT_EQ(pivot.name(), "PivotFond");
    // The pivot shares the picture's position, so turning it spins the picture in place instead of
    // swinging it round another point.
    testing_support::ExpectNear(pivot.transform().position(), fond->transform().position(), 1e-4f);
    // The picture's up turns by the pivot's angle about the view axis.
    const Vec3 haut = fond->transform().rotation() * Vec3{0, 0, -1};
    const float a = cas.angle * 3.14159265f / 180;
    // Undoing the pivot's rotation gives the up direction the picture would have without any turn.
    const Vec3 sansPivot = pivot.transform().rotation().Inverse() * haut;
    EXPECT_NEAR(std::fabs(Vec3::Dot(haut, pivot.transform().rotation() * sansPivot)), 1, 1e-4f);
    // The dot product of the turned and unturned directions is the cosine of the angle: 1 at 0
    // degrees, 0 at 90. It is the same for -90 and 90, so the sign rests on the Angle check above.
    EXPECT_NEAR(std::cos(a), Vec3::Dot(haut, sansPivot), 1e-4f) << cas.rot << " " << cas.quart;
  }
}

TEST(CustomCourt, EachBorderTypeChangesOnlyItsOwnTerrain) {
  for (int tb = 0; tb <= 4; ++tb) {
    Cour c(Mode::Solo, {.perso = true}, [&](DecorManager::Boulodrome& d) {
      d.typeBordures = tb;
      d.densite = 0.35f;
      d.vent = 0.6f;
      d.CouleurVeget = {0.2f, 0.8f, 0.4f, 1};
    });
    // Border and ground go in pairs: the entry with the chosen number is active in both lists and
    // the others are off.
    for (std::size_t i = 0; i < c.champs->Bords.size(); ++i) {
      EXPECT_EQ(c.champs->Bords[i]->activeSelf(), static_cast<int>(i) == tb) << tb;
      EXPECT_EQ(c.champs->Sols[i]->activeSelf(), static_cast<int>(i) == tb) << tb;
    }
    for (std::size_t i = 0; i < c.champs->_Terrains.size(); ++i) {
      const auto& v = *c.champs->_Terrains[i]->GetComponent<engine::VegetationLayers>();
      const bool sien = static_cast<int>(i) == tb;
      // Terrains that were not chosen keep density 1 and no wind, so a value written to the wrong
      // one shows up here.
      EXPECT_FLOAT_EQ(v.detailDensity, sien ? 0.35f : 1) << tb << " " << i;
      EXPECT_FLOAT_EQ(v.waveStrength, sien ? 0.6f : 0);
      // The single wind value 0.6 feeds three settings: the strength as it is, the speed at half
      // of it (0.3) and the amount at three tenths (0.18).
      EXPECT_FLOAT_EQ(v.waveSpeed, sien ? 0.3f : 0);
      EXPECT_FLOAT_EQ(v.waveAmount, sien ? 0.18f : 0);
      EXPECT_EQ(v.kind(0).healthyColor == Octets(51, 204, 102), sien);
    }
    // Border type 4 carries the vegetation colour on the mesh renderers under its border object.
    if (tb == 4) {
      for (const auto* r : c.champs->Bords[4]->GetComponentsInChildren<engine::MeshRenderer>())
        EXPECT_EQ(r->material->color, Octets(51, 204, 102));
    }
  }
}

TEST(CustomCourt, HeightAndGravelKeysChangeNothingOnTheSoloCourt) {
  // Builds a whole court for each call and sums it up as text: blade heights and width for each
  // vegetation kind, then one digit per gravel patch, 1 when it is shown. The court's own gravel
  // setting stays at 2 throughout.
  auto signature = [](float htveget, int grav) {
    Cour c(Mode::Solo, {.grav = 2, .perso = true}, [&](DecorManager::Boulodrome& d) {
      d.typeBordures = 0;
      d.hauteur = htveget;
      d.graviers = grav;
    });
    std::string s;
    for (const auto& k : c.champs->_Terrains[0]->GetComponent<engine::VegetationLayers>()->kinds())
      s += std::to_string(k.minHeight) + "-" + std::to_string(k.maxHeight) + "/" + std::to_string(k.minWidth) + " ";
    for (engine::Transform* t : c.graviers->Graviers->transform().children()) s += t->object().activeSelf() ? "1" : "0";
    return s;
  };
  const std::string base = signature(1, 3);
  EXPECT_EQ(signature(0.5f, 3), base);
  EXPECT_EQ(signature(2, 0), base);
  EXPECT_EQ(signature(1, 5), base);
}

TEST(CustomCourt, TheStripAndPatchesTakeTheCustomGravel) {
  // The gravel setting 3 selects texGrav[2] for the strip, while the colour comes from the decor:
  // 0.5 becomes byte 127.
  Cour c(Mode::Solo, {.grav = 3, .perso = true}, [](DecorManager::Boulodrome& d) { d.CouleurGraviers = {1, 0.5f, 0, 1}; });
  const Color grav = Octets(255, 127, 0);
  EXPECT_EQ(c.graviers->CustomGravMat->color, grav);
  ASSERT_TRUE(c.graviers->GraviersCote->activeSelf());
  EXPECT_EQ(c.Matiere(c.graviers->GraviersCote.get())->color, grav);
  EXPECT_EQ(c.Matiere(c.graviers->GraviersCote.get())->mainTexture, c.graviers->texGrav[2]);
  // Compared by pointer: the patches use CustomGravMat itself, so a change to that material
  // reaches all of them.
  for (engine::Transform* t : c.graviers->Graviers->transform().children())
    EXPECT_EQ(c.Matiere(&t->object()), c.graviers->CustomGravMat.get());
}

// The fallbacks differ: border 9 ends on the last entry, 4, whereas ground texture 40 and
// background 7 go back to entry 0. Each replaced value is logged with the name of its key.
TEST(CustomCourt, OutOfRangeIndicesTakeTheirFallbacks) {
  Cour c(Mode::Solo, {.perso = true}, [](DecorManager::Boulodrome& d) {
    d.typeBordures = 9;
    d.texSol = 40;
    d.texture = 7;
  });
  EXPECT_TRUE(c.champs->Bords[4]->activeSelf());
  EXPECT_TRUE(c.champs->Sols[4]->activeSelf());
  EXPECT_EQ(c.Matiere(c.champs->Sols[4].get())->mainTexture, c.champs->TexturesSol[0]->mainTexture);
  EXPECT_EQ(c.Matiere(c.champs->FondCustom.get())->mainTexture, c.champs->FondsClassiques[0]);
  for (const char* cle : {"\"tb\" 9", "\"texSol\" 40", "\"texFond\" 7"}) EXPECT_TRUE(c.log.Contains(cle)) << cle;
}

TEST(CustomCourt, AKeyOfTheWrongKindReadsAsZeroWithAWarning) {
  // Starting from border 3 makes the change visible: border 0 can be active below only if the
  // second build read the text as 0.
  Cour c(Mode::Solo, {.perso = true}, [](DecorManager::Boulodrome& d) { d.typeBordures = 3; });
  // A complete decor is no longer complete with it, so the builder meets it
  // only when asked directly.
  c.device.store().SetString("tb", "deux");
  // Drops what the first build logged, so the warning found below belongs to the second.
  c.log.Clear();
  static_cast<BuildScene*>(c.champs)->BuildCustom();
  EXPECT_TRUE(c.champs->Bords[0]->activeSelf());
  EXPECT_TRUE(c.log.HasLevel(engine::LogLevel::Warning));
  EXPECT_TRUE(c.log.Contains("typeBordures 0 texsol"));
}

TEST(CustomCourt, TheSunProbeAndBackgroundTint) {
  Cour c(Mode::Solo, {.perso = true}, [](DecorManager::Boulodrome& d) {
    d.soleil = 1.7f;
    d.reflets = 0.45f;
    d.CouleurFond = {1, 0.5f, 0.25f, 1};
  });
  EXPECT_FLOAT_EQ(c.soleil().intensity, 1.7f);
  EXPECT_FLOAT_EQ(c.champs->RefProb->GetComponent<engine::ReflectionProbe>()->intensity, 0.45f);
  EXPECT_TRUE(c.champs->RefProb->activeSelf());
  // Channels are cut down to bytes, not rounded: 0.25 x 255 = 63.75 becomes 63.
  EXPECT_EQ(c.Matiere(c.champs->FondCustom.get())->color, Octets(255, 127, 63));
  EXPECT_FALSE(c.boulodrome->activeSelf());
}

}  // namespace
}  // namespace game
