// Surface description for the forward renderer's lit and unlit shaders.
// Colours are display (sRGB) colours; lighting runs in linear space.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/vec.h"
#include "engine/render/texture.h"

namespace engine {

enum class RenderMode { Opaque, Cutout, Transparent };
enum class CullMode { Back, Front, Off };

class Material {
 public:
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> mainTexture;
  Vec2 mainTextureScale{1, 1};   // tiling
  Vec2 mainTextureOffset{0, 0};
  std::shared_ptr<Texture> normalMap;  // a data texture (not colour)
  float normalScale = 1;
  std::shared_ptr<Texture> occlusionMap;  // red channel
  float occlusionStrength = 1;
  float metallic = 0;
  float smoothness = 0.3f;
  Color emission{0, 0, 0, 1};
  RenderMode renderMode = RenderMode::Opaque;
  float alphaCutoff = 0.5f;
  CullMode cull = CullMode::Back;
  bool lit = true;  // false: colour times texture, no lighting (lines, text, markers)
  bool receiveShadows = true;
  // Draw order among transparent surfaces; higher draws later.
  int renderQueue = 0;

  // Values by shader property name: "_BaseColor" or "Color" the colour, "_Cutoff" the
  // alpha cut-off. Another name is ignored with a warning.
  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
};

}  // namespace engine
