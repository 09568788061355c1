/*
 * Builds cameras in code: one helper puts a camera on a new object with its drawing depth, and the
 * main view starts from it, then gets its lens and place.
 */
#include "play/cameras_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace game {

namespace {
constexpr engine::Vec3 kPlace{0, 1.55f, -3.4f};
constexpr engine::Vec3 kVise{0, 0.1f, 4.5f};
constexpr float kChamp = 45;
}  // namespace

engine::Camera& CamerasScene::Cree(engine::Engine& e, const char* name, float depth) {
  engine::SceneObject& o = e.CreateObject(name);
  engine::Camera& c = o.AddComponent<engine::Camera>();
  c.depth = depth;
  return c;
}

engine::Camera& CamerasScene::Principale(engine::Engine& e) {
  engine::Camera& camera = Cree(e, "Main Camera", 0);
  camera.fieldOfView = kChamp;
  camera.nearClipPlane = 0.05f;
  camera.transform().SetPosition(kPlace);
  // Must follow SetPosition, as the direction is worked out from where the camera stands.
  camera.transform().LookAt(kVise);
  return camera;
}

}  // namespace game
