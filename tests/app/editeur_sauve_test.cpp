// The editor's save played on a headless window: the record in the decor
// keys, the preview drawn without the screen and the balls, the square
// preview, the menu, and the next visit's intro; and a save into a data
// folder that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cles_decor.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "field/decor_manager.h"
#include "joueur_solo.h"
#include "profile/fader.h"
#include "support/isolated_child.h"
#include "support/log_capture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;

constexpr int kW = 1280, kH = 720;

// The share of pixels where two pictures of one size differ by more than a
// little on some channel; `masque` (when given) limits the count to its pixels.
float Ecart(const engine::Image& a, const engine::Image& b, const std::vector<bool>* masque = nullptr) {
  int n = 0, differents = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    if (masque && !(*masque)[i / 4]) continue;
    ++n;
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > 24) {
        ++differents;
        break;
      }
  }
  return n ? static_cast<float>(differents) / static_cast<float>(n) : 0;
}

std::vector<bool> Differents(const engine::Image& a, const engine::Image& b) {
  std::vector<bool> m(a.rgba.size() / 4);
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(a.rgba[i + k] - b.rgba[i + k]) > 24) m[i / 4] = true;
  return m;
}

class Atelier {
 public:
  explicit Atelier(JoueurSolo& joueur) : j(joueur) {}

  game::UIPhoto& ui() { return *j.eng().FindComponent<game::UIPhoto>(); }
  engine::Renderer& renderer() { return *j.eng().GetSystem<engine::Renderer>(); }
  fs::path Apercu() { return j.device.appData().DataFolder() / "apercu.png"; }

  bool Ouvre() {
    j.eng().LoadSceneNow(4);
    const bool ouvert = j.te.RunUntil(
        [&] {
          auto* u = j.eng().FindComponent<game::UIPhoto>();
          return u && !game::Fader::Fading && u->IntroCommencer && u->IntroCommencer->activeInHierarchy();
        },
        150);
    // The screen draws its intro when it starts.
    j.te.Step(2);
    return ouvert;
  }

  // A new decor on classic background 2 or on the photo (-1), with a few
  // values of its own, shown on the save tab.
  void Prepare(int fond) {
    ui().RetourCommence();
    j.te.Step();
    if (fond == -1) {
      engine::Image photo(320, 240);
      for (int y = 0; y < photo.height; ++y)
        for (int x = 0; x < photo.width; ++x) photo.SetPixel(x, y, {0.3f, 0.5f + 0.3f * (y > 120), 0.8f, 1});
      ASSERT_TRUE(engine::PngFile::Write(j.device.appData().DataFolder() / "photo.png", photo));
      ui().dm->SetNewTex(-1);
      ui().dm->Preset();
    } else {
      ui().RetourBoutonMessage(2);
      ui().FlecheDroite();
      ui().FlecheDroite();
      ui().RetourBoutonMessage(1);
      ui().RetourBoutonMessage(1);
    }
    ui().dm->SetQuart(3);
    ui().dm->SetSoleil(1.7f);
    ui().RetourBouton(8);
    j.te.Step(2);
  }

  JoueurSolo& j;
};

class EditeurSauveTest : public ::testing::TestWithParam<int> {};

