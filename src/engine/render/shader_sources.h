// GLSL ES 3.00 sources of the forward renderer's programs.
#pragma once

namespace engine::shader_sources {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::shader_sources
