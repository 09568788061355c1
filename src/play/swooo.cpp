#include "play/swooo.h"

#include "engine/render/camera.h"
#include "engine/render/curve.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace game {

void Swooo::Awake() {
  lr = GetComponent<engine::LineRenderer>();
  if (RemetTrace()) trace = false;
  if (lr) {
    // World units: the points lie 0.295 in front of the camera, so a few
    // millimetres read as a thin stroke that swells before its end.
    lr->SetWidthCurve(engine::Curve{{0, 0.002f}, {0.9f, 0.005f}, {1, 0.002f}});
    lr->SetWidthMultiplier(1);
    if (mat) {
      mat->mainTexture = trail;
      lr->material = mat;
    }
  }
  Clean();
}

void Swooo::Clean() {
  positions.clear();
  if (lr) lr->SetPositionCount(0);
}

void Swooo::Trace(engine::Vec3 point) {
  positions.push_back(point);
  if (lr) lr->SetPositions(positions);
}

void Swooo::TraceEcran(const engine::Camera& cam, engine::Vec2 ecran) {
  Trace(cam.ScreenToWorldPoint({ecran.x, ecran.y, kProfondeur}));
}

float Swooo::Longueur() const {
  return positions.size() > 1 ? engine::Vec3::Distance(positions.front(), positions.back()) : 0;
}

}  // namespace game
