#include "app/scene_table.h"

#include "engine/core/engine.h"
#include "editor/scene_photo.h"
#include "lobby/scene_lobby.h"
#include "match/scene_solo.h"
#include "menu/avis_a_venir.h"
#include "menu/scene_menu.h"
#include "multiplayer/scene_multi.h"
#include "profile/ecoute_sons.h"
#include "profile/profile_scenes.h"
#include "profile/sons_template.h"
#include "training/scene_entrainement.h"
#include "tutorial/scene_tuto.h"

namespace app {

namespace {
struct SceneName {
  int number;
  const char* name;
};
constexpr SceneName kScenes[] = {
    {0, "lancement"}, {2, "menu"}, {3, "jeuSolo"},       {4, "SampleScene"},
    {5, "tuto"},      {6, "MLobby"}, {7, "onMj"},        {9, "entrainement"},
};
}  // namespace

void RegisterScenes(engine::Engine& engine) {
  // The real "Sons" first: the profile's stand-in is only for its absence.
  game::SonsTemplate::Register(engine);
  // The real menu before the profile's, which stands in only where it is absent.
  game::SceneMenu::Register(engine);
  game::ProfileScenes::Register(engine);
  game::SceneSolo::Register(engine);
  game::SceneEntrainement::Register(engine);
  game::ScenePhoto::Register(engine);
  game::SceneTuto::Register(engine);
  game::SceneLobby::Register(engine);
  game::SceneMulti::Register(engine);
  game::EcouteSons::RegisterScene(engine);
  for (const SceneName& s : kScenes) {
    if (engine.scenes().Find(s.number)) continue;
    engine.scenes().Register(s.number, s.name, game::AvisAVenir::Build);
  }
}

}  // namespace app
