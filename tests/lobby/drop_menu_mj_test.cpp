// The game-mode dropdown and its item descriptions on a 1280 x 720 screen.
#include "lobby/drop_menu_mj.h"

#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "lobby/drop_menu_descro.h"
#include "profile/traductions.h"
#include "support/play/scene_fixture.h"

namespace game_test {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Builds the dropdown in code and hands its parts to DropMenuMj. The parts are found by child
// index, so the wiring depends on the order in which MakeDropdown creates them: template, view,
// content, item, with the label as the item's child 2.
class DropMenuMjTest : public SceneFixture {
 protected:
  static constexpr float W = 1280, H = 720;

  DropMenuMjTest() {
    eng().AddSystem<engine::UiSystem>();
    eng().screen().SetSize({W, H});
    eng().scenes().Register(6, "MLobby", [](engine::Engine&) {});
    eng().LoadSceneNow(6);
    // The texts are loaded before any component exists, so the options and descriptions can be
    // filled from them on the first step.
    game::Traductions::SetTextes(store(), "MLobby");
    SceneObject& canvas = engine::UiBuilder::Canvas(eng());
    dropdown = &engine::UiBuilder().MakeDropdown(canvas, "DropMenuMj", {}, {300, 40});
    SceneObject& d = dropdown->object();
    image = &engine::UiBuilder::Rect(canvas, "Image", {200, 100}).object().AddComponent<engine::UiImage>();
    SceneObject& tmpl = dropdown->listTemplate()->object();
    SceneObject& vue = tmpl.transform().GetChild(0)->object();
    SceneObject& contenu = vue.transform().GetChild(0)->object();
    SceneObject& item = contenu.transform().GetChild(0)->object();
    engine::Text& descro = engine::UiBuilder().Label(item, "Item Descro", "garde", {100, 40});
    // Added to the template's item, so each row copied from it when the list opens carries its own
    // description. "garde" shows whether the text was replaced.
    descro.object().AddComponent<game::DropMenuDescro2>();
    mj = &d.AddComponent<game::DropMenuMj>();
    mj->Template = &tmpl;
    mj->ViewPort = &vue;
    mj->Content = &contenu;
    mj->Item = &item;
    mj->ItemBackground = &item.transform().GetChild(0)->object();
    mj->ItemLabel = &item.transform().GetChild(2)->object();
    mj->ItemDescro = &descro.object();
    mj->Label = &d.transform().GetChild(0)->object();
    mj->Fleche = &d.transform().GetChild(1)->object();
    // Recorded before the first step, because the component moves the arrow relative to where it
    // was.
    fleche0 = engine::RectTransform::Of(*mj->Fleche).anchoredPosition();
    mj->Image = &image->object();
    // Four separate objects, so comparing pointers tells which picture is shown.
    for (auto* sp : {&mj->spDuel, &mj->spDuelX6, &mj->spDoublette, &mj->spTriplette})
      *sp = std::make_shared<engine::Sprite>();
    dropdown->onValueChanged().AddListener([this](int) { mj->ChangeMode(); });
    te.Step(2);
  }

  static Vec2 Taille(const engine::Ref<SceneObject>& o) { return engine::RectTransform::Of(*o).sizeDelta(); }

