// The carousel: which slot a scroll position centres, how the entries are
// drawn by their distance from the centre, and what a tap does.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menu_fixture.h"
#include "play/widgets.h"

namespace game_test {
namespace {

using game::ScrollMenu;

TEST(ScrollMenuSlot, AScrollPositionCentresTheNearestSlotHalvesToEven) {
  const struct {
    float y;
    int slot;
  } kCas[] = {{1, 0},    {0, 6},     {0.5f, 3}, {0.75f, 2} /* 1.5 */,      {0.25f, 4} /* 4.5 */,
              {1.1f, 1}, {0.92f, 0}, {0.9f, 1}, {-1.0f / 12, 6} /* 6.5 */, {-0.1f, 7} /* 6.6: past the bottom */};
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(ScrollMenu::Slot(c.y), c.slot);
  }
}

// The full opacities of the four children are 180, 255, 100 and 255, scaled by the share given.
// Truncation shows at one half: 255 x 0.5 = 127.5 becomes 127.
TEST(ScrollMenuAlphas, EachChildTakesItsShareOfTheOpacityTruncated) {
  EXPECT_EQ(ScrollMenu::Alphas(1), (std::array<int, 4>{180, 255, 100, 255}));
  EXPECT_EQ(ScrollMenu::Alphas(0.5f), (std::array<int, 4>{90, 127, 50, 127}));
  EXPECT_EQ(ScrollMenu::Alphas(0), (std::array<int, 4>{0, 0, 0, 0}));
}

class ScrollMenuTest : public MenuFixture {
 protected:
  // Looked up on each call and not kept, because a test may open the menu again and get another
  // carousel.
  ScrollMenu& c() { return *carrousel(); }
  // Colours hold opacity as a fraction of 1, so it is brought back to 0 to 255. Rounding, not
  // truncating, undoes the division exactly where the float falls just short of a whole number.
  int Alpha(int entree, int enfant) {
    engine::SceneObject* o = game::Enfant(c().Boutons[static_cast<std::size_t>(entree)].get(), enfant);
    return static_cast<int>(std::lround(o->GetComponent<engine::Graphic>()->color().a * 255));
  }
  engine::Vec2 Ou(int entree) {
    return engine::RectTransform::Of(*c().Boutons[static_cast<std::size_t>(entree)]).anchoredPosition();
  }
};

TEST_F(ScrollMenuTest, AFirstLaunchCentresSoloAndTheEntriesRecedeByDistance) {
  Ouvre();
  EXPECT_EQ(c().Position, 1);
  EXPECT_EQ(store().GetInt("lastMenu"), 1);
  const float H = 720;
  for (int i = 0; i < ScrollMenu::kEntrees; ++i) {
    SCOPED_TRACE(i);
    // The signed distance from the centred entry 1. Heights are indexed by d + 6, so index 6 is
    // the centre, entry 0 reads index 5 and entry 6 reads index 11. Scale and fade use the
    // distance without its sign, so they are the same above and below.
    const int d = i - 1;
    const auto k = static_cast<std::size_t>(std::abs(d));
    EXPECT_FLOAT_EQ(Ou(i).y, c().hauteurs[static_cast<std::size_t>(d + 6)] * H);
    EXPECT_FLOAT_EQ(c().Boutons[static_cast<std::size_t>(i)]->transform().localScale().x, c().echelles[k]);
    const std::array<int, 4> a = ScrollMenu::Alphas(c().fades[k]);
    for (int e = 0; e < 4; ++e) EXPECT_EQ(Alpha(i, e), a[static_cast<std::size_t>(e)]);
  }
  // The centred entry reads largest and opaque; farther ones are smaller and fainter.
  for (std::size_t k = 1; k < c().echelles.size(); ++k) {
    // Sizes must shrink strictly with distance, while two neighbouring distances may share a fade.
    EXPECT_LT(c().echelles[k], c().echelles[k - 1]);
    EXPECT_LE(c().fades[k], c().fades[k - 1]);
  }
  // With y growing upward, entries with a lower index stand higher on the screen.
  EXPECT_GT(Ou(0).y, Ou(1).y);
  EXPECT_GT(Ou(1).y, Ou(2).y);
  EXPECT_EQ(c().object().transform().GetChild(1)->object().GetComponent<game::ScrollMenu>(), nullptr);
}

TEST_F(ScrollMenuTest, TheLastEntryReadsSocialOnTheDesktop) {
  Ouvre();
  engine::SceneObject* libelle = game::Enfant(c().Boutons[6].get(), 3);
  EXPECT_EQ(libelle->GetComponent<engine::Text>()->text(), "Social");
  engine::SceneObject* solo = game::Enfant(c().Boutons[1].get(), 3);
  EXPECT_EQ(solo->GetComponent<engine::Text>()->text(), "Un joueur");
}

TEST_F(ScrollMenuTest, ATapOffCentreOnlyCentresAndATapOnTheCentreOpens) {
  store().SetInt("niveau", 4);
  Ouvre();
  log.Clear();
  // Solo is centred at first, so this tap on entry 3 merely moves it to the centre. The same call
  // repeated below finds it centred and opens its page.
  c().RetourClic(3);
  te.Step();
  EXPECT_EQ(c().Position, 3);
  EXPECT_EQ(PageActive(), 0);
  EXPECT_FALSE(log.Contains("Clic : "));
  c().RetourClic(3);
  te.Step();
  EXPECT_EQ(PageActive(), 3);
  EXPECT_EQ(store().GetInt("lastMenu"), 1) << "help is no play mode to remember";
}

TEST_F(ScrollMenuTest, TheCentredSoloWithSoloRememberedWritesNothingAndStillOpens) {
  // A level above 0 makes solo open page 1 directly; at 0 the tutorial offer would come up in its
  // place. With 1 already remembered, opening solo has nothing new to store.
  store().SetInt("niveau", 4);
  store().SetInt("lastMenu", 1);
  Ouvre();
  log.Clear();
  c().RetourClic(1);
  te.Step();
  EXPECT_FALSE(log.Contains("Nouveau lastMenu"));
  EXPECT_EQ(PageActive(), 1);
}

TEST_F(ScrollMenuTest, OpeningTrainingIsRememberedAndTheNextMenuCentresIt) {
  Ouvre();
  // The first tap centres training and the second opens it, with no frame between them, so the
  // centre must be updated within the tap itself.
  c().RetourClic(0);
  c().RetourClic(0);
  EXPECT_EQ(store().GetInt("lastMenu"), 0);
  EXPECT_EQ(SceneArrivee(), 9);
  Ouvre();
  EXPECT_EQ(c().Position, 0);
}

TEST_F(ScrollMenuTest, AStoredSlotOutsideThePlayModesOpensOnSoloAndAnOvershootWaitsForTheNextScroll) {
  Ouvre();
  // Written after the menu has opened and read when the main page is shown again. Slot 9 is no
  // play mode, so the carousel falls back to solo without correcting the store.
  store().SetInt("lastMenu", 9);
  menu().AfficheMenu(0);
  te.Step(2);
  EXPECT_EQ(c().Position, 1);
  EXPECT_FLOAT_EQ(Ou(1).y, c().hauteurs[6] * 720);
  EXPECT_EQ(store().GetInt("lastMenu"), 9) << "left as stored";
  // A position past the last entry (an overshoot) changes nothing on screen
  // until a scroll gives a slot again.
  const engine::Vec2 avant = Ou(1);
  // Entries run from 0 to 6, so 7 is the first position past the end. UpdateScroll has no distance
  // to draw from and must leave the layout alone.
  c().Position = 7;
  c().UpdateScroll();
  EXPECT_EQ(Ou(1), avant);
  // Halfway gives (1 - 0.5) x 6 = 3, so the carousel recovers by itself and entry 3 takes the
  // centre height.
  c().GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
  te.Step(2);
  EXPECT_EQ(c().Position, 3);
  EXPECT_FLOAT_EQ(Ou(3).y, c().hauteurs[6] * 720);
  // Every tap while out of range only centres the tapped entry.
  c().Position = 7;
  // No entry has index 7, so the tapped one cannot count as already centred: the tap moves it
  // there and opens nothing.
  c().RetourClic(5);
  EXPECT_EQ(c().Position, 5);
  EXPECT_EQ(PageActive(), 0);
}

}  // namespace
}  // namespace game_test
