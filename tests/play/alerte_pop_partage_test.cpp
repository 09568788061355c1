// The hint pop-up on a screen of the tests' own: it lays out its four
// children, plays its gesture once and removes itself, or goes at once when
// its mode's aiming view has grown.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "play/alerte_pop.h"
#include "play/dessins_panneau.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::Ref;
using engine::SceneObject;
using game::AlertePop;

constexpr double kImage = 1.0 / 24;

class PopUpPartage : public ::testing::Test {
 protected:
  AlertePop& Pop(bool tac, const bool* zoom) {
    SceneObject& canvas = engine::UiBuilder::Canvas(te.engine());
    SceneObject& o = te->CreateObject("Alerte", &canvas);
    engine::RectTransform::Of(o);
    for (const char* nom : {"Cadre", "Fond", "Main", "CadreFond"}) {
      SceneObject& enfant = te->CreateObject(nom, &o);
      engine::RectTransform::Of(enfant);
      enfant.AddComponent<engine::UiImage>();
    }
    AlertePop& a = o.AddComponent<AlertePop>();
    a.imgTactile = game::DessinsPanneau::Geste(true, AlertePop::kDerniereImage + 1);
    a.imgGyro = game::DessinsPanneau::Geste(false, AlertePop::kDerniereImage + 1);
    a.zoomOK = zoom;
    pop = &o;
    a.Affiche(tac);
    return a;
  }

  testing_support::TestEngine te;
  Ref<SceneObject> pop;
};

TEST_F(PopUpPartage, PlaysOnceThenRemovesItself) {
  for (const bool tac : {true, false}) {
    SCOPED_TRACE(tac);
    AlertePop& a = Pop(tac, nullptr);
    EXPECT_EQ(a.Main->name(), "Main");
    EXPECT_EQ(a.Cadre->activeSelf(), tac);  // a tilt hint has no frame
    te.Step(20, kImage);
    ASSERT_TRUE(pop);
    te.Step(20, kImage);
    EXPECT_FALSE(pop);
  }
}

TEST_F(PopUpPartage, ATouchHintGoesWhenItsModesViewHasGrown) {
  bool zoom = false;
  Pop(true, &zoom);
  te.Step(8, kImage);
  ASSERT_TRUE(pop);
  zoom = true;
  te.Step(2, kImage);
  EXPECT_FALSE(pop);
}

}  // namespace
}  // namespace game_test
