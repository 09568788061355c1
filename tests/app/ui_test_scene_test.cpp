/*
 * Draws the interface test scene at 960 x 540, then presses its button through the event system.
 * Texts are checked both as pixels in the picture and as component values.
 */
#include "app/ui_test_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "scene_shot.h"

namespace app {
namespace {

// Null when the object is missing or carries no text, so the caller can assert before using it.
engine::Text* TextOf(engine::Engine& e, const char* name) {
  engine::SceneObject* o = e.Find(name);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

TEST(UiTestSceneTest, ShowsItsTextsAndTheButtonCounts) {
  SceneShot scene(960, 540);
  ASSERT_TRUE(scene.ok());
  testing_support::TestEngine& test = scene.test();
  auto& ui = test->AddSystem<engine::UiSystem>();
  RegisterUiTestScene(test.engine());
  const engine::Image shot = scene.Take(kUiTestScene);
  ASSERT_EQ(shot.width, 960);

  for (const char* name : {"ParagrapheThai", "BestFit", "Clics", "ValeurVolume"}) {
    engine::Text* text = TextOf(test.engine(), name);
    ASSERT_NE(text, nullptr) << name;
    EXPECT_GT(SceneShot::InkPixels(shot, text->rectTransform().worldRect()), 50) << name << " is drawn";
  }
  engine::Text* fit = TextOf(test.engine(), "BestFit");
  // A size below the allowed maximum proves that the fitting really shrank the text.
  EXPECT_LT(fit->fontSizeUsed(), fit->bestFitMaxSize());
  EXPECT_EQ(TextOf(test.engine(), "ValeurVolume")->text(), "65 %");

  const engine::Rect button = test->Find("BoutonJouer")->GetComponent<engine::RectTransform>()->worldRect();
  // Press and release go straight to the event system, and the counter is read with no step
  // between, so the click must be handled within the release.
  ui.events().PointerDown(engine::EventSystem::kMouse, button.center());
  ui.events().PointerUp(engine::EventSystem::kMouse, button.center());
  EXPECT_EQ(TextOf(test.engine(), "Clics")->text(), "1 clic");
}

}  // namespace
}  // namespace app
