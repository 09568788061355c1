/*
 * Covers how a decor is stored: loading, saving, finding and recovering the record through the
 * device's settings store. Lance fills Nouveau and writes a default for each key that is absent or
 * unreadable, Retrouve reads into Ancien without writing, and TrouveUnTerrain tells whether a
 * complete decor with its preview exists. SaveAll writes Nouveau, so tests assign that record
 * before saving. Colours come back opaque and cut to 1/255 steps, which explains many of the
 * expected values.
 */
#include "field/decor_manager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Color;
using Record = DecorManager::Boulodrome;

// The 32 keys of a complete decor. The last two are special: when absent they are written by the
// find and do not make the decor incomplete.
const std::vector<std::string> kCles{"texFond", "texSol", "tail", "rot", "hor", "ver", "quart", "tb",
                                     "densite", "soleil", "reflets", "vent", "echelle", "to", "grav",
                                     "fr", "fg", "fb", "lr", "lg", "lb", "sr", "sg", "sb", "vr", "vg", "vb",
                                     "gr", "gg", "gb", "cutOmbres", "htveget"};

Color Octets(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The records are static, so they are cleared for each test; the store lives in a temporary folder
// and begins empty.
class DecorManagerTest : public ::testing::Test {
 protected:
  DecorManagerTest() {
    DecorManager::Nouveau.reset();
    DecorManager::Ancien.reset();
    DecorManager::RetrouveOK = false;
    // Defaults unlike anything a test stores, with a see-through colour.
    dm.def_hauteur = 0.7f;
    dm.def_cutOmbres = 0.25f;
    dm.def_CouleurFond = {0.2f, 0.4f, 0.6f, 0.5f};
  }
  engine::SettingsStore& store() { return device.store(); }
  // The content is no picture: the find looks for the file and does not need to decode it.
  void Apercu() { testing_support::WriteAll(device.appData().DataFolder() / "apercu.png", "png"); }
  // A complete, valid set of decor keys.
  void ToutesLesCles() {
    // SaveAll takes its values from Nouveau, so the record has to exist before the call.
    DecorManager::Nouveau = dm.Defauts();
    dm.SaveAll();
  }

  testing_support::TempDir folder;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  // Inactive, so that the editor's start waits until a test has set its defaults.
  DecorManager& dm = Cree(te.engine());
  testing_support::LogCapture log;

  // The object is made inactive before the component is added; the other way round, the start
  // could run with the built-in defaults.
  static DecorManager& Cree(engine::Engine& e) {
    engine::SceneObject& o = e.CreateObject("SampleScene");
    o.SetActive(false);
    return o.AddComponent<DecorManager>();
  }
};

TEST_F(DecorManagerTest, AnEmptyStoreGetsEveryKeyWithItsDefault) {
  DecorManager::Nouveau = dm.Defauts();
  dm.Lance();
  EXPECT_TRUE(log.Contains("-- LANCE --"));
  EXPECT_TRUE(log.Contains("---------- PB SAUVEGARDE TERRAIN ----------"));
  for (const std::string& cle : kCles) EXPECT_TRUE(store().HasKey(cle)) << cle;
  EXPECT_EQ(store().GetFloat("htveget"), 1);  // not the editor default
  EXPECT_EQ(DecorManager::Nouveau->hauteur, 1);
  EXPECT_EQ(store().GetFloat("cutOmbres"), 0.25f);
  EXPECT_EQ(store().GetInt("texSol"), dm.def_texSol);
  // A default is kept as it is, without passing through the 1/255 steps that a stored colour goes
  // through.
  EXPECT_EQ(DecorManager::Nouveau->CouleurFond, dm.def_CouleurFond);  // alpha included

  dm.Retrouve();
  EXPECT_TRUE(log.Contains("-- RETROUVE --"));
  EXPECT_TRUE(DecorManager::RetrouveOK);
  // The keys are complete by now, so it is the missing preview alone that makes this false.
  EXPECT_FALSE(DecorManager::TrouveUnTerrain(te.engine()));
  EXPECT_TRUE(log.Contains("Trouve PAS l'apercu..."));
  Apercu();
  log.Clear();
  EXPECT_TRUE(DecorManager::TrouveUnTerrain(te.engine()));
  EXPECT_TRUE(log.Contains("Trouve l'apercu..."));
  EXPECT_TRUE(log.Contains("==> trouve un terrain True"));
}

TEST_F(DecorManagerTest, AMissingKeyMakesTheDecorIncomplete) {
  ToutesLesCles();
  EXPECT_FALSE(DecorManager::TrouveUnTerrain(te.engine()));  // no preview yet
  EXPECT_TRUE(log.Contains("==> trouve un terrain False"));
  Apercu();
  for (const std::string& cle : kCles) {
    if (cle == "cutOmbres" || cle == "htveget") continue;
    // Each key gets its own engine and store, so that it is the single fault in an otherwise
    // complete decor with a preview.
    testing_support::TempDir autre;
    testing_support::TestEngine t;
    DeviceServices& d = t->AddSystem<DeviceServices>(engine::AppData(autre.path() / "d", autre.path() / "s"));
    testing_support::WriteAll(d.appData().DataFolder() / "apercu.png", "png");
    DecorManager& m = t->CreateObject("SampleScene").AddComponent<DecorManager>();
    DecorManager::Nouveau = m.Defauts();
    m.SaveAll();
    d.store().SetString(cle, "x");  // not a number: read as absent
    EXPECT_FALSE(DecorManager::TrouveUnTerrain(t.engine())) << cle;
  }
}

TEST_F(DecorManagerTest, TheFindWritesTheShadowCutAndHeightWhenAbsent) {
  ToutesLesCles();
  Apercu();
  for (const char* cle : {"cutOmbres", "htveget"}) store().SetString(cle, "x");
  EXPECT_TRUE(DecorManager::TrouveUnTerrain(te.engine()));
  // The find uses a fixed 0.5 because it has no manager to ask, whereas the load below takes the
  // fixture's def_cutOmbres of 0.25.
  EXPECT_EQ(store().GetFloat("cutOmbres"), 0.5f);
  EXPECT_EQ(store().GetFloat("htveget"), 1);
  // The editor's load writes its own default for the cut instead.
  for (const char* cle : {"cutOmbres", "htveget"}) store().SetString(cle, "x");
  dm.Lance();
  EXPECT_EQ(store().GetFloat("cutOmbres"), 0.25f);
  EXPECT_EQ(store().GetFloat("htveget"), 1);
}

TEST_F(DecorManagerTest, QuarterTurnsLoadIntoBothRecords) {
  ToutesLesCles();
  // Any value but the default would do: the point is that both readers, Lance for Nouveau and
  // Retrouve for Ancien, take it from the store.
  store().SetInt("quart", 3);
  dm.Lance();
  EXPECT_TRUE(log.Contains("----------> CHARGE OK"));
  dm.Retrouve();
  EXPECT_EQ(DecorManager::Nouveau->quartTours, 3);
  EXPECT_EQ(DecorManager::Ancien->quartTours, 3);
  EXPECT_TRUE(DecorManager::RetrouveOK);
}

TEST_F(DecorManagerTest, ChannelsReadOnSteps255AndSaturate) {
  struct Case {
    float stocke;
    int octet;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Channels are truncated, not rounded: 0.5 * 255 = 127.5 gives 127. Values outside 0 to 1 stop
  // at the ends, and 1e30 requires limiting before the conversion, since it does not fit an int.
  for (Case c : {Case{0.5f, 127}, Case{1, 255}, Case{0, 0}, Case{1.5f, 255}, Case{-0.1f, 0}, Case{1e30f, 255}}) {
    EXPECT_EQ(DecorManager::Canal(c.stocke), c.octet / 255.0f) << c.stocke;
    store().SetFloat("gr", c.stocke);
    store().SetFloat("gg", 0.5f);
    store().SetFloat("gb", 0.5f);
    EXPECT_EQ(DecorManager::LitCouleur(store(), "gr", "gg", "gb"), Octets(c.octet, 127, 127)) << c.stocke;
  }
  store().SetFloat("gr", nan);
  log.Clear();
  // One channel that is not a number voids the whole colour, although the other two are good.
  EXPECT_FALSE(DecorManager::LitCouleur(store(), "gr", "gg", "gb"));
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
}

TEST_F(DecorManagerTest, OneMissingChannelRewritesTheWholeColour) {
  ToutesLesCles();
  // Two good channels around an unreadable one: they must be replaced as well, 0.9 by 0.2 and 0.1
  // by 0.6, so that no mixture of stored and default colour results.
  store().SetFloat("fr", 0.9f);
  store().SetFloat("fb", 0.1f);
  store().SetString("fg", "x");
  dm.Lance();
  EXPECT_TRUE(log.Contains("---------- PB SAUVEGARDE TERRAIN ----------"));
  EXPECT_EQ(DecorManager::Nouveau->CouleurFond, dm.def_CouleurFond);
  EXPECT_EQ(store().GetFloat("fr"), 0.2f);
  EXPECT_EQ(store().GetFloat("fg"), 0.4f);
  EXPECT_EQ(store().GetFloat("fb"), 0.6f);
}

TEST_F(DecorManagerTest, ASavedRecordLoadsBackOnColourStepsAndKeepsEveryByte) {
  DecorManager::Nouveau = Record(3, 2, 1, {0.3f, 0.55f, 1, 0.3f}, Octets(232, 233, 206), Octets(221, 197, 166),
                                 {0.123f, 0.456f, 0.789f, 1}, 0.42f, 0.17f, 0.96f, 1.1f, 1.37f, 4, Octets(178, 178, 178),
                                 1.224f, 0.007f, -0.3f, 0.355f, 1, 5, 0.38f, 0.8f);
  // Copied because Nouveau is replaced by the defaults before the load.
  const Record saved = *DecorManager::Nouveau;
  dm.SaveAll();
  // Quarter turns are stored as given; 5 is not reduced to 1.
  EXPECT_TRUE(log.Contains("-------->quart 5"));
  for (const std::string& cle : kCles) EXPECT_TRUE(store().HasKey(cle)) << cle;
  EXPECT_EQ(store().GetInt("texFond"), 3);
  EXPECT_EQ(store().GetInt("tb"), 2);
  EXPECT_EQ(store().GetInt("grav"), 4);
  EXPECT_EQ(store().GetFloat("echelle"), 0.96f);

  DecorManager::Nouveau = dm.Defauts();
  dm.Lance();
  Record attendu = saved;
  // 0.3 * 255 = 76.5 gives 76 and 0.55 * 255 = 140.25 gives 140; the alpha of 0.3 is not kept.
  attendu.CouleurFond = Octets(76, 140, 255);  // opaque, truncated to 8 bits
  attendu.CouleurVeget = Octets(31, 116, 201);
  EXPECT_TRUE(*DecorManager::Nouveau == attendu);
  // Saved again, every key keeps its bits.
  dm.SaveAll();
  std::vector<std::pair<int, float>> avant;
  // The list mixes int and float keys, so each one is read both ways and compared with the same
  // reading later.
  for (const std::string& cle : kCles) avant.emplace_back(store().GetInt(cle), store().GetFloat(cle));
  dm.Lance();
  dm.SaveAll();
  for (std::size_t i = 0; i < kCles.size(); ++i) {
    EXPECT_EQ(store().GetInt(kCles[i]), avant[i].first) << kCles[i];
    // Compares bits, so that even the smallest drift shows. A channel of 76 / 255 has to come back
    // as 76; falling to 75 would darken the colour with each load and save.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store().GetFloat(kCles[i])), std::bit_cast<std::uint32_t>(avant[i].second))
        << kCles[i];
  }
  EXPECT_TRUE(*DecorManager::Nouveau == attendu);
}

TEST_F(DecorManagerTest, DamagedValuesReadAsAbsentWithAWarning) {
  ToutesLesCles();
  store().SetFloat("soleil", std::numeric_limits<float>::quiet_NaN());
  store().SetString("densite", "beaucoup");
  // A fractional number is not accepted as an int and is not cut to 2; the key counts as absent.
  store().SetFloat("texFond", 2.5f);  // a float under an int key
  store().SetFloat("vr", 1.5f);       // saturates, not damaged
  store().SetFloat("vg", -0.1f);
  Apercu();
  log.Clear();
  EXPECT_FALSE(DecorManager::TrouveUnTerrain(te.engine()));
  EXPECT_TRUE(log.HasLevel(engine::LogLevel::Warning));
  dm.Lance();
  const Record& n = *DecorManager::Nouveau;
  EXPECT_EQ(n.soleil, dm.def_soleil);
  EXPECT_EQ(n.densite, dm.def_densite);
  EXPECT_EQ(n.texture, dm.def_tex);
  // Red 1.5 stops at 255 and green -0.1 at 0; being out of range does not make the colour fall
  // back to its default.
  EXPECT_EQ(n.CouleurVeget, Octets(255, 0, 255));
  EXPECT_EQ(store().GetFloat("soleil"), dm.def_soleil);  // written back
  EXPECT_EQ(store().GetInt("texFond"), dm.def_tex);
  // The same find that failed above now succeeds, because Lance wrote the defaults over the
  // damaged values.
  EXPECT_TRUE(DecorManager::TrouveUnTerrain(te.engine()));
}

TEST_F(DecorManagerTest, TheDecorGravelAndTheMatchGravelAreTwoKeys) {
  ToutesLesCles();
  // The two keys differ only in the case of their first letter, so a store that ignored case would
  // mix them up.
  store().SetInt("grav", 2);
  Progression::SetGrav(5);
  dm.Lance();
  EXPECT_EQ(DecorManager::Nouveau->graviers, 2);
  EXPECT_EQ(store().GetInt("Grav"), 5);
  DecorManager::Nouveau->graviers = 1;
  dm.SaveAll();
  // Saving the decor with one patch must leave the match's own setting at 5.
  EXPECT_EQ(store().GetInt("Grav"), 5);
  Progression::Load();
  EXPECT_EQ(Progression::Grav, 5);
}

TEST_F(DecorManagerTest, TheRecoveryWritesNothingAndKeepsDefaultsForAbsentKeys) {
  // A single key is present, so Ancien must combine one stored value with defaults for the rest.
  store().SetInt("quart", 2);
  dm.Retrouve();
  EXPECT_FALSE(DecorManager::RetrouveOK);
  EXPECT_EQ(DecorManager::Ancien->quartTours, 2);
  // The editor default of 0.7 is used here, not the 1 that Lance puts in for an absent height.
  EXPECT_EQ(DecorManager::Ancien->hauteur, dm.def_hauteur);
  EXPECT_FALSE(store().HasKey("texFond"));
  // Recovery fills Ancien alone; a Nouveau that was empty stays empty.
  EXPECT_FALSE(DecorManager::Nouveau);
}

}  // namespace
}  // namespace game
