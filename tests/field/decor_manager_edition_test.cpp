/*
 * Covers the editing side of DecorManager: the editor's start on an empty store, the setters, and
 * the presets tied to each background. The fixture creates the manager on an inactive object, so a
 * test can change its defaults first and then activate it to run the start, or call its methods
 * directly. Edits go through the static record Nouveau, while Ancien holds the stored one that a
 * screen can return to; the setter test checks that changing the first leaves the second alone.
 * Log lines serve as evidence of which steps ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "engine/render/renderer.h"
#include "field/decor_manager.h"
#include "profile/device_services.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Color;
using Record = DecorManager::Boulodrome;

// Opaque colour from 8-bit channels. Loading produces the same n / 255 values, so records can be
// compared exactly and without a tolerance.
Color Octets(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr Color kBlanc{1, 1, 1, 1};

// Gives each test a fresh store and renderer, and clears the manager's statics, which would
// otherwise carry over from the test before.
class DecorEditionTest : public ::testing::Test {
 protected:
  DecorEditionTest() {
    DecorManager::Nouveau.reset();
    DecorManager::Ancien.reset();
    DecorManager::RetrouveOK = false;
    DecorManager::PresetOK = false;
    // Defaults that no preset uses, so that a preset's own values show.
    dm.def_densite = 0.61f;
    dm.def_vent = 0.23f;
    // Reading back truncates to 1/255 steps: 0.3 * 255 = 76.5 gives 76, 0.7 * 255 = 178.5 gives
    // 178, and 0.2 gives 51.
    dm.def_CouleurVeget = {0.3f, 0.7f, 0.2f, 1};
    // Not 1, so that the height of 1 written on an empty store can be told from this default.
    dm.def_hauteur = 0.8f;
    dm.def_taille = 2;
    // The half alpha shows whether a record came straight from the defaults or through the store,
    // which gives opaque colours back.
    dm.def_CouleurSol = {0.1f, 0.2f, 0.3f, 0.5f};
  }
  // Refers to the renderer's live settings, so a test can both prepare them and see what a preset
  // changed.
  engine::AmbientLight& ambiante() { return renderer.environment().ambient; }

  testing_support::TempDir folder;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);
  // Calls Cree during member initialisation, so the engine has to be declared above it. The log
  // capture comes after and holds nothing from this creation.
  DecorManager& dm = Cree();
  testing_support::LogCapture log;

  // Can be called again for a second manager on the same store, as the start test does.
  DecorManager& Cree() {
    engine::SceneObject& o = te->CreateObject("SampleScene");
    o.SetActive(false);  // the editor's start waits for the test's defaults
    return o.AddComponent<DecorManager>();
  }
};

TEST_F(DecorEditionTest, TheEditorsStartOnAnEmptyStoreWritesEveryKeyAndFindsThemAgain) {
  // Activation runs the start: load, recovery, then setting the scene through the setters.
  dm.object().SetActive(true);
  const std::vector<std::string> cles{"texFond", "texSol", "tail", "rot", "hor", "ver", "quart", "tb",
                                      "densite", "soleil", "reflets", "vent", "echelle", "to", "grav",
                                      "fr", "fg", "fb", "lr", "lg", "lb", "sr", "sg", "sb", "vr", "vg", "vb",
                                      "gr", "gg", "gb", "cutOmbres", "htveget"};
  for (const std::string& cle : cles) EXPECT_TRUE(device.store().HasKey(cle)) << cle;
  // An absent height is stored as 1 and not as def_hauteur, which is 0.8 here; the expected record
  // is corrected in the same way below.
  EXPECT_EQ(device.store().GetFloat("htveget"), 1);
  EXPECT_EQ(device.store().GetFloat("densite"), 0.61f);
  EXPECT_TRUE(DecorManager::RetrouveOK);
  ASSERT_TRUE(DecorManager::Nouveau && DecorManager::Ancien);
  Record attendu = dm.Defauts();
  attendu.hauteur = 1;
  // Nouveau still has the default colours unrounded, with their alpha, because absent keys are
  // filled from the defaults and not read back.
  EXPECT_TRUE(*DecorManager::Nouveau == attendu);
  // Ancien reads the stored colours, opaque on the 1/255 steps.
  attendu.CouleurSol = Octets(25, 51, 76);
  // Blue 0.2 * 255 gives 51 and the alpha becomes 1.
  attendu.CouleurVeget = Octets(76, 178, 51);
  EXPECT_TRUE(*DecorManager::Ancien == attendu);

  // In this order, and the scene set last through every setter.
  std::vector<std::string> ordre;
  // Keeps just the six lines of interest from the log, so the comparison checks their order and
  // also that each appears once.
  for (const auto& l : log.lines())
    for (const char* etape : {"-- LANCE --", "---------- PB SAUVEGARDE TERRAIN ----------", "-- RETROUVE --",
                              "----- SET SCENE ------", "-------->SetColFond r 1", "-------->SetHauteur 1"})
      if (l.text == etape) ordre.push_back(etape);
  EXPECT_EQ(ordre, (std::vector<std::string>{"-- LANCE --", "---------- PB SAUVEGARDE TERRAIN ----------",
                                             "-- RETROUVE --", "----- SET SCENE ------", "-------->SetColFond r 1",
                                             "-------->SetHauteur 1"}));
  // Five colour setters log three channels each and seventeen others log one line, 32 in all:
  // proof that each setter ran once.
  EXPECT_EQ(log.Count("-------->"), 5 * 3 + 17);

  // A second start finds every key.
  log.Clear();
  // The new manager shares the store but starts with a cleared log, so "CHARGE OK" can only come
  // from this second start.
  Cree().object().SetActive(true);
  EXPECT_TRUE(log.Contains("----------> CHARGE OK"));
  EXPECT_TRUE(DecorManager::RetrouveOK);
}

TEST_F(DecorEditionTest, EachSetterMakesANewRecordAndLeavesTheStoredOneAlone) {
  // `attendu` makes on a copy the one change the setter should make; `lignes` gives log lines that
  // must appear, not the complete list.
  struct Cas {
    const char* nom;
    std::function<void(DecorManager&)> appelle;
    std::function<void(Record&)> attendu;
    std::vector<std::string> lignes;
  };
  const Color c{0.25f, 0.5f, 0.75f, 0.4f};  // the alpha is recorded, not logged
  const std::vector<Cas> cas{
      {"SetColFond", [&](DecorManager& d) { d.SetColFond(c); }, [&](Record& r) { r.CouleurFond = c; },
       {"-------->SetColFond r 0.25", "-------->SetColFond g 0.5", "-------->SetColFond b 0.75"}},
      {"SetColSol", [&](DecorManager& d) { d.SetColSol(c); }, [&](Record& r) { r.CouleurSol = c; },
       {"-------->SetCouleurSol r 0.25", "-------->SetCouleurSol g 0.5", "-------->SetCouleurSol b 0.75"}},
      {"SetColVeget", [&](DecorManager& d) { d.SetColVeget(c); }, [&](Record& r) { r.CouleurVeget = c; },
       {"-------->SetCouleurVeget r 0.25", "-------->SetCouleurVeget b 0.75"}},
      {"SetColLum", [&](DecorManager& d) { d.SetColLum(c); }, [&](Record& r) { r.CouleurLumiere = c; },
       {"-------->SetCouleurLumiere r 0.25", "-------->SetCouleurLumiere g 0.5"}},
      {"SetColGrav", [&](DecorManager& d) { d.SetColGrav(c); }, [&](Record& r) { r.CouleurGraviers = c; },
       {"-------->SetCouleurGraviers g 0.5", "-------->SetCouleurGraviers b 0.75"}},
      {"SetNewTex", [](DecorManager& d) { d.SetNewTex(-1); }, [](Record& r) { r.texture = -1; },
       {"-------->SetTypeTex -1"}},
      {"SetQuart", [](DecorManager& d) { d.SetQuart(7); }, [](Record& r) { r.quartTours = 7; }, {"-------->quart 7"}},
      {"SetTaille", [](DecorManager& d) { d.SetTaille(1.3f); }, [](Record& r) { r.taille = 1.3f; },
       {"-------->taille 1.3"}},
      {"SetRotation", [](DecorManager& d) { d.SetRotation(-0.5f); }, [](Record& r) { r.rotation = -0.5f; },
       {"-------->rot -0.5"}},
      {"SetHorizontal", [](DecorManager& d) { d.SetHorizontal(0.2f); }, [](Record& r) { r.horizontal = 0.2f; },
       {"-------->hor 0.2"}},
      {"SetVertical", [](DecorManager& d) { d.SetVertical(0.7f); }, [](Record& r) { r.vertical = 0.7f; },
       {"-------->vert 0.7"}},
      {"SetEchelle", [](DecorManager& d) { d.SetEchelle(2.5f); }, [](Record& r) { r.echelle = 2.5f; },
       {"-------->SetEchelle 2.5"}},
      {"SetTexSol", [](DecorManager& d) { d.SetTexSol(5); }, [](Record& r) { r.texSol = 5; },
       {"-------->SetTexSol 5"}},
      {"SetTypBordures", [](DecorManager& d) { d.SetTypBordures(9); }, [](Record& r) { r.typeBordures = 9; },
       {"-------->SetTypBordures 9"}},
      {"SetVent", [](DecorManager& d) { d.SetVent(0.9f); }, [](Record& r) { r.vent = 0.9f; },
       {"-------->SetVent 0.9"}},
      {"SetDensite", [](DecorManager& d) { d.SetDensite(0.1f); }, [](Record& r) { r.densite = 0.1f; },
       {"-------->SetDensite 0.1"}},
      {"SetTypeOmbres", [](DecorManager& d) { d.SetTypeOmbres(4); }, [](Record& r) { r.typeOmbres = 4; },
       {"-------->SetTypeOmbres 4"}},
      {"SetReflets", [](DecorManager& d) { d.SetReflets(1.2f); }, [](Record& r) { r.reflets = 1.2f; },
       {"-------->SetReflets 1.2"}},
      {"SetSoleil", [](DecorManager& d) { d.SetSoleil(1.6f); }, [](Record& r) { r.soleil = 1.6f; },
       {"-------->SetSoleil 1.6"}},
      {"SetGraviers", [](DecorManager& d) { d.SetGraviers(5); }, [](Record& r) { r.graviers = 5; },
       {"-------->SetGraviers 5"}},
      {"SetCutOmbres", [](DecorManager& d) { d.SetCutOmbres(0.45f); }, [](Record& r) { r.cutOmbres = 0.45f; },
       {"-------->SetCutOmbres 0.45"}},
      {"SetHauteur", [](DecorManager& d) { d.SetHauteur(0.3f); }, [](Record& r) { r.hauteur = 0.3f; },
       {"-------->SetHauteur 0.3"}},
  };
  // Five colours and seventeen single values, the same setters that the start test counts through
  // their log lines. A case dropped from the table stops the test here.
  ASSERT_EQ(cas.size(), 22u);
  const Record stocke = dm.Defauts();
  for (const Cas& k : cas) {
    // The screen made both statics the stored decor; a reference taken before the call keeps it too.
    DecorManager::Nouveau = stocke;
    DecorManager::Ancien = DecorManager::Nouveau;
    // A reference and not a copy: if a setter wrote into the record that Ancien holds, the change
    // would be seen through it.
    const Record& avant = *DecorManager::Ancien;
    log.Clear();
    k.appelle(dm);
    // Starts from the stored record and alters one field, so a setter that touched a second field
    // would fail the comparison.
    Record attendu = stocke;
    k.attendu(attendu);
    EXPECT_TRUE(*DecorManager::Nouveau == attendu) << k.nom;
    // Guards the case itself: a value equal to the default would let a setter that does nothing
    // pass.
    EXPECT_FALSE(*DecorManager::Nouveau == stocke) << k.nom;
    EXPECT_TRUE(avant == stocke) << k.nom;
    for (const std::string& l : k.lignes) EXPECT_TRUE(log.Contains(l)) << k.nom << ": " << l;
    // A channel is logged as its letter between spaces, so this rules out a line for alpha.
    EXPECT_FALSE(log.Contains(" a ")) << k.nom;
  }
}

TEST_F(DecorEditionTest, PresetsByBackground) {
  struct Cas {
    int texture;
    // Either replaces the record it is given or leaves it as it is, which is how the unknown
    // background is described.
    std::function<void(DecorManager&, Record&)> attendu;  // from the record before the preset
    std::optional<engine::AmbientMode> ambiante;          // none: left as it was
  };
  // Starting record with values the presets do not use, such as border type 1 with five gravel
  // patches, so that a field a preset forgot to set would stand out.
  const Record depart(7, 1, 3, Octets(9, 9, 9), Octets(8, 8, 8), Octets(7, 7, 7), Octets(6, 6, 6), 0.11f, 0.12f,
                      0.13f, 0.14f, 0.15f, 5, Octets(5, 5, 5), 0.16f, 0.17f, 0.18f, 0.19f, 4, 3, 0.2f, 0.21f);
  const std::vector<Cas> cas{
      {-1, [](DecorManager& d, Record& r) { r = d.Defauts(); r.texture = -1; }, engine::AmbientMode::Flat},
      {0,
       [](DecorManager& d, Record& r) {
         // The arguments are positional: background, border type and ground come first; size,
         // turn, offsets, shadow type, quarter turns, shadow cut and height come last. Density and
         // wind are taken from the manager, so they must follow the fixture's 0.61 and 0.23.
         r = Record(0, 4, 0, kBlanc, Octets(210, 210, 210), Octets(204, 190, 168), kBlanc, d.def_densite, d.def_vent,
                    1.5f, 1.25f, 0.8f, 3, kBlanc, 1.21f, 0, 0, 0.34f, 2, 1, 0, 1);
       },
       engine::AmbientMode::Flat},
      {1,
       [](DecorManager& d, Record& r) {
         // The one preset whose scale is 0.96 and not 1.5, and it also sets its own grey for the
         // vegetation.
         r = Record(1, 2, 0, kBlanc, Octets(232, 233, 206), Octets(221, 197, 166), Octets(180, 180, 180),
                    d.def_densite, d.def_vent, 0.96f, 1.1f, 1, 3, Octets(178, 178, 178), 1.224f, 0, 0, 0.355f, 1, 1,
                    0, 1);
       },
       engine::AmbientMode::Flat},
      {2,
       [](DecorManager& d, Record& r) {
         r = Record(2, 4, 0, kBlanc, Octets(255, 254, 239), Octets(170, 142, 99), kBlanc, d.def_densite, d.def_vent,
                    1.5f, 1, 0.9f, 3, Octets(224, 219, 208), 1.271f, 0, 0, 0.45f, 2, 1, 0, 1);
       },
       engine::AmbientMode::Flat},
      {3,
       [](DecorManager& d, Record& r) {
         // Backgrounds 3 and 4 have no density, wind or height, all 0, and take from the manager
         // just the vegetation colour. They are also the two that switch the ambient light to a
         // gradient.
         r = Record(3, 2, 1, kBlanc, Octets(255, 254, 253), Octets(174, 173, 165), d.def_CouleurVeget, 0, 0, 1.5f,
                    1.54f, 1.37f, 3, Octets(221, 221, 221), 1.25f, 0.007f, 0, 0.41f, 2, 1, 0.38f, 0);
       },
       engine::AmbientMode::Gradient},
      {4,
       [](DecorManager& d, Record& r) {
         r = Record(4, 2, 2, kBlanc, Octets(230, 232, 232), Octets(226, 229, 234), d.def_CouleurVeget, 0, 0, 1.5f,
                    1.45f, 1.4f, 3, Octets(225, 225, 225), 1.143f, 0, 0, 0.188f, 1, 1, 0.6f, 0);
       },
       engine::AmbientMode::Gradient},
      {7, [](DecorManager&, Record&) {}, std::nullopt},
  };
  // Differs from what the presets write: a white sky shows that the light was set, and the
  // intensity of 0.45 shows what has to be left alone.
  const engine::AmbientLight scene{engine::AmbientMode::Flat, {0.2f, 0.3f, 0.4f, 1}, {0.1f, 0.1f, 0.1f, 1},
                                   {0.3f, 0.3f, 0.3f, 1}, 0.45f};
  for (const Cas& k : cas) {
    Record r = depart;
    r.texture = k.texture;
    DecorManager::Nouveau = r;
    DecorManager::PresetOK = false;
    // Put back for each case, since a gradient left by one preset would hide a missing write in
    // the next.
    ambiante() = scene;
    log.Clear();
    dm.Preset();
    Record attendu = r;
    // The function gets the record as it was before Preset, with the background under test already
    // in it.
    k.attendu(dm, attendu);
    EXPECT_TRUE(*DecorManager::Nouveau == attendu) << k.texture;
    EXPECT_TRUE(DecorManager::PresetOK) << k.texture;
    EXPECT_TRUE(log.Contains("----- SET SCENE ------")) << k.texture;
    EXPECT_TRUE(log.Contains("PRESET : " + std::to_string(k.texture))) << k.texture;
    // Presets change the mode and colours of the ambient light but not its strength.
    EXPECT_EQ(ambiante().intensity, 0.45f) << k.texture;
    // Background 7 has no preset: record and light stay as they were, yet the scene is still set
    // and PresetOK still becomes true.
    if (!k.ambiante) {
      EXPECT_EQ(ambiante().mode, scene.mode);
      EXPECT_EQ(ambiante().sky, scene.sky);
      continue;
    }
    EXPECT_EQ(ambiante().mode, *k.ambiante) << k.texture;
    EXPECT_EQ(ambiante().sky, kBlanc) << k.texture;
    // Equator and ground colours are checked for the gradient alone; the flat presets are held to
    // mode and sky.
    if (*k.ambiante == engine::AmbientMode::Gradient) {
      EXPECT_EQ(ambiante().equator, (Color{0.5f, 0.5f, 0.5f, 1})) << k.texture;
      EXPECT_EQ(ambiante().ground, (Color{0, 0, 0, 1})) << k.texture;
    }
  }
}

}  // namespace
}  // namespace game
