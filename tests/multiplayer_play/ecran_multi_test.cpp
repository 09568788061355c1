// The multiplayer match screen played with the mouse and looked at: the
// throw-mode, pause, overhead-view and marker buttons clicked where they are
// drawn, nothing of the screen off it or over another part, the texts fit
// in every language, and pictures of each format left beside the test
// executable ("ecran_multi_<format>_<w>x<h>.png", "ecran_multi_thai.png",
// "ecran_multi_plan.png", "ecran_multi_descente.png").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "profile/progression.h"
#include "profile/text_table.h"
#include "support/multiplayer/seating_fixture.h"
#include "support/play/pointeur_scripte.h"

namespace game_test {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using game::MCamPlan;
using game::MuiJeu;

// One seating to try: the mode number and the owner list, in seat order, are handed together to
// Assoit, so both must describe the same match.
struct Format {
  int mode;
  std::vector<int> owners;
};
// Modes 0 and 1 seat two, mode 2 seats four and mode 3 six; the mode number also goes into the
// failure messages and the picture names.
const Format kFormats[] = {{0, {1, -2}}, {1, {1, -1}}, {2, {1, -2, -1, -2}}, {3, {1, -2, -1, -2, -2, -1}}};

// The order of the bases matters: C++ builds them as listed, and PointeurScripte is given te, so
// the fixture must come before it.
class EcranMulti : protected Fenetre, public SeatingFixture, protected PointeurScripte {
 protected:
  EcranMulti(bool dessine, Vec2 ecran)
      : Fenetre(dessine, static_cast<int>(ecran.x), static_cast<int>(ecran.y)),
        PointeurScripte(te, *this, ecran.x, ecran.y) {
    eng().screen().SetSize(ecran);
    // Tire is static and outlives a test; starting from false is what lets the first click on the
    // throw-mode button be expected to give true.
    MuiJeu::Tire = false;
  }
  // A test that stops at a failed ASSERT may leave the overhead view open, and these static flags
  // would carry that into the next test.
  ~EcranMulti() override { MCamPlan::CamPlanOn = MCamPlan::CamPlanZoom = false; }

  MuiJeu& ui() { return *eng().FindComponent<MuiJeu>(); }
  MCamPlan& plan() { return *eng().FindComponent<MCamPlan>(); }
  static Rect Zone(const engine::Ref<SceneObject>& o) { return RectTransform::Of(*o).worldRect(); }
  // A click of the mouse on the widget's centre, to whatever is drawn on top there.
  void Clique(const engine::Ref<SceneObject>& o) {
    // The frame run here lets pending changes take effect before the rectangle is read. Down and
    // up then fall between two frames, and the last step runs one more before the caller checks
    // anything.
    te.Step();
    const Vec2 c = Zone(o).center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, c);
    events.PointerUp(engine::EventSystem::kMouse, c);
    te.Step();
  }
  void Photo(const std::string& nom) {
    te.Step(2);
    const engine::Image image = te->GetSystem<engine::Renderer>()->RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(nom, image)) << nom;
  }
};

class Clics : public EcranMulti {
 protected:
  Clics() : EcranMulti(false, {1280, 720}) {}
};

