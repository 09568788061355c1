/*
 * Builds the surface program once for each feature set asked for, by putting #define lines into
 * one shared fragment source. For() looks the set up in a map and compiles on a miss; the
 * constructor goes the same way with all features.
 */
#include "engine/render/surface_shaders.h"

#include <string>

#include "engine/render/shader_sources.h"

namespace engine {
namespace {

// The fragment source with its features' defines after the version line.
std::string FragmentSource(unsigned features) {
  // Entry i names the feature of bit i, so the order must follow the Feature enum.
  static constexpr const char* kDefines[] = {"LIT",     "CUTOUT",        "NORMAL_MAP",  "OCCLUSION",
                                             "SHADOWS", "SOFT_SHADOWS", "ENVIRONMENT", "ENVIRONMENT_ENCODED",
                                             "VERTEX_COLOURS"};
  std::string source = shader_sources::kSurfaceFragment;
  std::string defines;
  for (unsigned i = 0; i < std::size(kDefines); ++i)
    if (features & (1u << i)) defines += std::string("#define ") + kDefines[i] + "\n";
  // GLSL wants #version before anything else, hence the insertion after the first newline.
  source.insert(source.find('\n') + 1, defines);
  return source;
}

}  // namespace

SurfaceShaders::SurfaceShaders() { ok_ = For(kAll).Ok(); }

Shader& SurfaceShaders::For(unsigned features) {
  // Bits outside kAll are dropped from the key, so they cannot create duplicate variants.
  std::unique_ptr<Shader>& variant = variants_[features & kAll];
  if (!variant)
    variant = std::make_unique<Shader>("surface", shader_sources::kSurfaceVertex, FragmentSource(features).c_str());
  return *variant;
}

}  // namespace engine
