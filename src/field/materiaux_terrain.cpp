/*
 * Builds the court's sand and wood materials in two stages: a flat colour first, then computed
 * textures if the engine draws. Nothing is cached, so each call makes a new material and, when
 * drawing, computes its images again; callers that want to share one must keep the pointer.
 */
#include "field/materiaux_terrain.h"

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/renderer.h"

namespace game {

using engine::Material;
using engine::ProceduralTextures;

namespace {

bool Dessine(const engine::Engine& engine) { return engine::Renderer::Draws(engine); }

std::shared_ptr<Material> Surface(engine::Color couleur, float smoothness) {
  auto m = std::make_shared<Material>();
  m->color = couleur;
  m->smoothness = smoothness;
  return m;
}

// Replaces the flat colour with white, so that the colours of the image are not tinted a second
// time.
void Habille(Material& m, const engine::SurfaceImages& images, engine::Vec2 tiling) {
  m.color = {1, 1, 1, 1};
  m.mainTexture = std::make_shared<engine::Texture>(images.color);
  m.mainTexture->anisotropy = 4;
  m.normalMap = std::make_shared<engine::Texture>(images.normal, false);
  m.mainTextureScale = tiling;
}

}  // namespace

std::shared_ptr<Material> MateriauxTerrain::Sable(const engine::Engine& engine, engine::Color couleur,
                                                  float smoothness, const ProceduralTextures::SandStyle& style,
                                                  int size, engine::Vec2 tiling) {
  auto m = Surface(couleur, smoothness);
  // When this runs, `couleur` is lost and the visible colour comes from `style` alone, so the two
  // should agree.
  if (Dessine(engine)) Habille(*m, ProceduralTextures::Sand(size, style), tiling);
  return m;
}

std::shared_ptr<Material> MateriauxTerrain::Bois(const engine::Engine& engine, engine::Vec2 tiling) {
  auto m = Surface({0.6f, 0.42f, 0.25f}, 0.35f);
  if (Dessine(engine)) Habille(*m, ProceduralTextures::Wood(256, {}), tiling);
  return m;
}

ProceduralTextures::SandStyle MateriauxTerrain::Style(engine::Color sand, engine::Color dark, engine::Color light, float pebbles,
                                    std::uint32_t seed) {
  // Fields not set here keep the defaults of SandStyle.
  ProceduralTextures::SandStyle style;
  style.sand = sand;
  style.dark = dark;
  style.light = light;
  style.pebbles = pebbles;
  style.seed = seed;
  return style;
}

}  // namespace game
