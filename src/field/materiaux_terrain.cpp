#include "field/materiaux_terrain.h"

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/renderer.h"

namespace game {

using engine::Material;
using engine::ProceduralTextures;

namespace {

bool Dessine(const engine::Engine& engine) { return engine.GetSystem<engine::Renderer>() != nullptr; }

std::shared_ptr<Material> Surface(engine::Color couleur, float smoothness) {
  auto m = std::make_shared<Material>();
  m->color = couleur;
  m->smoothness = smoothness;
  return m;
}

void Habille(Material& m, const engine::SurfaceImages& images, engine::Vec2 tiling) {
  m.color = {1, 1, 1, 1};
  m.mainTexture = std::make_shared<engine::Texture>(images.color);
  m.mainTexture->anisotropy = 4;
  m.normalMap = std::make_shared<engine::Texture>(images.normal, false);
  m.mainTextureScale = tiling;
}

std::shared_ptr<Material> Sable(const engine::Engine& engine, engine::Color couleur, float smoothness,
                                const ProceduralTextures::SandStyle& style, int size, engine::Vec2 tiling) {
  auto m = Surface(couleur, smoothness);
  if (Dessine(engine)) Habille(*m, ProceduralTextures::Sand(size, style), tiling);
  return m;
}

ProceduralTextures::SandStyle Style(engine::Color sand, engine::Color dark, engine::Color light, float pebbles,
                                    std::uint32_t seed) {
  ProceduralTextures::SandStyle style;
  style.sand = sand;
  style.dark = dark;
  style.light = light;
  style.pebbles = pebbles;
  style.seed = seed;
  return style;
}

}  // namespace

std::shared_ptr<Material> MateriauxTerrain::Gravier(const engine::Engine& engine, engine::Vec2 tiling) {
  ProceduralTextures::SandStyle style;
  style.pebbles = 0.3f;
  return Sable(engine, {0.74f, 0.64f, 0.48f}, 0.1f, style, 512, tiling);
}

std::shared_ptr<Material> MateriauxTerrain::Gravillons(const engine::Engine& engine) {
  return Sable(engine, {0.62f, 0.6f, 0.56f}, 0.12f,
               Style({0.64f, 0.62f, 0.58f}, {0.4f, 0.38f, 0.36f}, {0.85f, 0.84f, 0.8f}, 0.9f, 5), 256, {2, 2});
}

std::shared_ptr<Material> MateriauxTerrain::Bois(const engine::Engine& engine, engine::Vec2 tiling) {
  auto m = Surface({0.6f, 0.42f, 0.25f}, 0.35f);
  if (Dessine(engine)) Habille(*m, ProceduralTextures::Wood(256, {}), tiling);
  return m;
}

std::shared_ptr<Material> MateriauxTerrain::Herbe(const engine::Engine& engine) {
  return Sable(engine, {0.33f, 0.42f, 0.2f}, 0.05f,
               Style({0.35f, 0.42f, 0.2f}, {0.22f, 0.3f, 0.12f}, {0.5f, 0.55f, 0.3f}, 0.05f, 7), 256, {120, 120});
}

}  // namespace game
