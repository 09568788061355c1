// What shiny surfaces reflect while the probe is active: a given cube map
// (from a procedural sky, say), or the scene itself drawn once from the
// probe's position (captureScene), so that balls reflect the court.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/cube_map.h"

namespace engine {

class ReflectionProbe : public Component {
 public:
  std::shared_ptr<CubeMap> cubemap;
  float intensity = 1;
  Vec3 size{10, 10, 10};  // the box it stands for, centred on the probe

  bool captureScene = false;
  int resolution = 128;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // leave out what moves, such as the balls
  // Draws the scene again on the next frame (it is drawn once by itself).
  void RequestCapture() { captureRequested_ = true; }
  bool captureRequested() const { return captureRequested_ || !cubemap; }
  void CaptureDone() { captureRequested_ = false; }

 private:
  bool captureRequested_ = false;
};

}  // namespace engine
