/*
 * Builds the shared widgets as plain scene objects, then sizes and places them in a separate step
 * once the screen's dimensions are known. Every UI piece starts from Widget, and Image, Texte and
 * Bouton add components to it. The builders hand back references in fixed slots, and the placing
 * methods find some pieces by child index, so the order in which children are created is part of
 * the contract. Nothing is stored here: the caller keeps what it is given and passes it back to be
 * placed.
 */
#include "play/pieces_ecran.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "engine/core/scene_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "play/art_jeu.h"
#include "play/widgets.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

// The score sits in the panel's upper part, the icons along its bottom, the
// title under the panel.
constexpr float kAncreScore = 0.75f;
// Anchors are fractions of the panel's height, so score and icons keep their places when the panel
// is resized.
constexpr float kAncreIcones = 0.06f;

}  // namespace

// Both anchors are the same point, so the widget does not stretch with its parent. The 100 x 100
// size is only a start, and the placing methods set the real one for the pieces they handle.
SceneObject& PiecesEcran::Widget(SceneObject& parent, const std::string& name, Vec2 ancre, Vec2 pivot) {
  engine::RectTransform& r = engine::UiBuilder::Rect(parent, name, {100, 100});
  r.SetAnchors(ancre, ancre);
  r.SetPivot(pivot);
  return r.object();
}

// Raycasts are off so that decoration does not take presses meant for a button. A null sprite is
// allowed, as Plan's tap target uses one, and only border.x decides on slicing.
engine::UiImage& PiecesEcran::Image(SceneObject& o, Dessin sprite, Color couleur) {
  auto& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(std::move(sprite));
  image.SetColor(couleur);
  image.SetRaycastTarget(false);
  if (image.sprite() && image.sprite()->border.x > 0) image.SetType(engine::UiImage::Type::Sliced);
  return image;
}

engine::Text& PiecesEcran::Texte(SceneObject& o, Color couleur) {
  auto& t = o.AddComponent<engine::Text>();
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  t.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
  t.SetColor(couleur);
  t.SetRaycastTarget(false);
  return t;
}

// Call it after Image or Texte on the same graphic: both turn raycasts off, and this turns them on
// again for the target.
engine::Button& PiecesEcran::Bouton(SceneObject& o, engine::Graphic& cible) {
  cible.SetRaycastTarget(true);
  auto& b = o.AddComponent<engine::Button>();
  b.SetTargetGraphic(&cible);
  return b;
}

// The white panel pivots on its top right corner and the black one on its top left, so
// PlaceCommandes can give each the position of its outer corner. The three icons are created on
// one same anchor, and spreading them sideways is left to the caller.
SceneObject& PiecesEcran::Panneau(SceneObject& canvas, std::array<Objet, 6>& camp, bool blanc, const Dessin& plaque,
                                  const Dessin& boule) {
  SceneObject& panneau = Widget(canvas, blanc ? "ScoreBlanc" : "ScoreNoir", {0.5f, 0.5f}, {blanc ? 1.0f : 0.0f, 1});
  Image(panneau, plaque);
  camp[0] = &panneau;
  SceneObject& score = Widget(panneau, "Total", {0.5f, kAncreScore});
  Texte(score).SetText("0 / 13");
  SceneObject& titre = Widget(panneau, "Nom", {0.5f, 0}, {0.5f, 1});
  Texte(titre, kNom);
  camp[1] = &titre;
  for (int i = 0; i < 3; ++i) {
    SceneObject& icone = Widget(panneau, "Boule" + std::to_string(i + 1), {0.5f, kAncreIcones});
    Image(icone, boule, blanc ? Color{1, 1, 1, 1} : kIconeNoire);
    camp[2 + i] = &icone;
  }
  camp[5] = &score;
  return panneau;
}

// The support must stay child 0 of the frame and the label child 0 of the button, since
// PlaceLesPoints and PlaceCommandes fetch them by that index.
std::array<PiecesEcran::Objet, 2> PiecesEcran::TirePointe(SceneObject& canvas, std::array<Objet, 12>& points,
                                                          const Dessin& image) {
  SceneObject& cadre = Widget(canvas, "AttentePoints");
  SceneObject& support = Widget(cadre, "Points");
  const Dessin point = ArtJeu::Point();
  for (Objet& p : points) {
    SceneObject& o = Widget(support, "Point");
    Image(o, point);
    p = &o;
  }
  SceneObject& bouton = Widget(canvas, "TirePointe");
  Bouton(bouton, Image(bouton, image));
  Texte(Widget(bouton, "Texte"));
  return {&cadre, &bouton};
}

// Entry 1 is 233.75 cut to 233 / 255, and entry 11 is 21.25 cut to 21 / 255, so even the last dot
// stays faintly visible.
std::array<Color, 12> PiecesEcran::CouleursPoints() {
  std::array<Color, 12> couleurs{};
  for (std::size_t i = 0; i < couleurs.size(); ++i)
    couleurs[i] = {1, 1, 1, std::trunc(255 - 21.25f * static_cast<float>(i)) / 255.0f};
  return couleurs;
}

