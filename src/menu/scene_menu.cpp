/*
 * Registers the menu scene with what it needs, and builds it: a canvas handed to the controller,
 * then the title scene, whose objects go to the intro component on the same "Main" object. Toile
 * makes a separate canvas with a backdrop and takes no part in Build.
 */
#include "menu/scene_menu.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menu/art_menu.h"
#include "menu/intro.h"
#include "menu/menu_principal.h"
#include "menu/modeles_menu.h"
#include "menu/scene_titre.h"

namespace game {

void SceneMenu::Register(engine::Engine& engine) {
  ModelesMenu::Register(engine);
  SceneTitre::Register(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

engine::SceneObject& SceneMenu::Toile(engine::Engine& engine) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::SceneObject& fond = engine.CreateObject("Fond", &canvas);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(fond));
  engine::UiImage& image = fond.AddComponent<engine::UiImage>();
  image.SetSprite(ArtMenu::Fond());
  // The backdrop fills the canvas, so it is kept from taking presses.
  image.SetRaycastTarget(false);
  return canvas;
}

void SceneMenu::Build(engine::Engine& engine) {
  // The pages stand over the title scene.
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::SceneObject& main = engine.CreateObject(MenuPrincipal::kObjet);
  MenuPrincipal& menu = main.AddComponent<MenuPrincipal>();
  menu.can = &canvas;
  // The title's builder fills the intro's references, so the component must exist before the call.
  SceneTitre::Build(engine, main.AddComponent<Intro>());
}

}  // namespace game
