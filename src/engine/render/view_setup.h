// How one camera draws: its geometry, what it clears to and which layers it sees.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/camera_view.h"
#include "engine/render/cube_map.h"

namespace engine {

enum class ClearMode { Sky, Color, DepthOnly, Nothing };

struct ViewSetup {
  CameraView view;
  ClearMode clear = ClearMode::Sky;
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  CubeMap* sky = nullptr;  // background for ClearMode::Sky (a colour clear without one)
  // Cube-map faces bring their own view-projection, laid out without the
  // mirror that camera views have, so their front faces wind the other way.
  std::optional<Mat4> faceViewProjection;
};

}  // namespace engine
