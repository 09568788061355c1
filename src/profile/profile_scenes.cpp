/*
 * Holds the builders for the persistent objects and the temporary menu, and registers them with
 * the engine by name or number. "Fade" and "Social" are registered unconditionally, while "Sons"
 * and the menu scene are filled in only where nothing is registered yet. Register therefore has to
 * run after any code that supplies its own version of those two.
 */
#include "profile/profile_scenes.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/lancement.h"
#include "profile/lancement_scene.h"
#include "profile/menu_placeholder.h"
#include "profile/social_handeler.h"

namespace game {

namespace {

// Over every other canvas.
constexpr int kCoverSortingOrder = 30000;

// The cover starts in the colour that ends an uncovering, transparent by default, so it hides
// nothing until a fade runs.
engine::SceneObject& BuildFade(engine::Engine& engine) {
  engine::SceneObject& root = engine::UiBuilder::Canvas(engine, "Fade");
  root.GetComponent<engine::Canvas>()->SetSortingOrder(kCoverSortingOrder);
  Fader& fader = root.AddComponent<Fader>();
  engine::UiImage& cover = engine::UiBuilder().Panel(root, "Fond", {0, 0}, fader.FadeOutTo);
  engine::UiBuilder::Stretch(cover.rectTransform());
  // The cover spans the whole screen above the other canvases; as a raycast target it would take
  // the hits meant for the widgets below, even while transparent.
  cover.SetRaycastTarget(false);
  fader.Fond = cover;
  return root;
}

engine::SceneObject& BuildBareSons(engine::Engine& engine) {
  engine::SceneObject& root = engine.CreateObject("Sons");
  // Done here because this object has no component to do it, unlike "Fade", whose Fader does so in
  // Awake.
  engine.DontDestroyOnLoad(root);
  return root;
}

engine::SceneObject& BuildSocial(engine::Engine& engine) {
  engine::SceneObject& root = engine.CreateObject("Social");
  const DeviceServices* device = engine.GetSystem<DeviceServices>();
  // Without device services the component gets the default identifiers.
  root.AddComponent<SocialHandeler>(device ? device->gamesServiceIds() : SocialSettings::Defaults());
  return root;
}

void BuildMenuPlaceholder(engine::Engine& engine) {
  engine::SceneObject& canvas = engine::UiBuilder::Canvas(engine);
  engine::UiBuilder ui;
  engine::UiBuilder::Stretch(ui.Panel(canvas, "Fond", {0, 0}, {0.13f, 0.16f, 0.20f, 1}).rectTransform());
  engine::Text& text = ui.Label(canvas, "Texte", "Menu principal : pas encore construit", {0, 0});
  engine::UiBuilder::Stretch(text.rectTransform());
  text.SetColor({1, 1, 1, 1});
  engine.CreateObject("Menu").AddComponent<MenuPlaceholder>();
}

}  // namespace

void ProfileScenes::Register(engine::Engine& engine) {
  engine.templates().Register("Fade", BuildFade);
  if (!engine.templates().Has("Sons")) engine.templates().Register("Sons", BuildBareSons);
  engine.templates().Register("Social", BuildSocial);
  engine.scenes().Register(0, "lancement", LancementScene::Build);
  // An already registered menu scene keeps its place.
  if (!engine.scenes().Find(Lancement::kMenuScene))
    engine.scenes().Register(Lancement::kMenuScene, "menu", BuildMenuPlaceholder);
}

}  // namespace game
