/*
 * Registers one factory per button of the games-service page. The factories share a single set of
 * sprites through a captured shared pointer, have it drawn on the first run, then go through one
 * helper that builds a button with an optional icon and a label. Registering draws nothing by
 * itself.
 */
#include "menu/modeles_social.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "menu/icones_social.h"
#include "menu/pieces_menu.h"
#include "play/art_commun.h"
#include "play/dessins_panneau.h"

namespace game {

using engine::SceneObject;
using Sprite = std::shared_ptr<const engine::Sprite>;

namespace {

constexpr engine::Color kBlanc{1, 1, 1, 1};

// Drawn at the first spawn and shared by every copy.
struct Dessins {
  Sprite plaque, plaqueConnexion, cadre, coupe, podium;

  void Prepare() {
    // The plate stands for the whole set: a sprite added to it must be assigned below this test.
    if (plaque) return;
    plaque = ArtCommun::Plaque({0.55f, 0.3f, 0.65f, 1});
    plaqueConnexion = ArtCommun::Plaque({0.25f, 0.55f, 0.3f, 1});
    cadre = DessinsPanneau::Cadre();
    coupe = IconesSocial::Coupe();
    podium = IconesSocial::Podium();
  }
};

SceneObject& Bouton(engine::Engine& e, const char* nom, const Sprite& fond, const Sprite& icone) {
  SceneObject& o = PiecesMenu::Bouton(e, nom, fond, kBlanc);
  // The icon is made before the label, which fixes the child order: with the cup the label is
  // child 1, with a null icon it is child 0.
  if (icone) PiecesMenu::Image(o, "Icone", icone, kBlanc);
  PiecesMenu::Texte(o, "Text", kBlanc).SetAlignment(engine::TextAnchor::MiddleCenter);
  return o;
}

}  // namespace

void ModelesSocial::Register(engine::Engine& engine) {
  auto d = std::make_shared<Dessins>();
  auto& t = engine.templates();
  t.Register(kBoutonReussites, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, kBoutonReussites, d->plaque, d->coupe);
  });
  t.Register(kBoutonClassements, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, kBoutonClassements, d->plaque, d->podium);
  });
  t.Register(kButtonSeConnecter, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, kButtonSeConnecter, d->plaqueConnexion, nullptr);
  });
  t.Register(kBoutonCadre, [d](engine::Engine& e) -> SceneObject& {
    d->Prepare();
    return Bouton(e, kBoutonCadre, d->cadre, nullptr);
  });
}

}  // namespace game
