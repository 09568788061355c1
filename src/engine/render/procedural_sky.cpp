#include "engine/render/procedural_sky.h"

#include <stb_perlin.h>

#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

Color ProceduralSky::Sample(Vec3 direction) const {
  Vec3 d = direction.Normalized();
  Vec3 s = sunDirection.Normalized();
  if (d.y < 0) {
    // Below the horizon: speckled ground, hazier toward the horizon, so that
    // what reflects it reads as standing on a surface.
    float px = d.x / -d.y, pz = d.z / -d.y;
    float speckle = stb_perlin_fbm_noise3(px * 10, 0.25f, pz * 10, 2.0f, 0.5f, 3);
    Color g = ground * (1 + speckle * 0.12f);
    float k = std::pow(Clamp01(-d.y * 4), 0.5f);
    Color c = Color::Lerp(Color::Lerp(horizon, ground, 0.6f), g, k);
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1};
  }
  float up = std::pow(Clamp01(d.y), 0.55f);
  Color c = Color::Lerp(horizon, zenith, up);
  // Clouds: noise on a plane above the viewer, fading toward the horizon.
  if (cloudCover > 0 && d.y > 0.02f) {
    float px = d.x / d.y * 0.9f, pz = d.z / d.y * 0.9f;
    float n = stb_perlin_fbm_noise3(px, 0.5f, pz, 2.0f, 0.5f, 5) * 0.5f + 0.5f;
    float cover = Clamp01((n - (1 - cloudCover)) * 3.0f) * Clamp01(d.y * 5);
    Color cloud = Color::Lerp(Color{0.96f, 0.97f, 1.0f}, Color{0.78f, 0.8f, 0.86f}, Clamp01(n - 0.5f) * 1.5f);
    c = Color::Lerp(c, cloud, cover * 0.85f);
  }
  float cosSun = Vec3::Dot(d, s);
  float glow = std::pow(Clamp01(cosSun), 24.0f) * 0.35f + std::pow(Clamp01(cosSun), 4.0f) * 0.1f;
  float disk = Clamp01((cosSun - 0.9985f) * 1500.0f);
  c = c + sun * glow;
  c = Color::Lerp(c, sun, disk);
  return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1};
}

std::shared_ptr<CubeMap> ProceduralSky::BuildCubeMap(int size) const {
  return std::make_shared<CubeMap>(size, [this](Vec3 d) { return Sample(d); });
}

}  // namespace engine
