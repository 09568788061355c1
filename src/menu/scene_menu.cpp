#include "menu/scene_menu.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menu/art_menu.h"
#include "menu/intro.h"
#include "menu/menu_principal.h"
#include "menu/modeles_menu.h"

namespace game {

void SceneMenu::Register(engine::Engine& engine) {
  ModelesMenu::Register(engine);
  engine.scenes().Register(kNumero, kNom, Build);
}

engine::SceneObject& SceneMenu::Toile(engine::Engine& engine) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::SceneObject& fond = engine.CreateObject("Fond", &canvas);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(fond));
  engine::UiImage& image = fond.AddComponent<engine::UiImage>();
  image.SetSprite(ArtMenu::Fond());
  image.SetRaycastTarget(false);
  return canvas;
}

void SceneMenu::Build(engine::Engine& engine) {
  engine::SceneObject& canvas = Toile(engine);
  engine::SceneObject& main = engine.CreateObject(MenuPrincipal::kObjet);
  MenuPrincipal& menu = main.AddComponent<MenuPrincipal>();
  menu.can = &canvas;
  main.AddComponent<Intro>();
}

}  // namespace game
