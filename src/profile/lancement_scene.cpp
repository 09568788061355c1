/*
 * Assembles the start-up screen on one canvas: background, spinner and an empty status label, then
 * the controller that receives the label. The spinner's picture is drawn pixel by pixel in code,
 * and a separate component is given the angle and time of its steps. None of the three widgets
 * takes pointer hits.
 */
#include "profile/lancement_scene.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "profile/lancement.h"
#include "profile/tourne_patienter.h"

namespace game {

namespace {

constexpr engine::Color kBackground{0.13f, 0.16f, 0.20f, 1};
constexpr engine::Color kStatusColor{1, 1, 1, 1};
constexpr engine::Color kSpinnerColor{0.95f, 0.85f, 0.55f, 1};
constexpr float kSpinnerSize = 72;    // pixels
constexpr float kSpinnerBelow = 0.2f; // of the screen height, under the centre
constexpr int kSpinnerDots = 8;
// -360 / 8 = -45 degrees, the spacing of the dots, so each step puts a dot where its neighbour
// was. The division is in integers: a dot count that does not divide 360 would lose the remainder.
constexpr int kSpinnerStep = -360 / kSpinnerDots;  // one dot a step, clockwise
constexpr float kSpinnerSeconds = 0.1f;

// A ring of dots, each dimmer than the one before it counter-clockwise, so
// that the brightest leads as the spinner turns clockwise; white so the
// image tints it.
std::shared_ptr<const engine::Sprite> SpinnerSprite() {
  constexpr int kSize = 64;
  // The dots reach 24 + 6 = 30 pixels from the centre, inside the 32 of the half image, which
  // leaves room for their soft edges.
  constexpr float kRing = 24, kDot = 6;
  engine::Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres measured from the middle of the image, with y turned to point up: pixel (0,
      // 0) becomes (-31.5, 31.5).
      const float px = static_cast<float>(x) + 0.5f - kSize / 2.0f;
      const float py = kSize / 2.0f - (static_cast<float>(y) + 0.5f);
      float alpha = 0;
      for (int k = 0; k < kSpinnerDots; ++k) {
        // Dot 0 sits at the top and the angle grows counter-clockwise.
        const float a = engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(k) / kSpinnerDots;
        // Signed distance to the dot's edge, negative inside it.
        const float d = std::hypot(px - kRing * std::cos(a), py - kRing * std::sin(a)) - kDot;
        // Dot 0 gets 1, dot 4 gets 0.5 and dot 7 gets 0.125, so the last one stays visible.
        const float fade = 1.0f - static_cast<float>(k) / kSpinnerDots;
        // The clamp spreads the edge over one pixel: full at d = -0.5, half at 0, none at 0.5. The
        // maximum keeps the strongest dot.
        alpha = std::max(alpha, engine::Clamp01(0.5f - d) * fade);
      }
      image.SetPixel(x, y, {1, 1, 1, alpha});
    }
  auto texture = std::make_shared<engine::Texture>(std::move(image));
  texture->wrap = engine::TextureWrap::Clamp;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = texture;
  sprite->textureSize = {kSize, kSize};
  sprite->rect = {0, 0, kSize, kSize};
  return sprite;
}

}  // namespace

void LancementScene::Build(engine::Engine& engine) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::UiBuilder ui;
  engine::UiImage& background = ui.Panel(canvas, "Fond", {0, 0}, kBackground);
  engine::UiBuilder::Stretch(background.rectTransform());
  background.SetRaycastTarget(false);

  engine::UiImage& spinner = ui.Panel(canvas, "Patienter", {kSpinnerSize, kSpinnerSize}, kSpinnerColor);
  spinner.SetSprite(SpinnerSprite());
  spinner.SetRaycastTarget(false);
  // Both anchors are the same point, 0.3 of the height from the bottom, so the spinner keeps its
  // pixel size on every screen.
  spinner.rectTransform().SetAnchors({0.5f, 0.5f - kSpinnerBelow}, {0.5f, 0.5f - kSpinnerBelow});
  auto& turn = spinner.object().AddComponent<TournePatienter>();
  turn.angle = kSpinnerStep;
  turn.tps = kSpinnerSeconds;

  engine::Text& status = ui.Label(canvas, "Statut", "", {0, 0});
  status.SetColor(kStatusColor);
  status.SetRaycastTarget(false);

  auto& controller = engine.CreateObject("Lancement").AddComponent<Lancement>();
  controller.Statut = status;
}

}  // namespace game