// Offsets count from the canvas centre, where Widget anchors by default. On 1920 x 1080 the pause
// button is 64.8 square at (916.8, -280.8), and the panels' outer top corners lie at x = 949.2 and
// -949.2, y = 529.2. The panels are placed but not activated.
void PiecesEcran::PlaceCommandes(const Objet& pause, const std::array<Objet, 2>& tirePointe, const Objet& blanc,
                                 const Objet& noir, Vec2 ecran) {
  const float W = ecran.x, H = ecran.y;
  auto montre = [](const Objet& o) {
    if (o) o->SetActive(true);
  };
  Place(pause, {0.06f * H, 0.06f * H}, {W / 2 - 0.04f * H, -0.26f * H});
  montre(pause);
  for (const Objet& o : tirePointe) {
    Place(o, {0.2f * H, 0.2f * H}, {W / 2 - 0.11f * H, -0.39f * H});
    montre(o);
  }
  // The label is a child of the button, so its offset is relative to the button and not to the
  // canvas.
  Place(Enfant(tirePointe[1], 0), {0.15f * H, 0.045f * H}, {0, -0.072f * H});
  Place(blanc, {0.2f * H, 0.1f * H}, {W / 2 - 0.01f * H, 0.49f * H});
  Place(noir, {0.2f * H, 0.1f * H}, {0.01f * H - W / 2, 0.49f * H});
}

// With `pas` = 30 the first dot stands 30 degrees from the top and the twelfth, at 360, closes the
// ring on the top itself. At h = 1000 the radius is 50 and each dot 15 square.
void PiecesEcran::PlaceLesPoints(const Objet& cadre, const std::array<Objet, 12>& points, float h, float pas) {
  SceneObject* support = cadre ? Enfant(cadre, 0) : nullptr;
  if (!support) return;
  engine::RectTransform::Of(*support).SetAnchoredPosition({0, 0});
  support->transform().SetLocalRotation({});
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i]) continue;
    const engine::Quat tour = engine::Quat::Euler(0, 0, pas * static_cast<float>(i + 1));
    const engine::Vec3 haut = tour * engine::Vec3{0, 0.05f * h, 0};
    // Moving the dot under the frame comes first, and its size, position, rotation and scale are
    // then set in the frame's space. Empty slots are skipped but keep their angle.
    points[i]->transform().SetParent(&cadre->transform(), false);
    engine::RectTransform& r = engine::RectTransform::Of(*points[i]);
    r.SetSizeDelta({0.015f * h, 0.015f * h});
    r.SetAnchoredPosition({haut.x, haut.y});
    points[i]->transform().SetLocalRotation(tour);
    points[i]->transform().SetLocalScale({1, 1, 1});
  }
}

// The rim sprite is copied because its pixelsPerUnit changes with the screen, and other users of
// ArtJeu::Cadre must not see that. At h = 1080 it is 1200 / 10.8, about 111; the floor of 1 avoids
// dividing by zero on a tiny h.
PiecesEcran::CadresPlan PiecesEcran::Plan(SceneObject& canvas, float h, const Dessin& plaque) {
  auto rebord = std::make_shared<engine::Sprite>(*ArtJeu::Cadre());
  rebord->pixelsPerUnit = 100 * 12 / std::max(1.0f, 0.01f * h);
  SceneObject& fond2 = Widget(canvas, "Fond2");
  Image(fond2, plaque);
  SceneObject& fond = Widget(canvas, "Fond");
  // The centre is left unfilled so that the overhead view shows through the rim.
  Image(fond, rebord).SetFillCenter(false);
  SceneObject& bouton = Widget(canvas, "ButtonCamPlan");
  // A button needs a graphic to receive presses, hence an image with zero opacity.
  Bouton(bouton, Image(bouton, nullptr, {0, 0, 0, 0}));
  return {&fond2, &fond, &bouton};
}

// Being a child of the camera's object, the line goes away with it. The caller enables it when
// there is something to show.
engine::LineRenderer& PiecesEcran::LignePlan(engine::Engine& e, SceneObject& camera, int couche) {
  SceneObject& ligne = e.CreateObject("fleche", &camera);
  ligne.SetLayer(couche);
  engine::LineRenderer& lr = ligne.AddComponent<engine::LineRenderer>();
  lr.SetWidthMultiplier(0.012f);
  lr.SetColors({1, 0.85f, 0.1f, 1}, {1, 0.5f, 0.1f, 1});
  lr.SetEnabled(false);
  return lr;
}

// Unlit and without shadows, the ring keeps the same look whatever the scene's lighting.
SceneObject& PiecesEcran::MarquePlan(engine::Engine& e, int couche, float taille) {
  auto look = std::make_shared<engine::Material>();
  look->mainTexture = ArtJeu::Anneau();
  look->lit = false;
  look->renderMode = engine::RenderMode::Transparent;
  look->receiveShadows = false;
  SceneObject& cible = e.CreateObject("CiblePlan");
  cible.SetLayer(couche);
  cible.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Plane(taille, taille), std::move(look)).castShadows =
      false;
  return cible;
}

}  // namespace game
