/*
 * Registers a template factory that builds the hint pop-up each time it is spawned. The factory
 * holds the name, the zoom flag's address and one shared set of gesture pictures, and passes them
 * to the builder, which creates the images and then hands pictures and flag to the AlertePop.
 */
#include "play/modele_alerte.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "play/alerte_pop.h"
#include "play/dessins_panneau.h"

namespace game {

using engine::SceneObject;

namespace {

engine::UiImage& Image(engine::Engine& e, const char* name, SceneObject& parent,
                       std::shared_ptr<const engine::Sprite> sprite, engine::Color couleur, bool sliced) {
  SceneObject& o = e.CreateObject(name, &parent);
  engine::RectTransform::Of(o);
  engine::UiImage& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(std::move(sprite));
  image.SetColor(couleur);
  // The pop-up's images take no pointer hits.
  image.SetRaycastTarget(false);
  if (sliced) image.SetType(engine::UiImage::Type::Sliced);
  return image;
}

// The gesture pictures, drawn at the first spawn and shared by every copy.
struct Gestes {
  AlertePop::Images tactile, gyro;
};

SceneObject& BuildAlerte(engine::Engine& e, const std::string& nom, Gestes& gestes, const bool* zoomOK) {
  SceneObject& o = e.CreateObject(nom);
  engine::RectTransform::Of(o);
  const auto cadre = DessinsPanneau::Cadre();
  Image(e, "Cadre", o, cadre, {1, 0.85f, 0.3f, 0.85f}, true);
  Image(e, "Fond", o, engine::UiSprites::Panel(), {0.1f, 0.08f, 0.06f, 0.72f}, true);
  Image(e, "Main", o, nullptr, {1, 1, 1, 1}, false);
  Image(e, "CadreFond", o, cadre, {1, 0.85f, 0.3f, 1}, true);
  AlertePop& pop = o.AddComponent<AlertePop>();
  // Both sets are filled together, so testing one is enough. kDerniereImage is the last index,
  // hence the + 1 for the count.
  if (gestes.tactile.empty()) {
    gestes.tactile = DessinsPanneau::Geste(true, AlertePop::kDerniereImage + 1);
    gestes.gyro = DessinsPanneau::Geste(false, AlertePop::kDerniereImage + 1);
  }
  pop.imgTactile = gestes.tactile;
  pop.imgGyro = gestes.gyro;
  pop.zoomOK = zoomOK;
  return o;
}

}  // namespace

void ModeleAlerte::Register(engine::Engine& engine, const bool* zoomOK, const char* nom) {
  // The name is copied into the factory, but the flag is kept by address: it must outlive the
  // template and its pop-ups. Each registration has its own Gestes.
  engine.templates().Register(nom, [nom = std::string(nom), gestes = std::make_shared<Gestes>(), zoomOK](
                                       engine::Engine& e) -> SceneObject& { return BuildAlerte(e, nom, *gestes, zoomOK); });
}

}  // namespace game
