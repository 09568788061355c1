/*
 * Makes the materials and groove maps for balls and jacks, building new ones on each call, so a
 * caller can alter its own without touching another's. AcierSombre starts from a copy of
 * AcierClair and so inherits its metallic value. Buis and Stries look for the engine's Renderer
 * and leave out their textures when there is none.
 */
#include "play/finitions_boules.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace game {

using engine::Material;

std::shared_ptr<Material> FinitionsBoules::AcierClair() {
  auto m = std::make_shared<Material>();
  m->color = {0.8f, 0.8f, 0.82f};
  m->metallic = 1;
  m->smoothness = 0.85f;
  return m;
}

std::shared_ptr<Material> FinitionsBoules::AcierSombre() {
  auto m = std::make_shared<Material>(*AcierClair());
  m->color = {0.33f, 0.33f, 0.36f};
  m->smoothness = 0.75f;
  return m;
}

std::shared_ptr<Material> FinitionsBoules::Buis(const engine::Engine& engine) {
  auto bois = std::make_shared<Material>();
  bois->color = {0.92f, 0.76f, 0.48f};
  bois->smoothness = 0.55f;
  if (engine.GetSystem<engine::Renderer>()) {
    engine::ProceduralTextures::WoodStyle buis;
    buis.light = {0.92f, 0.76f, 0.48f};
    buis.dark = {0.72f, 0.52f, 0.28f};
    buis.rings = 6;
    // White, because the texture now carries the wood's colours and the material's colour would
    // tint them a second time.
    bois->color = {1, 1, 1, 1};
    bois->mainTexture = std::make_shared<engine::Texture>(engine::ProceduralTextures::Wood(128, buis).color);
  }
  return bois;
}

// Set i has i + 1 grooves around the ball (set 5 has the most).
std::array<std::shared_ptr<engine::Texture>, 5> FinitionsBoules::Stries(const engine::Engine& engine, bool occlusion) {
  std::array<std::shared_ptr<engine::Texture>, 5> out{};
  // Without a renderer all five entries stay null, so a caller has to test an entry before using
  // it.
  if (!engine.GetSystem<engine::Renderer>()) return out;
  const int w = 64, h = 64;
  for (int jeu = 0; jeu < 5; ++jeu) {
    std::vector<float> hauteurs(static_cast<std::size_t>(w) * h, 1);
    for (int y = 0; y < h; ++y) {
      const float v = static_cast<float>(y) / h;
      for (int g = 1; g <= jeu + 1; ++g) {
        // Dividing by jeu + 2 spaces the grooves evenly and keeps them off the top and bottom
        // edges. The tolerance of 0.012 is about 0.77 of a row, so a groove marks one or two rows:
        // row 32 for jeu = 0, rows 21 and 22 for the first groove of jeu = 1.
        const float centre = static_cast<float>(g) / (jeu + 2);
        if (std::fabs(v - centre) < 0.012f)
          for (int x = 0; x < w; ++x) hauteurs[static_cast<std::size_t>(y) * w + x] = 0;
      }
    }
    if (occlusion) {
      engine::Image img(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // A groove, height 0, darkens to 0.55 rather than to black; the rest stays at 1.
          const float a = 0.55f + 0.45f * hauteurs[static_cast<std::size_t>(y) * w + x];
          img.SetPixel(x, y, {a, a, a, 1});
        }
      out[jeu] = std::make_shared<engine::Texture>(std::move(img), false);
    } else {
      out[jeu] = std::make_shared<engine::Texture>(
          engine::ProceduralTextures::NormalsFromHeight(hauteurs, w, h, 2.0f), false);
    }
  }
  return out;
}

}  // namespace game
