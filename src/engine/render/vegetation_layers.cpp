/*
 * Scatters plants by walking a jittered grid for each kind, thinning it by the density map and
 * sorting what is left by a random rank. Growing is lazy: SetKinds only clears a flag, and the
 * next Plants or DrawnCount call runs Grow, which rebuilds all the kinds and raises the
 * generation. The random numbers are hashes of seed, kind, cell and channel, so equal inputs grow
 * equal plants.
 */
#include "engine/render/vegetation_layers.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kMostPlants = 200000;  // per kind, whatever the density asked

// A well-mixed number in [0, 1) for a cell, a kind and a channel.
float Hash(std::uint32_t seed, int kind, int i, int j, int channel) {
  std::uint32_t h = seed * 0x9E3779B1u;
  for (std::uint32_t v : {static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(i),
                          static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(channel)}) {
    h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
  }
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the result stays below 1; all 32 bits could round up to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float Density(const Image* map, float u, float v) {
  if (!map || map->Empty()) return 1;
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(map->width)), 0, map->width - 1);
  // With 4 rows, v = 0.9 reads row 0, while v = 0 gives 4 and is clamped to row 3.
  const int y = std::clamp(static_cast<int>((1 - v) * static_cast<float>(map->height)), 0, map->height - 1);
  return map->Pixel(x, y)[0] / 255.0f;
}

// Smooth noise in [0, 1].
float Noise(float x, float z, float layer) { return std::clamp(stb_perlin_noise3(x, layer, z, 0, 0, 0) * 0.7f + 0.5f, 0.0f, 1.0f); }

}  // namespace

void VegetationLayers::SetKinds(std::vector<VegetationKind> kinds) {
  kinds_ = std::move(kinds);
  grown_ = false;
}

const std::vector<VegetationLayers::Plant>& VegetationLayers::Plants(int k) {
  if (!grown_) Grow();
  return plants_.at(static_cast<std::size_t>(k));
}

int VegetationLayers::DrawnCount(int k) {
  const std::vector<Plant>& plants = Plants(k);
  const float fraction = std::clamp(detailDensity, 0.0f, 1.0f);
  // Needs the sort by rank in Grow. Ranks lie below 1, so a fraction of 1 takes every plant and 0
  // takes none; raising it only adds plants to those already drawn.
  auto end = std::lower_bound(plants.begin(), plants.end(), fraction,
                              [](const Plant& p, float f) { return p.rank < f; });
  return static_cast<int>(end - plants.begin());
}

void VegetationLayers::Grow() {
  plants_.assign(kinds_.size(), {});
  for (std::size_t k = 0; k < kinds_.size(); ++k) {
    const VegetationKind& kind = kinds_[k];
    // A skipped kind keeps its empty list, so the indices of the others still match kinds_.
    if (kind.perSquareMetre <= 0 || size.x <= 0 || size.y <= 0) continue;
    float cell = 1 / std::sqrt(kind.perSquareMetre);
    const float cells = size.x * size.y / (cell * cell);
    // The count falls with the square of the cell's side: 800000 cells are 4 times too many, so
    // the side doubles and 200000 remain.
    if (cells > static_cast<float>(kMostPlants)) cell *= std::sqrt(cells / static_cast<float>(kMostPlants));
    const int nx = std::max(1, static_cast<int>(size.x / cell)), nz = std::max(1, static_cast<int>(size.y / cell));
    const float spread = std::max(kind.noiseSpread, 0.01f);
    const int id = static_cast<int>(k);
    std::vector<Plant>& out = plants_[k];
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < nz; ++j) {
        const float u = (static_cast<float>(i) + Hash(seed, id, i, j, 0)) / static_cast<float>(nx);
        const float v = (static_cast<float>(j) + Hash(seed, id, i, j, 1)) / static_cast<float>(nz);
        // The hash is below 1, so a density of 1 keeps every cell and 0 keeps none.
        if (Hash(seed, id, i, j, 2) >= Density(kind.density.get(), u, v)) continue;
        const float x = (u - 0.5f) * size.x, z = (v - 0.5f) * size.y;
        // Neighbours share their size and dryness, with a little of their own.
        const float grand = 0.7f * Noise(x / spread, z / spread, 3.1f * static_cast<float>(k)) + 0.3f * Hash(seed, id, i, j, 3);
        const float sec = Noise(x / spread + 17.3f, z / spread - 5.9f, 1.7f + static_cast<float>(k));
        Plant p;
        p.position = {x, 0, z};
        p.height = kind.minHeight + (kind.maxHeight - kind.minHeight) * grand;
        p.width = kind.minWidth + (kind.maxWidth - kind.minWidth) * (0.6f * grand + 0.4f * Hash(seed, id, i, j, 4));
        // Noise up to 0.35 is fully healthy, and from about 0.805 fully dry.
        p.dryness = std::clamp((sec - 0.35f) * 2.2f, 0.0f, 1.0f);
        p.rank = Hash(seed, id, i, j, 5);
        out.push_back(p);
      }
    std::sort(out.begin(), out.end(), [](const Plant& a, const Plant& b) { return a.rank < b.rank; });
  }
  grown_ = true;
  ++generation_;
}

}  // namespace engine