TEST_F(Clics, TheButtonsAnswerTheMouse) {
  Assoit({1, -2}, 0);
  Charge();
  // Running past the first second matters for the sound: the count of 1 after the first click
  // shows that starting the screen logged none.
  te.RunSeconds(1.1);
  auto* face = ui().BoutonTirePointe->GetComponent<engine::UiImage>();
  Clique(ui().BoutonTirePointe);
  EXPECT_TRUE(MuiJeu::Tire) << "shooting";
  EXPECT_EQ(face->sprite(), ui().texTire);
  EXPECT_EQ(log.Count("Playclang"), 1) << "none at the start, one after the first second";
  Clique(ui().BoutonTirePointe);
  EXPECT_EQ(log.Count("Playclang"), 2);
  EXPECT_FALSE(MuiJeu::Tire);
  EXPECT_EQ(face->sprite(), ui().texPointe);

  // The pause menu opens over a hidden screen, and closes back to the toss choice.
  Clique(ui().BoutonPause);
  EXPECT_EQ(ui().am->Etat(), game::AfficheMessage::Types::Pause);
  EXPECT_FALSE(ui().UiBase->activeSelf());
  Clique(ui().BoutonPause);
  EXPECT_EQ(ui().am->Etat(), game::AfficheMessage::Types::ChoixTos);
  EXPECT_TRUE(ui().UiBase->activeSelf());

  // Set to false first, so that the check box's click must turn the marker on, both in memory and
  // in the store.
  game::Progression::UseCibleUI(false);
  Clique(ui().BoutonCamPlan);
  // Both flags are awaited, the view open and its zoom over, so that the next click is aimed at a
  // check box that has settled.
  ASSERT_TRUE(te.RunUntil([] { return MCamPlan::CamPlanOn && !MCamPlan::CamPlanZoom; }, 30));
  EXPECT_FALSE(ui().BoutonPause->activeSelf());
  Clique(plan().CheckUI);
  EXPECT_TRUE(game::Progression::CibleUI) << "the marker check box";
  EXPECT_NE(store().GetInt("cibleui"), 0) << "and stored";
  EXPECT_EQ(plan().CheckUI->GetComponent<engine::UiImage>()->sprite(), plan().on);
  Clique(ui().BoutonCamPlan);
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanOn && !MCamPlan::CamPlanZoom; }, 30));
  EXPECT_TRUE(ui().BoutonPause->activeSelf());
  EXPECT_FALSE(plan().can->activeSelf());
}

// Every widget on the screen, the panels, totals and buttons apart, at
// every shape and in every language.
class Agencement : public EcranMulti, public ::testing::WithParamInterface<Vec2> {
 protected:
  // GetParam is static in GoogleTest, so it can be called here although the WithParamInterface
  // base is not built yet.
  Agencement() : EcranMulti(false, GetParam()) {}
};

TEST_P(Agencement, NothingOffTheScreenOrOverAnotherPartAndTextsFit) {
  const Vec2 e = GetParam();
  for (const Format& f : kFormats)
    for (int langue = 0; langue < game::TextTable::kLanguages; ++langue) {
      // The language is stored before Charge, so the scene loads with it already chosen.
      store().SetInt("lang", langue);
      Assoit(f.owners, f.mode);
      Charge();
      const std::string quoi = "format " + std::to_string(f.mode) + " language " + std::to_string(langue);
      // Fetched after Charge in each round, so the widgets measured belong to the scene just
      // loaded.
      MuiJeu& u = ui();
      std::vector<std::pair<std::string, Rect>> parts;
      // One index serves both lists, so ScoresNoir must be at least as long as ScoresBlanc.
      for (std::size_t k = 0; k < u.ScoresBlanc.size(); ++k) {
        parts.push_back({"white " + std::to_string(k), Zone(u.ScoresBlanc[k])});
        parts.push_back({"black " + std::to_string(k), Zone(u.ScoresNoir[k])});
      }
      parts.push_back({"white total", Zone(u.FondScoreTotalB)});
      parts.push_back({"black total", Zone(u.FondScoreTotalN)});
      parts.push_back({"badge", Zone(u.FondScoreMene)});
      parts.push_back({"pause", Zone(u.FondPause)});
      parts.push_back({"throw mode", Zone(u.FondTirePointe)});
      parts.push_back({"overhead", Zone(u.FondCamPlan)});
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect& r = parts[i].second;
        // Only the right and top edges have a tolerance, for float rounding: on a 1280 wide screen
        // an edge at 1280.005 passes and one at 1280.02 fails.
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= e.x + 0.01f && r.y + r.height <= e.y + 0.01f)
            << quoi << ": " << parts[i].first << " on the screen";
        // Starting at i + 1 compares each pair once and no part with itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
          const Rect& s = parts[j].second;
          // Parts may touch or overlap by up to half a unit; a real crossing needs more on both
          // axes. With r from 0 to 100, an s starting at 99.6 is not over it (99.6 < 99.5 is
          // false), while one starting at 99 is, if they also cross in height.
          const bool croise = r.x < s.x + s.width - 0.5f && s.x < r.x + r.width - 0.5f &&
                              r.y < s.y + s.height - 0.5f && s.y < r.y + r.height - 0.5f;
          EXPECT_FALSE(croise) << quoi << ": " << parts[i].first << " over " << parts[j].second.x << " "
                               << parts[j].first;
        }
      }
      std::vector<engine::Ref<SceneObject>> textes = {u.ScoreTotalB, u.ScoreTotalN,
                                                      engine::Ref<SceneObject>(&u.BoutonTirePointe->transform().GetChild(0)->object())};
      for (const auto& j : MultiManager::ListeJeu) textes.emplace_back(&j->UiScore->transform().GetChild(0)->object());
      for (const auto& o : textes) {
        engine::Text& t = *o->GetComponent<engine::Text>();
        const Rect r = Zone(o);
        // One unit of slack on the width.
        EXPECT_LE(t.block().width(), r.width + 1) << quoi << ": " << o->name() << " \"" << t.text() << "\"";
        // The size in use may reach the larger of the two settings: with 20 and a best-fit maximum
        // of 40, anything up to 40 passes.
        EXPECT_LE(t.fontSizeUsed(), std::max(t.fontSize(), t.bestFitMaxSize())) << quoi << ": " << o->name();
      }
    }
}

