// The surface program in the variants the materials need. What a material
// does not use (a normal map, a cut-out, shadows, a reflection) is left out
// of its program rather than skipped by a branch at run time: a software
// rasteriser runs both sides of a branch on every pixel, so the unused code
// would still cost. Variants are compiled when first asked for.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/shader.h"

namespace engine {

class SurfaceShaders {
 public:
  enum Feature : unsigned {
    kLit = 1u << 0,
    kCutout = 1u << 1,
    kNormalMap = 1u << 2,
    kOcclusion = 1u << 3,
    kShadows = 1u << 4,
    kSoftShadows = 1u << 5,
    kEnvironment = 1u << 6,
    kEnvironmentEncoded = 1u << 7,  // the reflected cube holds display colours
    kVertexColours = 1u << 8,       // the mesh's colours are not all white
  };
  static constexpr unsigned kAll = (1u << 9) - 1;

  // Compiles the variant with every feature, so that Ok() tells at once
  // whether the source builds. Needs a current GL ES 3.0 context.
  SurfaceShaders();
  bool Ok() const { return ok_; }
  Shader& For(unsigned features);

 private:
  std::unordered_map<unsigned, std::unique_ptr<Shader>> variants_;
  bool ok_ = false;
};

}  // namespace engine
