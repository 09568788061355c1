/*
 * Sizes, turns and places a background plane, and hangs it under a pivot object to rotate it.
 * Photo or Classique comes first, then Decale, then Pivot, which takes over the position it finds.
 * RetirePivot belongs before a new layout, since local values would otherwise be relative to the
 * old pivot.
 */
#include "field/pose_fond.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/cube_map.h"
#include "engine/render/renderer.h"
#include "field/decors_integres.h"

namespace game {

using engine::Vec3;

namespace {

constexpr Vec3 kRotation{90, -90, 90};
constexpr std::array<Vec3, 5> kClassiques{
    {{0, 2.76f, 27.83f}, {0, 3.4f, 27.83f}, {0, 3.38f, 27.83f}, {0, 3.4f, 27.83f}, {-0.67f, 1.38f, 27.83f}}};
constexpr const char* kPivot = "PivotFond";

}  // namespace

std::optional<Vec3> PoseFond::PositionClassique(int texFond) {
  if (texFond < 0 || texFond >= static_cast<int>(kClassiques.size())) return std::nullopt;
  return kClassiques[static_cast<std::size_t>(texFond)];
}

void PoseFond::Photo(engine::SceneObject& fond, float tail, float ratio) {
  // The plane's local z carries the picture's height: tail 1 with ratio 0.75 gives 3.46, 3.46 and
  // 2.595.
  fond.transform().SetLocalScale({tail * kEchelle, tail * kEchelle, tail * ratio * kEchelle});
  fond.transform().SetLocalEulerAngles(kRotation);
}

void PoseFond::Classique(engine::SceneObject& fond, int texFond, float tail) {
  // An unknown number leaves the position alone, but the turn and scale below still apply.
  if (const std::optional<Vec3> p = PositionClassique(texFond)) fond.transform().SetPosition(*p);
  fond.transform().SetLocalEulerAngles(kRotation);
  fond.transform().SetLocalScale(Vec3::One() * (tail * kEchelle));
}

void PoseFond::Decale(engine::SceneObject& fond, float hor, float ver) {
  const Vec3 p = fond.transform().localPosition();
  fond.transform().SetLocalPosition({hor * 10, ver * 10, p.z});
}

float PoseFond::Angle(float rot, int quart, bool photo) {
  // With rot 1 and quart 1, a classic background gets 45 - 90 + 90 = 45 degrees and a photo 135.
  return rot * 45 - (photo ? 0 : 90) + static_cast<float>(quart) * 90;
}

engine::Vec3 PoseFond::AnglesApercu(float rot, int quart, bool photo) {
  return {rot * 45 + static_cast<float>(quart) * 90 + (photo ? 90 : 0), kRotation.y, kRotation.z};
}

engine::SceneObject& PoseFond::Pivot(engine::Engine& engine, engine::SceneObject& fond, float rot, int quart,
                                     bool photo) {
  engine::Transform& picture = fond.transform();
  engine::SceneObject& pivot = engine.CreateObject(kPivot, picture.parent() ? &picture.parent()->object() : nullptr);
  pivot.transform().SetPosition(picture.position());
  // Keeps the world pose, so the pivot must be turned after this: a turn made earlier would not
  // move the picture.
  picture.SetParent(&pivot.transform(), true);
  pivot.transform().SetLocalEulerAngles({0, 0, Angle(rot, quart, photo)});
  return pivot;
}

void PoseFond::Ciel(engine::Engine& engine, int classique) {
  engine::Renderer* renderer = engine.GetSystem<engine::Renderer>();
  if (!renderer) return;
  const int decor = classique >= 0 && classique < DecorsIntegres::kNombre ? classique : 0;
  renderer->environment().sky = engine.resources().Load<engine::CubeMap>(engine, DecorsIntegres::Table()[decor].ciel);
}

void PoseFond::RetirePivot(engine::Engine& engine, engine::SceneObject& fond) {
  engine::Transform* parent = fond.transform().parent();
  // The pivot is known by its name alone, so a picture without one is left untouched.
  if (!parent || parent->object().name() != kPivot) return;
  fond.transform().SetParent(parent->parent(), true);
  engine.DestroyImmediate(parent->object());
}

}  // namespace game
