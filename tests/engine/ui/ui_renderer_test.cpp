#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// The overlay drawn for real, in a hidden 320x240 window over a grey clear.
class UiRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    window_ = std::make_unique<Window>(options);
  }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(window_ && window_->Ok()) << "no headless GL context";
    renderer_ = &t->AddSystem<Renderer>(window_.get());
    Camera& camera = t->CreateObject("Camera").AddComponent<Camera>();
    camera.clearFlags = ClearMode::Color;
    camera.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    t.Step();  // the UI system finds the renderer
  }

  // The colour at a screen point (from the bottom-left), from a fresh capture.
  Color At(const Image& shot, int x, int y) { return shot.GetPixel(x, shot.height - 1 - y); }

  static inline std::unique_ptr<Window> window_;
  testing_support::TestEngine t;
  UiSystem& ui = UiSystem::Of(t.engine());
  Renderer* renderer_ = nullptr;
  UiBuilder build{UiSprites::Style()};
  SceneObject& canvas = UiBuilder::Canvas(t.engine());
};

void ExpectColor(Color c, Color want, const char* what) {
  EXPECT_NEAR(c.r, want.r, 0.03f) << what;
  EXPECT_NEAR(c.g, want.g, 0.03f) << what;
  EXPECT_NEAR(c.b, want.b, 0.03f) << what;
}

TEST_F(UiRendererTest, PanelsAreDrawnInTheirColourOverThe3DWithGroupOpacity) {
  EXPECT_EQ(t.engine().screen().size(), (Vec2{320, 240}));
  UiImage& red = build.Panel(canvas, "red", {100, 100}, {1, 0, 0, 1});
  RectTransform::Of(red.object()).SetAnchoredPosition({-80, 0});
  UiImage& faded = build.Panel(canvas, "faded", {100, 100}, {0, 0, 1, 1});
  RectTransform::Of(faded.object()).SetAnchoredPosition({80, 0});
  faded.object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  t.Step();
  const Image shot = renderer_->RenderAndCapture(true);
  ExpectColor(At(shot, 80, 120), {1, 0, 0}, "red panel");
  ExpectColor(At(shot, 240, 120), {0.25f, 0.25f, 0.75f}, "half blue over grey");
  ExpectColor(At(shot, 160, 20), {0.5f, 0.5f, 0.5f}, "the 3D view's clear around them");
  const Image without = renderer_->RenderAndCapture(false);
  ExpectColor(At(without, 80, 120), {0.5f, 0.5f, 0.5f}, "a capture without the UI");
}

TEST_F(UiRendererTest, AMaskClipsWhatIsBelowIt) {
  RectTransform& view = UiBuilder::Rect(canvas, "view", {100, 100});
  view.object().AddComponent<RectMask>();
  build.Panel(view.object(), "big", {300, 200}, {0, 1, 0, 1});
  t.Step();
  const Image shot = renderer_->RenderAndCapture(true);
  ExpectColor(At(shot, 160, 120), {0, 1, 0}, "inside the mask");
  ExpectColor(At(shot, 160 + 60, 120), {0.5f, 0.5f, 0.5f}, "cut at the mask's edge");
}

TEST_F(UiRendererTest, TextIsDrawnInItsColourAndThaiMarksStandAboveTheLine) {
  Text& text = build.Label(canvas, "thai", "ที่", {300, 200});
  text.SetFontSize(120);
  text.SetColor({1, 1, 0, 1});
  t.Step();
  const Image shot = renderer_->RenderAndCapture(true);
  // The box of the text's lines, from its layout: ink of the marks lies in
  // its upper part, above the letter, and some ink has the text's colour.
  const Rect box = text.rectTransform().worldRect();
  const Rect lines = text.blockRect();
  const float top = box.center().y + lines.y + lines.height;
  const TextBlock& b = text.block();
  const float baseline = top - static_cast<float>(b.ascent);
  int markInk = 0, letterInk = 0;
  bool yellow = false;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const Color c = At(shot, x, y);
      if (c.b > 0.3f) continue;  // grey background: not ink
      const float ink = c.r - c.b;
      if (ink < 0.3f) continue;
      yellow = yellow || (c.r > 0.9f && c.g > 0.9f && c.b < 0.1f);
      if (static_cast<float>(y) > baseline + 0.75f * static_cast<float>(b.ascent)) ++markInk;
      else if (static_cast<float>(y) < baseline + 0.55f * static_cast<float>(b.ascent)) ++letterInk;
    }
  EXPECT_TRUE(yellow);
  EXPECT_GT(letterInk, 100);
  EXPECT_GT(markInk, 30) << "the vowel and tone mark are drawn above the consonant";
}