  engine::Dropdown* dropdown = nullptr;
  engine::UiImage* image = nullptr;
  game::DropMenuMj* mj = nullptr;
  Vec2 fleche0;
};

TEST_F(DropMenuMjTest, ItsPartsTakeTheirSizesAndOffsetsFromTheScreen) {
  // With 1280 x 720: (1280 - 93.6) / 2 - 7.2 = 586. The label and the description share this
  // width.
  const float largeur = (W - 0.13f * H) / 2 - 0.01f * H;
  // Heights are shares of the screen height: 216 for the list and 36 for a row.
  EXPECT_FLOAT_EQ(Taille(mj->Template).y, 0.3f * H);
  EXPECT_FLOAT_EQ(Taille(mj->ViewPort).y, 0.3f * H);
  for (const auto* o : {&mj->Content, &mj->Item}) EXPECT_FLOAT_EQ(Taille(*o).y, 0.05f * H);
  EXPECT_EQ(Taille(mj->ItemBackground),
            (Vec2{engine::RectTransform::Of(*mj->Content).rect().width, 0.05f * H}));
  // The arrow moves left by 14.4 and becomes a square of 28.8.
  EXPECT_EQ(engine::RectTransform::Of(*mj->Fleche).anchoredPosition(), (fleche0 - Vec2{0.02f * H, 0}));
  EXPECT_EQ(Taille(mj->Fleche), (Vec2{0.04f * H, 0.04f * H}));
  EXPECT_EQ(Taille(mj->ItemLabel), (Vec2{largeur, 0.025f * H}));
  EXPECT_EQ(engine::RectTransform::Of(*mj->ItemLabel).pivot(), (Vec2{1, 0.5f}));
  EXPECT_EQ(engine::RectTransform::Of(*mj->ItemLabel).anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(Taille(mj->ItemDescro), (Vec2{largeur, 0.05f * H}));
  // trunc(1000 × 0.043)
  EXPECT_EQ(mj->Label->GetComponent<engine::Text>()->fontSize(), 43);
  EXPECT_EQ(mj->ItemLabel->GetComponent<engine::Text>()->fontSize(), 43);
}

TEST_F(DropMenuMjTest, TheOptionsAreTheFormatsAndThePictureFollowsTheChoice) {
  ASSERT_EQ(dropdown->options().size(), 4u);
  const char* noms[] = {"Duel", "Duel X6", "Doublette", "Triplette"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(dropdown->options()[static_cast<std::size_t>(k)].text, noms[k]);
  EXPECT_EQ(mj->Label->GetComponent<engine::Text>()->text(), "Duel");
  EXPECT_EQ(image->sprite(), mj->spDuel);
  const game::DropMenuMj::Sprite* attendus[] = {&mj->spDuel, &mj->spDuelX6, &mj->spDoublette, &mj->spTriplette};
  // The dropdown starts at 0, so 0 comes last: each call is then a real change of value and the
  // return to the first picture is tested as well.
  for (int k : {2, 1, 3, 0}) {
    dropdown->SetValue(k);
    EXPECT_EQ(image->sprite(), *attendus[k]);
  }
}

TEST_F(DropMenuMjTest, TheOpenListHidesThePictureUntilItCloses) {
  dropdown->Show();
  // Opening is announced by this call, but closing is not: after Hide the component has to notice
  // by itself, during the steps, that the list is gone.
  mj->Opened();
  te.Step();
  EXPECT_FALSE(image->object().activeSelf());
  dropdown->Hide();
  te.Step(2);
  EXPECT_TRUE(image->object().activeSelf());
}

TEST_F(DropMenuMjTest, EachOpenItemDescribesItsFormat) {
  dropdown->Show();
  te.Step(2);
  const char* attendus[] = {"2 joueurs  -  3 boules", "2 joueurs  -  6 boules", "4 joueurs  -  3 boules",
                            "6 joueurs  -  2 boules"};
  int vus = 0;
  for (auto* d : eng().FindComponents<game::DropMenuDescro2>()) {
    const std::string item = d->transform().parent()->object().name();
    // Skips descriptions whose parent is not an option row. The character at index 5 is the option
    // number: a name beginning with "Item 2" gives 2 and so the Doublette text.
    if (item.rfind("Item ", 0) != 0 || item.size() < 6) continue;
    const int k = item[5] - '0';
    EXPECT_EQ(d->GetComponent<engine::Text>()->text(), attendus[k]) << item;
    EXPECT_EQ(d->GetComponent<engine::Text>()->fontSize(), 25);  // trunc(1000 × 0.025)
    ++vus;
  }
  // Without this count the loop would also pass if no row had been found.
  EXPECT_EQ(vus, 4);
}

// "Item sans chiffre" has the right prefix but a letter at index 5, so the text must stay. The
// second object uses DropMenuDescro, which gives another text than DropMenuDescro2 does for an
// item 3.
TEST_F(DropMenuMjTest, AnItemNamedWithoutAnOptionDigitKeepsItsText) {
  SceneObject& item = eng().CreateObject("Item sans chiffre");
  engine::Text& t = engine::UiBuilder().Label(item, "Descro", "garde", {100, 40});
  t.object().AddComponent<game::DropMenuDescro2>();
  SceneObject& autre = eng().CreateObject("Item 3");
  engine::Text& t3 = engine::UiBuilder().Label(autre, "Descro", "", {100, 40});
  t3.object().AddComponent<game::DropMenuDescro>();
  te.Step(2);
  EXPECT_EQ(t.text(), "garde");
  EXPECT_EQ(t3.text(), "Creation de la partie");
}

}  // namespace
}  // namespace game_test