TEST_P(EditeurSauveTest, SavesTheRecordAndAPreviewOfTheViewAloneThenTheMenuOffersIt) {
  const int fond = GetParam();
  JoueurSolo j{kW, kH, true};
  if (!j.drawing()) GTEST_SKIP() << "no headless window";
  Atelier a(j);
  ASSERT_TRUE(a.Ouvre());
  a.Prepare(fond);
  ASSERT_EQ(a.ui().afficheMessage, game::EcranEditeur::AfficheMessage::Sauve);
  const game::DecorManager::Boulodrome record = *game::DecorManager::Nouveau;
  ASSERT_EQ(record.texture, fond);

  // The frame with the screen and the balls, and the view with neither.
  const engine::Image avec = j.Capture();
  const engine::Image avecBoules = a.renderer().RenderAndCapture(false);
  a.ui().Boules->SetActive(false);
  const engine::Image vue = a.renderer().RenderAndCapture(false);
  a.ui().Boules->SetActive(true);

  LogCapture log;
  j.Clique(*a.ui().ButSave);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == 2 && !game::Fader::Fading; }, 150));

  // The record, key by key.
  engine::SettingsStore& store = j.store();
  for (const char* cle : kClesDecor) EXPECT_TRUE(store.HasKey(cle)) << cle;
  EXPECT_EQ(store.GetInt("texFond"), fond);
  EXPECT_EQ(store.GetInt("quart"), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("soleil"), 1.7f);
  EXPECT_FLOAT_EQ(store.GetFloat("tail"), record.taille);
  EXPECT_FLOAT_EQ(store.GetFloat("sg"), record.CouleurSol.g);
  EXPECT_EQ(store.GetInt("tb"), record.typeBordures);
  std::vector<std::string> ordre;
  for (const char* ligne :
       {"-------->quart 3", "--Capture apercu--", "Enregistre sous ", "WaitUntil apercu...", "Apercu existe => quit"}) {
    const auto& lignes = log.lines();
    const auto it = std::find_if(lignes.begin(), lignes.end(),
                                 [&](const auto& l) { return l.text.find(ligne) != std::string::npos; });
    ASSERT_NE(it, lignes.end()) << ligne;
    ordre.push_back(it->text);
  }
  // Once by its setter, once as it is stored.
  EXPECT_EQ(log.Count("-------->quart 3"), 2);
  EXPECT_FALSE(log.Contains("Supprime ancien apercu"));
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));

  // The preview: the whole view, without the screen's widgets or the balls.
  const std::optional<engine::Image> apercu = engine::PngFile::Read(a.Apercu());
  ASSERT_TRUE(apercu);
  ASSERT_EQ(apercu->width, kW);
  ASSERT_EQ(apercu->height, kH);
  const std::vector<bool> boules = Differents(avecBoules, vue);
  ASSERT_GT(std::count(boules.begin(), boules.end(), true), 100) << "the balls are on the view";
  EXPECT_LT(Ecart(*apercu, vue), 0.02f);
  EXPECT_LT(Ecart(*apercu, vue, &boules), 0.1f) << "where the balls stood";
  EXPECT_GT(Ecart(*apercu, avec), 0.05f) << "the screen's widgets are gone";

  // The square preview is the file's centre.
  ASSERT_TRUE(game::Fader::ApercuCarre);
  const engine::Image carre = game::Fader::TextureTools::ResampleAndCrop(*apercu, 1024, 1024);
  EXPECT_EQ(game::Fader::ApercuCarre->width, 1024);
  EXPECT_EQ(game::Fader::ApercuCarre->rgba, carre.rgba);
  EXPECT_TRUE(game::DecorManager::TrouveUnTerrain(j.eng()));

  // The next visit offers to modify it, with the new preview; saved again,
  // the preview is replaced.
  ASSERT_TRUE(a.Ouvre());
  EXPECT_TRUE(a.ui().BoutonModifier->activeInHierarchy());
  const auto* image = a.ui().ImageExistant->GetComponent<engine::RawImage>();
  ASSERT_TRUE(image && image->texture());
  EXPECT_EQ(image->texture()->width(), kW);
  a.ui().RetourModif();
  j.te.Step();
  EXPECT_EQ(game::DecorManager::Nouveau->texture, fond);
  a.ui().RetourBouton(8);
  j.te.Step();
  log.Clear();
  a.ui().QuitSave();
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == 2; }, 150));
  EXPECT_TRUE(log.Contains("Supprime ancien apercu"));
  EXPECT_TRUE(log.Contains("Apercu existe => quit"));
  EXPECT_TRUE(fs::exists(a.Apercu()));
}

INSTANTIATE_TEST_SUITE_P(Fonds, EditeurSauveTest, ::testing::Values(2, -1),
                         [](const auto& cas) { return cas.param == -1 ? std::string("Photo") : "Classique"; });

TEST(EditeurSauveFautesTest, AFolderThatCannotBeWrittenKeepsTheOldPreviewAndStillReachesTheMenu) {
  std::string why;
  const auto result = testing_support::IsolatedChild::Run(
      {true, -1},
      [] {
        JoueurSolo j{kW, kH, true};
        if (!j.drawing()) return std::string("no headless window");
        Atelier a(j);
        engine::Image ancien(64, 64);
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 64; ++x) ancien.SetPixel(x, y, {0.9f, 0.1f, 0.1f, 1});
        EXPECT_TRUE(engine::PngFile::Write(a.Apercu(), ancien));
        const std::vector<std::uint8_t> octets = engine::PngFile::Encode(ancien);
        EXPECT_TRUE(a.Ouvre());
        a.Prepare(2);
        if (!testing_support::IsolatedChild::BindReadOnly(j.device.appData().DataFolder()))
          return std::string("no read-only mount");
        LogCapture log;
        a.ui().QuitSave();
        int frames = 0;
        EXPECT_TRUE(j.te.RunUntil(
            [&] {
              ++frames;
              return j.eng().activeScene().number == 2;
            },
            150));
        EXPECT_LE(frames, 90) << "within 3 s";
        EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains("could not be written"));
        const std::optional<engine::Image> reste = engine::PngFile::Read(a.Apercu());
        EXPECT_TRUE(reste && reste->width == 64 && engine::PngFile::Encode(*reste) == octets) << "the old preview";
        EXPECT_TRUE(game::Fader::ApercuCarre && game::Fader::ApercuCarre->GetPixel(512, 512).r > 0.8f);
        return std::string();
      },
      why);
  if (result == testing_support::IsolatedChild::Result::Skipped) GTEST_SKIP() << why;
  EXPECT_EQ(result, testing_support::IsolatedChild::Result::Passed);
}

}  // namespace
}  // namespace app
