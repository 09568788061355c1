#include "profile/profile_scenes.h"

#include "engine/core/engine.h"
#include "profile/fader.h"
#include "profile/lancement.h"
#include "profile/menu_placeholder.h"

namespace game {

namespace {

engine::SceneObject& BuildFade(engine::Engine& engine) {
  engine::SceneObject& root = engine.CreateObject("Fade");
  engine::SceneObject& cover = engine.CreateObject("Fond", &root);
  Fader& fader = root.AddComponent<Fader>();
  fader.Fond = cover;
  return root;
}

engine::SceneObject& BuildBareSons(engine::Engine& engine) {
  engine::SceneObject& root = engine.CreateObject("Sons");
  engine.DontDestroyOnLoad(root);
  return root;
}

void BuildLancement(engine::Engine& engine) { engine.CreateObject("Lancement").AddComponent<Lancement>(); }

void BuildMenuPlaceholder(engine::Engine& engine) { engine.CreateObject("Menu").AddComponent<MenuPlaceholder>(); }

}  // namespace

void ProfileScenes::Register(engine::Engine& engine) {
  engine.templates().Register("Fade", BuildFade);
  if (!engine.templates().Has("Sons")) engine.templates().Register("Sons", BuildBareSons);
  engine.scenes().Register(0, "lancement", BuildLancement);
  if (!engine.scenes().Find(Lancement::kMenuScene)) engine.scenes().Register(Lancement::kMenuScene, "menu", BuildMenuPlaceholder);
}

}  // namespace game
