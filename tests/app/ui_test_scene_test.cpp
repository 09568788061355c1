#include "app/ui_test_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace app {
namespace {

int InkPixels(const engine::Image& img, const engine::Rect& r) {
  int ink = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      const engine::Color c = img.GetPixel(x, img.height - 1 - y);
      ink += (c.r + c.g + c.b) / 3 < 0.4f ? 1 : 0;  // dark text on the light panels
    }
  return ink;
}

engine::Text* TextOf(engine::Engine& e, const char* name) {
  engine::SceneObject* o = e.Find(name);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

TEST(UiTestSceneTest, ShowsItsTextsAndTheButtonCounts) {
  engine::WindowOptions options;
  options.headless = true;
  options.width = 960;
  options.height = 540;
  options.vsync = false;
  engine::Window window(options);
  ASSERT_TRUE(window.Ok());
  testing_support::TestEngine test;
  auto& renderer = test->AddSystem<engine::Renderer>(&window);
  auto& ui = test->AddSystem<engine::UiSystem>();
  RegisterUiTestScene(test.engine());
  test->LoadSceneNow(kUiTestScene);
  test.Step(3);
  const engine::Image shot = renderer.RenderAndCapture(true);
  ASSERT_EQ(shot.width, 960);

  for (const char* name : {"ParagrapheThai", "BestFit", "Clics", "ValeurVolume"}) {
    engine::Text* text = TextOf(test.engine(), name);
    ASSERT_NE(text, nullptr) << name;
    EXPECT_GT(InkPixels(shot, text->rectTransform().worldRect()), 50) << name << " is drawn";
  }
  engine::Text* fit = TextOf(test.engine(), "BestFit");
  EXPECT_LT(fit->fontSizeUsed(), fit->bestFitMaxSize());
  EXPECT_EQ(TextOf(test.engine(), "ValeurVolume")->text(), "65 %");

  const engine::Rect button = test->Find("BoutonJouer")->GetComponent<engine::RectTransform>()->worldRect();
  ui.events().PointerDown(engine::EventSystem::kMouse, button.center());
  ui.events().PointerUp(engine::EventSystem::kMouse, button.center());
  EXPECT_EQ(TextOf(test.engine(), "Clics")->text(), "1 clic");
}

}  // namespace
}  // namespace app
