/*
 * Registers, under path names, the functions that make the decors' materials, textures and skies,
 * and lists which paths a scene or a decor needs. Register comes first; the lists from DeLaScene
 * and DuDecor can then go to Prepare, which makes the resources ahead of use. The numbered names
 * come largely from the small path functions at the end, used both to register and to list, so the
 * two sides agree. When the renderer draws nothing, the backdrops get no picture, while skies and
 * shadow pictures shrink to one pixel.
 */
#include "field/ressources_decor.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/cube_map.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "field/build_scene.h"
#include "field/decors_integres.h"
#include "field/materiaux_terrain.h"
#include "field/peinture_decors.h"

namespace game {

using engine::Color;
using engine::Engine;
using engine::Material;
using engine::Texture;
using Style = engine::ProceduralTextures::SandStyle;

namespace {

// The picture sizes are sides of squares, so doubling one means four times the pixels to paint.
struct Valeurs {
  static constexpr int kFond = 1024;   // backdrop pixels
  static constexpr int kCiel = 128;    // sky face pixels
  static constexpr int kSol = 512;
  static constexpr int kGravier = 256;
  static constexpr int kOmbres = 512;
  static constexpr int kFils = 4;  // threads drawing pictures at once
};

// The ground list's own tiling: a tile about 0.9 m square on a 4 x 12 m court.
constexpr engine::Vec2 kTuilesSol{4.5f, 13.5f};

// The ground list, pale so that a decor's colour tints it: 0 packed earth,
// 1 pale limestone gravel, 2 fine sand, 3 fine gravel, 4 coarse gravel,
// 5 red clay.
const std::array<Style, 6> kTexturesSol{
    MateriauxTerrain::Style({0.86f, 0.8f, 0.72f}, {0.62f, 0.56f, 0.48f}, {0.96f, 0.93f, 0.88f}, 0.2f, 11),
    MateriauxTerrain::Style({0.78f, 0.78f, 0.78f}, {0.56f, 0.56f, 0.58f}, {0.9f, 0.9f, 0.9f}, 0.55f, 12),
    MateriauxTerrain::Style({0.9f, 0.88f, 0.84f}, {0.66f, 0.62f, 0.56f}, {1, 0.98f, 0.95f}, 0.3f, 13),
    MateriauxTerrain::Style({0.84f, 0.83f, 0.8f}, {0.5f, 0.49f, 0.47f}, {0.97f, 0.96f, 0.94f}, 0.75f, 14),
    MateriauxTerrain::Style({0.8f, 0.78f, 0.75f}, {0.42f, 0.4f, 0.38f}, {0.95f, 0.94f, 0.92f}, 1.0f, 15),
    MateriauxTerrain::Style({0.86f, 0.6f, 0.46f}, {0.62f, 0.38f, 0.28f}, {0.95f, 0.74f, 0.6f}, 0.15f, 16)};
// The ground around each court: a square's packed earth, a park's lawn, a
// promenade's paving sand, a shaded club's dark earth, dry hill grass.
const std::array<Style, BuildScene::kDecors> kAlentours{
    MateriauxTerrain::Style({0.72f, 0.64f, 0.52f}, {0.55f, 0.48f, 0.38f}, {0.82f, 0.76f, 0.64f}, 0.15f, 61),
    MateriauxTerrain::Style({0.33f, 0.45f, 0.2f}, {0.22f, 0.32f, 0.12f}, {0.45f, 0.56f, 0.28f}, 0.02f, 62),
    MateriauxTerrain::Style({0.7f, 0.66f, 0.6f}, {0.55f, 0.52f, 0.48f}, {0.8f, 0.77f, 0.72f}, 0.1f, 63),
    MateriauxTerrain::Style({0.42f, 0.36f, 0.28f}, {0.3f, 0.26f, 0.2f}, {0.52f, 0.46f, 0.36f}, 0.1f, 64),
    MateriauxTerrain::Style({0.6f, 0.58f, 0.38f}, {0.45f, 0.44f, 0.28f}, {0.72f, 0.68f, 0.46f}, 0.05f, 65)};
// The gravel patches of each decor, coarser than its ground.
constexpr std::array<Color, BuildScene::kDecors> kGraviers{
    {{0.74f, 0.72f, 0.68f}, {0.7f, 0.64f, 0.56f}, {0.62f, 0.55f, 0.45f}, {0.66f, 0.66f, 0.64f}, {0.8f, 0.8f, 0.8f}}};

// A picture drawn only when something will show it.
template <typename Dessin>
std::shared_ptr<Texture> Peinte(Engine& e, Dessin dessin) {
  // The drawing function runs only in the first case. The one-pixel image keeps the result a real
  // texture, so users need no null test.
  return std::make_shared<Texture>(engine::Renderer::Draws(e) ? dessin() : engine::Image(1, 1));
}

// Backdrop n, painted now or when first shown.
std::shared_ptr<Material> MateriauFond(Engine& e, int n, bool aLaDemande) {
  // Where the ground meets this backdrop, from its table position.
  const float y = DecorsIntegres::Table()[n - 1].fondPosition.y;
  // Treats the backdrop as 36 high and centred on y, so y - 18 is its lower edge. The ground's
  // height above that edge, as a share of 36, is taken from 1 to measure from the top: ground 9
  // above the edge gives 1 - 9 / 36 = 0.75.
  const float horizon = 1 - (BuildScene::kHautSol - (y - 18)) / 36;
  auto m = std::make_shared<Material>();
  // Unlit and without shadows, so the painted colours show as they are whatever the sun does;
  // transparency lets the sky through the open parts.
  m->lit = false;
  m->renderMode = engine::RenderMode::Transparent;
  m->receiveShadows = false;
  // Without drawing, mainTexture stays null, so code that uses this material must allow for that.
  if (engine::Renderer::Draws(e)) {
    // Captures by value because Texture::Painted may call it after this function has returned.
    auto peinture = [n, horizon] { return PeintureDecors::Fond(n, Valeurs::kFond, horizon); };
    m->mainTexture =
        aLaDemande ? Texture::Painted(Valeurs::kFond, Valeurs::kFond, peinture) : std::make_shared<Texture>(peinture());
    m->mainTexture->wrap = engine::TextureWrap::Clamp;
  }
  return m;
}

void Fonds(Engine& engine) {
  for (int n = 1; n <= PeintureDecors::kFonds; ++n) {
    // Backdrop numbers start at 1, one above their index in the decor table. Passing false paints
    // the picture as soon as the material is made, so preparing the path does the slow work in
    // advance.
    engine.resources().Register<Material>("mat/fond" + std::to_string(n),
                                          [n](Engine& e) { return MateriauFond(e, n, false); });
    engine.resources().Register<engine::CubeMap>("sky/skyTab" + std::to_string(n), [n](Engine& e) {
      return PeintureDecors::Ciel(n).BuildCubeMap(engine::Renderer::Draws(e) ? Valeurs::kCiel : 1);
    });
  }
}

void Sols(Engine& engine) {
  // The count comes from the table, here and in DeLaScene, so a style added to kTexturesSol is
  // both registered and listed.
  for (int i = 0; i < static_cast<int>(kTexturesSol.size()); ++i)
    engine.resources().Register<Material>(RessourcesDecor::TextureSol(i), [i](Engine& e) {
      // The function keeps only the index and reads the table when it runs, which works because
      // the table lives as long as the program.
      return MateriauxTerrain::Sable(e, kTexturesSol[i].sand, 0.1f, kTexturesSol[i], Valeurs::kSol, kTuilesSol);
    });
  engine.resources().Register<Material>("mat/sol2", [](Engine& e) {
    return MateriauxTerrain::Sable(e, {0.87f, 0.77f, 0.65f}, 0.1f,
                                   MateriauxTerrain::Style({0.9f, 0.86f, 0.8f}, {0.62f, 0.56f, 0.48f}, {1, 0.97f, 0.92f}, 0.4f, 21),
                                   Valeurs::kSol, {1, 1});
  });
  engine.resources().Register<Material>("mat/sol1", [](Engine& e) {
    // The tutorial's court: a warm, well-trodden sand in its own tiling.
    return MateriauxTerrain::Sable(e, {0.84f, 0.76f, 0.64f}, 0.1f,
                                   MateriauxTerrain::Style({0.86f, 0.78f, 0.66f}, {0.6f, 0.52f, 0.42f}, {0.97f, 0.92f, 0.84f}, 0.3f, 71),
                                   Valeurs::kSol, {4.5f, 13.5f});
  });
  engine.resources().Register<Material>("mat/sol3", [](Engine& e) {
    // Decor 2 keeps this material's own colour and tiling.
    return MateriauxTerrain::Sable(e, {0.67f, 0.56f, 0.39f}, 0.1f,
                                   MateriauxTerrain::Style({0.67f, 0.56f, 0.39f}, {0.48f, 0.38f, 0.26f}, {0.8f, 0.7f, 0.54f}, 0.35f, 31),
                                   Valeurs::kSol, {4.5f, 13.5f});
  });
  for (int d = 0; d < BuildScene::kDecors; ++d)
    engine.resources().Register<Material>(RessourcesDecor::Alentours(d), [d](Engine& e) {
      // The tile repeats 120 times each way, so a small gravel-sized picture covers the wide
      // ground around the court.
      return MateriauxTerrain::Sable(e, kAlentours[d].sand, 0.05f, kAlentours[d], Valeurs::kGravier, {120, 120});
    });
  for (int d = 0; d < BuildScene::kDecors; ++d)
    engine.resources().Register<Material>(RessourcesDecor::GravierDecor(d), [d](Engine& e) {
      // One colour gives all three tones: dark at 0.6 and light at 1.15 of it. Decor 0's red of
      // 0.74 becomes 0.444 and 0.851. The brightest entry, 0.8, reaches 0.92; a table colour above
      // about 0.87 would push the light tone past 1.
      const Color c = kGraviers[d];
      auto m = MateriauxTerrain::Sable(e, c, 0.12f, MateriauxTerrain::Style(c, c * 0.6f, c * 1.15f, 0.95f, 40 + d),
                                       Valeurs::kGravier, {1, 1});
      // A patch thins out at its edges instead of ending square.
      m->renderMode = engine::RenderMode::Cutout;
      // Works from the sand's own pixels, so it needs a texture to be there. The seed 40 + d is
      // the one given to the sand, and differs from decor to decor.
      if (m->mainTexture) m->mainTexture = std::make_shared<Texture>(PeintureDecors::Eparpille(m->mainTexture->pixels(), 40 + d));
      return m;
    });
}

void Bande(Engine& engine) {
  // More and more stones as the gravel setting rises, none without gravel.
  auto bande = [&engine](const std::string& path, float pierres, std::uint32_t graine) {
    // The stone amount and seed are copied into the function, since it outlives this call; the
    // engine it uses is the one passed in when it runs.
    engine.resources().Register<Texture>(path, [pierres, graine](Engine& e) {
      Style s = MateriauxTerrain::Style({0.9f, 0.9f, 0.88f}, {0.6f, 0.6f, 0.58f}, {1, 1, 1}, pierres, graine);
      // Capturing by reference is fine here because Peinte calls the drawing before it returns,
      // while s still exists.
      return Peinte(e, [&] { return engine::ProceduralTextures::Sand(Valeurs::kGravier, s).color; });
    });
  };
  // Setting 0 is stored as tex/grav1 with 0.35 of stones and seed 50, and each further setting
  // adds 0.15 and one to the seed. The number 0 stays free for the strip without gravel,
  // registered below with seed 49.
  for (int g = 0; g < BuildScene::kGraviers; ++g)
    bande(RessourcesDecor::TextureBande(g), 0.35f + 0.15f * static_cast<float>(g), static_cast<std::uint32_t>(50 + g));
  bande(RessourcesDecor::TextureSansGravier(), 0, 49);
  // Made without a texture: the strip pictures are registered on their own, so that one can be put
  // on this material to suit the gravel setting. The scale repeats it six times along one axis.
  engine.resources().Register<Material>("mat/bande", [](Engine&) {
    auto m = std::make_shared<Material>();
    m->smoothness = 0.1f;
    m->mainTextureScale = {1, 6};
    return m;
  });
}

void Lignes(Engine& engine) {
  // Painted white lines, and the white boards of decor 2.
  engine.resources().Register<Material>("mat/lignes", [](Engine&) {
    // A plain colour with no picture to paint, so there is no need to ask whether the renderer
    // draws.
    auto m = std::make_shared<Material>();
    m->color = {0.95f, 0.95f, 0.92f, 1};
    m->smoothness = 0.2f;
    return m;
  });
  // What a primitive shape is drawn with when given nothing else.
  engine.resources().Register<Material>("mat/defaut", [](Engine&) { return std::make_shared<Material>(); });
  engine.resources().Register<Material>("mat/lignesBlanches", [](Engine&) {
    auto m = std::make_shared<Material>();
    m->color = {0.9f, 0.9f, 0.86f, 1};
    m->smoothness = 0.35f;
    return m;
  });
}

void Ombres(Engine& engine) {
  // Both shadow pictures go through Peinte, so a run that draws nothing still finds a texture
  // under the same path.
  engine.resources().Register<Texture>("tex/ombres", [](Engine& e) {
    return Peinte(e, [] { return PeintureDecors::Feuillage(Valeurs::kOmbres, 0.45f, 3); });
  });
  engine.resources().Register<Texture>("tex/ombres2", [](Engine& e) {
    return Peinte(e, [] { return PeintureDecors::Feuillage(Valeurs::kOmbres, 0.3f, 7); });
  });
}

}  // namespace

// Must run before these paths are prepared or loaded. The five groups do not read one another's
// resources while registering, so their order is free.
void RessourcesDecor::Register(Engine& engine) {
  Fonds(engine);
  Sols(engine);
  Bande(engine);
  Lignes(engine);
  Ombres(engine);
}

// Each call makes a new material outside the registered mat/fond ones, so a caller should keep the
// result. Passing true puts off the painting until the texture is first shown; n counts from 1.
std::shared_ptr<Material> RessourcesDecor::FondAPeindre(Engine& engine, int n) { return MateriauFond(engine, n, true); }

void RessourcesDecor::Prepare(Engine& engine, const std::vector<std::string>& paths) {
  engine.resources().Prepare(engine, paths, Valeurs::kFils);
}

// Covers what does not depend on the chosen decor, which is why it takes the gravel patches of
// every decor and the strip texture of every gravel setting.
std::vector<std::string> RessourcesDecor::DeLaScene() {
  std::vector<std::string> paths{"tex/ombres", "tex/ombres2", "mat/bande", "mat/lignesBlanches"};
  for (int i = 0; i < static_cast<int>(kTexturesSol.size()); ++i) paths.push_back(TextureSol(i));
  for (int d = 0; d < BuildScene::kDecors; ++d) paths.push_back(GravierDecor(d));
  for (int g = 0; g < BuildScene::kGraviers; ++g) paths.push_back(TextureBande(g));
  return paths;
}

// The index is used only for the surroundings and must belong to the same decor as d; nothing here
// checks that they match.
std::vector<std::string> RessourcesDecor::DuDecor(const DecorIntegre& d, int decor) {
  std::vector<std::string> paths{d.fond, d.ciel, Alentours(decor)};
  // The ground material is optional, and a null pointer cannot be turned into a string, hence the
  // test.
  if (d.matSol) paths.emplace_back(d.matSol);
  // Line kinds other than these two add no path.
  if (d.lignes == DecorIntegre::Lignes::Peintes) paths.emplace_back("mat/lignes");
  if (d.lignes == DecorIntegre::Lignes::Primitive) paths.emplace_back("mat/defaut");
  return paths;
}

// These strings are the lookup keys. Changing one here changes registration and lists together,
// but a path written out by hand elsewhere would no longer find its resource.
std::string RessourcesDecor::TextureSol(int entry) { return "mat/texSol" + std::to_string(entry); }
std::string RessourcesDecor::Alentours(int decor) { return "mat/alentours" + std::to_string(decor); }
std::string RessourcesDecor::GravierDecor(int decor) { return "mat/graviers" + std::to_string(decor); }
std::string RessourcesDecor::TextureBande(int index) { return "tex/grav" + std::to_string(index + 1); }
std::string RessourcesDecor::TextureSansGravier() { return "tex/grav0"; }

}  // namespace game
