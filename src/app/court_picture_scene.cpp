#include "app/court_picture_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "field/build_scene.h"
#include "field/photo_court.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace app {

namespace {

// The board shows a square picture's middle band on a wide screen: aimed a
// little higher than the lobby's view, the backdrop comes into that band.
constexpr engine::Vec3 kVise{-0.2f, 1.0f, 5};

void Build(engine::Engine& e) {
  game::Progression::Load();
  game::BuildScene& terrain = e.CreateObject("Main").AddComponent<game::BuildScene>();
  game::TerrainScene::Pose(e, terrain);
  terrain.Build();
  game::PhotoCourt::Camera(e, "Main Camera", 0).transform().LookAt(kVise);
}

}  // namespace

void RegisterCourtPictureScene(engine::Engine& e) {
  game::TerrainScene::Register(e);
  game::BuildScene::RegisterTemplates(e);
  e.scenes().Register(kCourtPictureScene, "photo terrain", Build);
}

void SetCourtPictureDecor(engine::Engine& e, int decor) {
  game::DeviceServices* d = game::DeviceServices::Of(e);
  if (!d) return;
  d->store().SetInt("level", 5 * decor + 1);
  d->store().SetInt("decorSolo", decor);
  d->store().SetInt("Grav", 0);
}

}  // namespace app
