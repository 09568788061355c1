#include "match/modeles_panneau.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "match/camera_cible.h"
#include "match/piece.h"
#include "play/alerte_pop.h"
#include "play/dessins_panneau.h"

namespace game {

using engine::SceneObject;

namespace {

// The coin before the drop's scale of 0.2: 14 cm across once dropped, big
// enough to read from the throwing camera. Its mass makes the flip's impulse
// of 0.5 a 2 m/s toss, up and forward, that lands a metre or so ahead.
struct Piece2 {
  static constexpr float kRayon = 0.35f;
  static constexpr float kEpaisseur = 0.06f;
  static constexpr float kRayonCoeur = 0.23f;
  static constexpr float kMasse = 0.25f;
  static constexpr engine::PhysicsMaterial kSurface{0.8f, 0.8f, 0.05f};
};

std::shared_ptr<engine::Material> Metal(engine::Color couleur, float metallic) {
  auto m = std::make_shared<engine::Material>();
  m->color = couleur;
  m->metallic = metallic;
  m->smoothness = 0.6f;
  return m;
}

SceneObject& BuildPiece(engine::Engine& e) {
  using P = Piece2;
  SceneObject& o = e.CreateObject(ModelesPanneau::kPiece);
  o.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Cylinder(P::kRayon, P::kEpaisseur, 48),
                                       Metal({0.93f, 0.76f, 0.35f, 1}, 0.9f));
  engine::Rigidbody& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(P::kMasse);
  rb.SetUseGravity(false);  // held at the drop point until flipped
  engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize({2 * P::kRayon * 0.9f, P::kEpaisseur, 2 * P::kRayon * 0.9f});
  box.SetMaterial(P::kSurface);
  // The silver heart stands proud of both faces; the first one marks "Pile".
  for (float cote : {1.0f, -1.0f}) {
    SceneObject& coeur = e.CreateObject(cote > 0 ? "pile" : "face", &o);
    coeur.transform().SetLocalPosition({0, cote * P::kEpaisseur / 2, 0});
    coeur.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Cylinder(P::kRayonCoeur, 0.012f, 40),
                                             Metal(cote > 0 ? engine::Color{0.86f, 0.87f, 0.9f, 1}
                                                            : engine::Color{0.74f, 0.75f, 0.78f, 1},
                                                   0.35f));  // nickel reads grey, not sky blue
  }
  o.AddComponent<Piece>();
  return o;
}

engine::UiImage& Image(engine::Engine& e, const char* name, SceneObject& parent,
                       std::shared_ptr<const engine::Sprite> sprite, engine::Color couleur, bool sliced) {
  SceneObject& o = e.CreateObject(name, &parent);
  engine::RectTransform::Of(o);
  engine::UiImage& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(std::move(sprite));
  image.SetColor(couleur);
  image.SetRaycastTarget(false);
  if (sliced) image.SetType(engine::UiImage::Type::Sliced);
  return image;
}

// The gesture pictures, drawn at the first spawn and shared by every copy.
struct Gestes {
  AlertePop::Images tactile, gyro;
};

SceneObject& BuildAlerte(engine::Engine& e, Gestes& gestes) {
  SceneObject& o = e.CreateObject(ModelesPanneau::kAlerte);
  engine::RectTransform::Of(o);
  const auto cadre = DessinsPanneau::Cadre();
  Image(e, "Cadre", o, cadre, {1, 0.85f, 0.3f, 0.85f}, true);
  Image(e, "Fond", o, engine::UiSprites::Panel(), {0.1f, 0.08f, 0.06f, 0.72f}, true);
  Image(e, "Main", o, nullptr, {1, 1, 1, 1}, false);
  Image(e, "CadreFond", o, cadre, {1, 0.85f, 0.3f, 1}, true);
  AlertePop& pop = o.AddComponent<AlertePop>();
  if (gestes.tactile.empty()) {
    gestes.tactile = DessinsPanneau::Geste(true, AlertePop::kDerniereImage + 1);
    gestes.gyro = DessinsPanneau::Geste(false, AlertePop::kDerniereImage + 1);
  }
  pop.imgTactile = gestes.tactile;
  pop.imgGyro = gestes.gyro;
  pop.zoomOK = &CameraCible::ZoomOK;
  return o;
}

}  // namespace

void ModelesPanneau::Register(engine::Engine& engine) {
  engine.templates().Register(kPiece, BuildPiece);
  engine.templates().Register(kAlerte, [gestes = std::make_shared<Gestes>()](engine::Engine& e) -> SceneObject& {
    return BuildAlerte(e, *gestes);
  });
}

}  // namespace game