// A still screen is not drawn again; a score that turns from "1 / 13" to
// "2 / 13" (a new text picture of the same size) is, over the kept 3D.
TEST_F(UiRendererTest, OnlyAChangedUiIsDrawnAgainOverTheKept3D) {
  Text& score = build.Label(canvas, "score", "1 / 13", {200, 60});
  score.SetFontSize(40);
  UiImage& panel = build.Panel(canvas, "panel", {40, 40}, {1, 0, 0, 1});
  RectTransform::Of(panel.object()).SetAnchoredPosition({-120, -80});
  t.Step(3);  // new widgets settle
  t.Step();
  EXPECT_FALSE(renderer_->presented());
  const auto shown = [&] { return FrameCapture::Read(0, 0, window_->width(), window_->height()); };
  const Image one = shown();
  for (const auto& change : std::initializer_list<std::function<void()>>{
           [&] { score.SetText("2 / 13"); }, [&] { panel.SetColor({0, 1, 0, 1}); },
           [&] { RectTransform::Of(panel.object()).SetAnchoredPosition({-100, -80}); }}) {
    change();
    t.Step();
    EXPECT_TRUE(renderer_->presented());
    const Image now = shown();
    EXPECT_EQ(now.rgba, renderer_->RenderAndCapture(true).rgba);
    EXPECT_NE(now.rgba, one.rgba);
    t.Step(3);
  }
}

// Changes the UI in its Update, after the frame's first layout.
class ChangeEnCours : public Component {
 public:
  std::function<void()> change;
  void Update() override {
    if (change) change();
    change = nullptr;
  }
};

// A widget moved and a list row added during a frame are drawn that frame
// where they now stand, not where the frame's start had them.
TEST_F(UiRendererTest, WhatAFrameMovesOrAddsIsDrawnThatFrameWhereItStands) {
  UiImage& panel = build.Panel(canvas, "panel", {40, 40}, {1, 0, 0, 1});
  RectTransform::Of(panel.object()).SetAnchoredPosition({-120, 0});
  RectTransform& column = UiBuilder::Rect(canvas, "column", {60, 200});
  RectTransform::Of(column.object()).SetAnchoredPosition({100, 0});
  auto& v = column.object().AddComponent<VerticalLayoutGroup>();
  v.SetChildForceExpand(false, false);
  build.Panel(column.object(), "row0", {60, 40}, {0, 0, 1, 1});
  auto& change = t->CreateObject("change").AddComponent<ChangeEnCours>();
  t.Step(3);
  change.change = [&] {
    RectTransform::Of(panel.object()).SetAnchoredPosition({-40, 0});
    build.Panel(column.object(), "row1", {60, 40}, {0, 1, 0, 1});
  };
  t.Step();
  const Image shown = FrameCapture::Read(0, 0, window_->width(), window_->height());
  ExpectColor(At(shown, 120, 120), {1, 0, 0}, "the panel at its new place");
  ExpectColor(At(shown, 40, 120), {0.5f, 0.5f, 0.5f}, "nothing left at its old place");
  // The column lays its rows from its top down: the new row under the first.
  ExpectColor(At(shown, 260, 200), {0, 0, 1}, "the first row");
  ExpectColor(At(shown, 260, 160), {0, 1, 0}, "the new row under it");
}

TEST_F(UiRendererTest, AnOpenDropdownListIsDrawnOverTheWidgetsAfterIt) {
  Dropdown& drop = build.MakeDropdown(canvas, "drop", {"Un", "Deux", "Trois"}, {200, 30});
  RectTransform::Of(drop.object()).SetAnchoredPosition({0, 60});
  UiImage& later = build.Panel(canvas, "later", {320, 40}, {1, 0, 1, 1});  // a sibling drawn after the dropdown
  RectTransform::Of(later.object()).SetAnchoredPosition({0, 10});
  t.Step();
  const Image closed = renderer_->RenderAndCapture(true);
  ExpectColor(At(closed, 160, 130), {1, 0, 1}, "the later sibling");
  drop.Show();
  t.Step();
  const Image open = renderer_->RenderAndCapture(true);
  const Color c = At(open, 160, 130);
  EXPECT_GT(c.g, 0.8f) << "the list covers it";
}

}  // namespace
}  // namespace engine
