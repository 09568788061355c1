/*
 * Builds what a scene needs for aiming: a camera that starts switched off with its tilt reader, a
 * hidden frame on its own canvas, and a line object for the spin trail. The class holds no state;
 * the builders create objects in the engine and hand back references. Cadre needs the object made
 * by Fond as its parent, so Fond comes first. Trainee chains ObjetTrainee and Habille, in that
 * order because Habille looks for the line that ObjetTrainee adds.
 */
#include "play/commandes_scene.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "play/gyro.h"
#include "play/swooo.h"

namespace game {

using engine::SceneObject;

namespace {

// Tilting aims from just short of the throwing line to the far boards and
// across the court's width.
constexpr float kTangageMin = 3, kTangageMax = 35;
constexpr float kLacetMin = -25, kLacetMax = 25;
constexpr engine::Color kCadre{0.95f, 0.95f, 0.9f, 1};
constexpr engine::Color kCadreInterieur{0.2f, 0.22f, 0.25f, 1};
constexpr int kBordSprite = 4;  // texture pixels of the frame's border

// A white square whose border alone is drawn, sized so the border shows
// `bord` of the screen height.
std::shared_ptr<engine::Sprite> Bordure(float hauteurEcran, float bord) {
  const int n = 4 * kBordSprite;
  engine::Image img(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) img.SetPixel(x, y, {1, 1, 1, 1});
  auto s = std::make_shared<engine::Sprite>();
  s->texture = std::make_shared<engine::Texture>(std::move(img));
  s->textureSize = {static_cast<float>(n), static_cast<float>(n)};
  s->rect = {0, 0, static_cast<float>(n), static_cast<float>(n)};
  const float b = kBordSprite;
  s->border = {b, b, b, b};
  // The border's 4 texels must cover bord * hauteurEcran pixels, with 100 pixels per unit as the
  // scale at which one texel fills one pixel. For a height of 1080 and bord 0.01 this gives 400 /
  // 10.8, about 37. The value is fixed when the sprite is made and does not follow a later change
  // of screen size.
  s->pixelsPerUnit = 100 * b / (bord * hauteurEcran);
  return s;
}

// A soft stroke: opaque in the middle, fading at both ends.
std::shared_ptr<engine::Texture> Trait() {
  const int w = 64, h = 4;
  engine::Image img(w, h);
  for (int x = 0; x < w; ++x) {
    const float t = static_cast<float>(x) / (w - 1);
    // The first and last 15 percent ramp between 0 and 1: column 0 has alpha 0, column 6 about
    // 0.63, column 10 already 1, and column 63 is back at 0.
    const float a = t < 0.15f ? t / 0.15f : (t > 0.85f ? (1 - t) / 0.15f : 1);
    for (int y = 0; y < h; ++y) img.SetPixel(x, y, {1, 1, 1, a});
  }
  auto tex = std::make_shared<engine::Texture>(std::move(img));
  tex->wrap = engine::TextureWrap::Clamp;
  return tex;
}

}  // namespace

engine::Camera& CommandesScene::CameraCible(engine::Engine& e, float champ) {
  SceneObject& cible = e.CreateObject("CameraCible");
  cible.transform().SetPosition(kPositionCible);
  // LookAt depends on the position set just before. The view drops 1.3 over 6.5 ahead, a pitch of
  // about 11.3 degrees, inside the 3 to 35 that Limites allows.
  cible.transform().LookAt(kViseCible);
  engine::Camera& camera = cible.AddComponent<engine::Camera>();
  camera.depth = 1;
  camera.fieldOfView = champ;
  camera.nearClipPlane = 0.05f;
  camera.SetEnabled(false);
  Limites(cible.AddComponent<Gyro>());
  return camera;
}

void CommandesScene::Limites(LecteurGyro& lecteur) {
  lecteur.EulerMinX = kTangageMin;
  lecteur.EulerMaxX = kTangageMax;
  lecteur.EulerMinY = kLacetMin;
  lecteur.EulerMaxY = kLacetMax;
}

SceneObject& CommandesScene::Fond(engine::Engine& e) {
  SceneObject& canvas = e.CreateObject("CanvasCible");
  canvas.AddComponent<engine::Canvas>();
  SceneObject& fond = e.CreateObject("Fond", &canvas);
  engine::RectTransform& rt = engine::RectTransform::Of(fond);
  // With both anchors on the bottom-left corner the frame keeps its own size instead of stretching
  // with the canvas, and its position counts from that corner.
  rt.SetAnchors({0, 0}, {0, 0});
  engine::UiImage& image = fond.AddComponent<engine::UiImage>();
  image.SetSprite(Bordure(e.screen().size().y, 0.01f));
  image.SetType(engine::UiImage::Type::Sliced);
  image.SetFillCenter(false);
  image.SetRaycastTarget(false);
  image.SetColor(kCadre);
  fond.SetActive(false);
  return fond;
}

SceneObject& CommandesScene::Cadre(engine::Engine& e, SceneObject& fond) {
  SceneObject& cadre = e.CreateObject("Cadre", &fond);
  engine::RectTransform::Of(cadre).SetAnchors({0, 0}, {0, 0});
  engine::UiImage& image = cadre.AddComponent<engine::UiImage>();
  image.SetSprite(Bordure(e.screen().size().y, 0.005f));
  image.SetType(engine::UiImage::Type::Sliced);
  image.SetFillCenter(false);
  image.SetRaycastTarget(false);
  image.SetColor(kCadreInterieur);
  return cadre;
}

Swooo& CommandesScene::Trainee(engine::Engine& e) {
  Swooo& swooo = ObjetTrainee(e).AddComponent<Swooo>();
  Habille(swooo);
  return swooo;
}

SceneObject& CommandesScene::ObjetTrainee(engine::Engine& e) {
  SceneObject& swoosh = e.CreateObject("Swoosh");
  swoosh.AddComponent<engine::LineRenderer>();
  return swoosh;
}

void CommandesScene::Habille(Swooo& swooo) {
  // The copy gives the trail a material of its own, so changing it leaves the line's material
  // untouched. The line must have a material to copy; with no line on the object, mat keeps its
  // value and only the stroke texture is set.
  if (auto* lr = swooo.GetComponent<engine::LineRenderer>()) swooo.mat = std::make_shared<engine::Material>(*lr->material);
  swooo.trail = Trait();
}

}  // namespace game
