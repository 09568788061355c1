// How a custom decor's background plane is laid out, the same on every court
// and in the editor's preview: the photo or a classic background, sized,
// offset, then turned about a pivot that keeps its world pose.
#pragma once

#include <optional>

#include "engine/core/vec.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class PoseFond {
 public:
  PoseFond() = delete;

  static constexpr float kEchelle = 3.46f;
  // The plane's local depth under its parent, the same on every court and
  // in the editor's preview.
  static constexpr float kProfondeur = 30;
  // The classic backgrounds' positions (those of the built-in decors); none
  // for another number.
  static std::optional<engine::Vec3> PositionClassique(int texFond);
  // The photo: its height / width `ratio` stretches its height.
  static void Photo(engine::SceneObject& fond, float tail, float ratio);
  // A classic background, square.
  static void Classique(engine::SceneObject& fond, int texFond, float tail);
  // The offsets: local x = hor x 10, y = ver x 10, keeping the local z.
  static void Decale(engine::SceneObject& fond, float hor, float ver);
  // The pivot's z angle: rot steps of 45 degrees from -90, plus quarter
  // turns. The -90 turns a phone camera's sideways frame upright; our photo
  // file is upright already, so a photo starts from 0.
  static float Angle(float rot, int quart, bool photo);
  // Creates "PivotFond" where the picture is, makes it the picture's parent
  // keeping the picture's world pose, and turns it.
  static engine::SceneObject& Pivot(engine::Engine& engine, engine::SceneObject& fond, float rot, int quart,
                                    bool photo);
  // The local angles the editor's preview gives the plane itself, which put
  // it where Pivot turns the laid-out picture: (45 rot + 90 quart, -90, 90),
  // a photo 90 further.
  static engine::Vec3 AnglesApercu(float rot, int quart, bool photo);
  // The sky behind the picture, which shows through a classic background's
  // open parts: that of the built-in decor of the same number (-1, the
  // photo: decor 0's).
  static void Ciel(engine::Engine& engine, int classique);
  // Gives the picture back to the pivot's parent and removes the pivot an
  // earlier layout made, so that pivots never nest.
  static void RetirePivot(engine::Engine& engine, engine::SceneObject& fond);
};

}  // namespace game
