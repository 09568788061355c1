#include "match/commandes_solo.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "match/camera_cible.h"
#include "match/input_manager.h"
#include "play/gyro.h"
#include "play/pointeur.h"
#include "play/swooo.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

struct Valeurs {
  // The target camera stands a little ahead of the thrower, above the line,
  // and starts looking at the middle of the court: in gyroscope control its
  // view is the aiming ray until the device turns it.
  static constexpr Vec3 kCameraCible{0, 1.3f, -1.5f};
  static constexpr Vec3 kCameraCibleVise{0, 0, 5};
  static constexpr int kCouchePlan = 8;  // the overhead view's own line
  static constexpr engine::Color kCadre{0.95f, 0.95f, 0.9f, 1};
  static constexpr int kBordSprite = 4;  // texture pixels of the frame's border
  // Tilting aims from just short of the throwing line to the far boards
  // and across the court's width.
  static constexpr float kTangageMin = 3, kTangageMax = 35;
  static constexpr float kLacetMin = -25, kLacetMax = 25;
};

// A white square whose border alone is drawn, sized so the border shows
// 0.01 of the screen height.
std::shared_ptr<engine::Sprite> Cadre(float hauteurEcran) {
  const int n = 4 * Valeurs::kBordSprite;
  engine::Image img(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) img.SetPixel(x, y, {1, 1, 1, 1});
  auto s = std::make_shared<engine::Sprite>();
  s->texture = std::make_shared<engine::Texture>(std::move(img));
  s->textureSize = {static_cast<float>(n), static_cast<float>(n)};
  s->rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
  const float b = Valeurs::kBordSprite;
  s->border = {b, b, b, b};
  s->pixelsPerUnit = 100 * b / (0.01f * hauteurEcran);
  return s;
}

SceneObject& Fond(engine::Engine& e) {
  SceneObject& canvas = e.CreateObject("CanvasCible");
  canvas.AddComponent<engine::Canvas>();
  SceneObject& fond = e.CreateObject("Fond", &canvas);
  engine::RectTransform& rt = engine::RectTransform::Of(fond);
  rt.SetAnchors({0, 0}, {0, 0});
  engine::UiImage& image = fond.AddComponent<engine::UiImage>();
  image.SetSprite(Cadre(e.screen().size().y));
  image.SetType(engine::UiImage::Type::Sliced);
  image.SetFillCenter(false);
  image.SetRaycastTarget(false);
  image.SetColor(Valeurs::kCadre);
  fond.SetActive(false);
  return fond;
}

// A soft stroke: opaque in the middle, fading at both ends.
std::shared_ptr<engine::Texture> Trait() {
  const int w = 64, h = 4;
  engine::Image img(w, h);
  for (int x = 0; x < w; ++x) {
    const float t = static_cast<float>(x) / (w - 1);
    const float a = t < 0.15f ? t / 0.15f : (t > 0.85f ? (1 - t) / 0.15f : 1);
    for (int y = 0; y < h; ++y) img.SetPixel(x, y, {1, 1, 1, a});
  }
  auto tex = std::make_shared<engine::Texture>(std::move(img));
  tex->wrap = engine::TextureWrap::Clamp;
  return tex;
}

}  // namespace

void CommandesSolo::Ajoute(engine::Engine& e, SceneObject& main, SceneObject& viseur) {
  using V = Valeurs;
  SceneObject& cible = e.CreateObject("CameraCible");
  cible.transform().SetPosition(V::kCameraCible);
  cible.transform().LookAt(V::kCameraCibleVise);
  engine::Camera& camera = cible.AddComponent<engine::Camera>();
  camera.depth = 1;
  camera.fieldOfView = CameraCible::kChampDepart;
  camera.nearClipPlane = 0.05f;
  camera.cullingMask &= ~(1u << V::kCouchePlan);
  camera.SetEnabled(false);
  CameraCible& cameraCible = cible.AddComponent<CameraCible>();
  cameraCible.Main = &main;
  cameraCible.Viseur = &viseur;
  cameraCible.Fond = &Fond(e);
  Gyro& gyro = cible.AddComponent<Gyro>();
  gyro.MessageGO = &main;
  gyro.EulerMinX = V::kTangageMin;
  gyro.EulerMaxX = V::kTangageMax;
  gyro.EulerMinY = V::kLacetMin;
  gyro.EulerMaxY = V::kLacetMax;

  SceneObject& swoosh = e.CreateObject("Swoosh");
  engine::LineRenderer& lr = swoosh.AddComponent<engine::LineRenderer>();
  Swooo& swooo = swoosh.AddComponent<Swooo>();
  swooo.mat = std::make_shared<engine::Material>(*lr.material);
  swooo.trail = Trait();

  InputManager& input = main.AddComponent<InputManager>();
  input.Swoosh = &swoosh;
  input.hauteurVise = kHauteurVise;
}

}  // namespace game
