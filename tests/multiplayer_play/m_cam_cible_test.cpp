// The multiplayer target camera, opened and closed by scripted mouse aims.
#include "multiplayer_play/m_cam_cible.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "controles_multi_fixture.h"
#include "engine/ui/rect_transform.h"

namespace game_test {
namespace {

class MCamCibleTest : public ControlesMultiFixture {
 protected:
  engine::RectTransform& Rt(const char* nom) { return engine::RectTransform::Of(*eng().Find(nom)); }
  // The upper match-screen widgets that give way to the view.
  bool Masques() {
    const auto& ui = controleur().mj->uiMasque;
    return !ui.empty() && std::none_of(ui.begin(), ui.end(), [](const auto& o) { return o && o->activeSelf(); });
  }
};

TEST_F(MCamCibleTest, TheViewGrowsFromThePointerToItsPanelInsideItsFrames) {
  JackEnMain();
  Souris(court, true);
  EXPECT_EQ(CamCible().pixelRect(), (engine::Rect{court.x, court.y, 0, 0}));
  EXPECT_TRUE(Masques());
  Souris(court, true, kApresZoom);
  ASSERT_TRUE(MCamCible::ZoomOK);
  const engine::Rect r = CamCible().pixelRect();
  EXPECT_NEAR(r.x, 21.6f, 1e-3f);
  EXPECT_NEAR(r.y, 248.4f, 1e-3f);
  EXPECT_NEAR(r.width, 1876.8f, 1e-3f);
  EXPECT_NEAR(r.height, 810, 1e-3f);
  engine::RectTransform& fond = Rt("Fond");
  EXPECT_NEAR(fond.anchoredPosition().x, 10.8f, 1e-3f);
  EXPECT_NEAR(fond.anchoredPosition().y, 237.6f, 1e-3f);
  EXPECT_NEAR(fond.sizeDelta().x, 1898.4f, 1e-3f);
  EXPECT_NEAR(fond.sizeDelta().y, 831.6f, 1e-3f);
  engine::RectTransform& cadre = engine::RectTransform::Of(eng().Find("Fond")->transform().GetChild(0)->object());
  EXPECT_NEAR(cadre.anchoredPosition().x, 5.4f, 1e-3f);
  EXPECT_NEAR(cadre.anchoredPosition().y, 5.4f, 1e-3f);
  EXPECT_NEAR(cadre.sizeDelta().x, 1887.6f, 1e-3f);
  EXPECT_NEAR(cadre.sizeDelta().y, 820.8f, 1e-3f);
  Souris(court, true, 10);
  EXPECT_TRUE(Masques()) << "hidden again once the field has narrowed";
  Souris(bande, true);
  EXPECT_FALSE(Masques());
  EXPECT_FALSE(eng().Find("CameraCible")->GetComponent<MCamCible>()->Fond->activeSelf());
  EXPECT_FALSE(CamCible().enabled());
}

// The field narrows to 10 less this device's player's ball set; a set from
// elsewhere outside 0..4 is brought into it, an unset player reads as set 0.
TEST_F(MCamCibleTest, TheFieldNarrowsByThisDevicesBallSet) {
  struct Cas {
    int bou;
    bool local;
    float champ;
    const char* erreur;
  } cas[] = {{0, true, 10, nullptr},  {2, true, 8, nullptr},   {4, true, 6, nullptr},
             {7, true, 6, "hors limites"}, {-3, true, 10, "hors limites"}, {4, false, 10, "Local null"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.bou << (c.local ? "" : " no local"));
    JackEnMain();
    log.Clear();
    MultiManager::Local->bou = c.bou;
    const auto local = MultiManager::Local;
    if (!c.local) MultiManager::Local = nullptr;
    Souris(court, true, 25);
    EXPECT_FLOAT_EQ(CamCible().fieldOfView, c.champ);
    EXPECT_EQ(log.Contains("MCamCible:"), c.erreur != nullptr);
    if (c.erreur) {
      EXPECT_TRUE(log.Contains(c.erreur));
    }
    MultiManager::Local = local;
    Souris(bande, false);
  }
}

// A release before the view has grown throws nothing, and the interrupted
// opening never completes later.
TEST_F(MCamCibleTest, AnEarlyReleaseStopsTheOpeningForGood) {
  JackEnMain();
  Souris(court, true, kAvantZoom);
  Souris(court, false);
  const float champ = CamCible().fieldOfView;
  Souris(court, false, 30);
  EXPECT_FALSE(MCamCible::ZoomOK);
  EXPECT_FALSE(Lance());
  EXPECT_FLOAT_EQ(CamCible().fieldOfView, champ);
  EXPECT_GT(champ, 10);
  EXPECT_FALSE(Masques());
}

}  // namespace
}  // namespace game_test