// A wide screen, the same turned upright, and a 2:1 one.
INSTANTIATE_TEST_SUITE_P(Ecrans, Agencement, ::testing::Values(Vec2{1280, 720}, Vec2{720, 1280}, Vec2{1440, 720}));

class Images : public EcranMulti, public ::testing::WithParamInterface<Vec2> {
 protected:
  Images() : EcranMulti(true, GetParam()) { store().SetString("PlayerName", "Mireille"); }
  // The casts keep decimals out of the file name: std::to_string on the float 1280 would give
  // "1280.000000".
  std::string Taille() const {
    return std::to_string(static_cast<int>(GetParam().x)) + "x" + std::to_string(static_cast<int>(GetParam().y));
  }
  // The jack and two balls thrown, the next ball in hand.
  void Joue() {
    // This Joue hides the fixture's two-argument one, hence the qualified calls below. A failed
    // ASSERT leaves only this helper; the test itself goes on and still takes its picture.
    Commence();
    ASSERT_TRUE(SeatingFixture::Joue(0.05f, 4.2f));
    ASSERT_TRUE(SeatingFixture::Joue(-0.15f, 4.0f));
    ASSERT_TRUE(SeatingFixture::Joue(0.2f, 4.45f));
  }
};

TEST_P(Images, EachFormat) {
  for (const Format& f : kFormats) {
    Assoit(f.owners, f.mode);
    Charge();
    Joue();
    Photo("ecran_multi_" + std::to_string(f.mode) + "_" + Taille() + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Images, ::testing::Values(Vec2{1280, 720}, Vec2{720, 1280}));

// A suite of its own, so that it can run at a single size: its picture names carry no size, and a
// second one would overwrite the first.
class ImagesPaysage : public Images {};

TEST_P(ImagesPaysage, SixPlayersInThaiTheEnlargedViewAndACountDown) {
  store().SetInt("lang", game::TextTable::kThai);
  Assoit({1, -2, -1, -2, -2, -1}, 3);
  Charge();
  Joue();
  // As on this device's turn: the throw mode's label in Thai.
  ui().BoutonTirePointe->SetActive(true);
  Photo("ecran_multi_thai.png");

  // The store keeps Thai from the first half, so the language is set again before the scene is
  // reloaded.
  store().SetInt("lang", game::TextTable::kEnglish);
  Assoit({1, -2}, 0);
  Charge();
  game::Progression::UseCibleUI(true);
  Joue();
  plan().Zoom();
  // Besides the view being open, its reframing must be over, or the picture would catch the camera
  // on its way.
  ASSERT_TRUE(te.RunUntil([] { return MCamPlan::CamPlanOn && !MCamPlan::UpdateRecadre; }, 300));
  EXPECT_TRUE(plan().CiblePlan->activeSelf());
  EXPECT_TRUE(plan().lr->enabled());
  Photo("ecran_multi_plan.png");
  // The same call closes the view, so the last picture shows the match screen without it.
  plan().Zoom();
  ASSERT_TRUE(te.RunUntil([] { return !MCamPlan::CamPlanOn; }, 60));

  ui().Redescente(false, 3);
  te.RunSeconds(0.8);
  Photo("ecran_multi_descente.png");
}

INSTANTIATE_TEST_SUITE_P(Ecran, ImagesPaysage, ::testing::Values(Vec2{1280, 720}));

}  // namespace
}  // namespace game_test
