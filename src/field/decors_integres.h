// The five built-in decors as one table, and the tutorial's court: what the
// court builder lays out for each (ground, background, light, lines, shadow
// overlay) and where each court's play ends.
#pragma once

#include <array>
#include <optional>

#include "engine/core/vec.h"

namespace game {

// An 8-bit colour, each channel over 255.
constexpr engine::Color Octets(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

struct DecorIntegre {
  // None, "mat/lignes", the scene's MatLignes, the primitive's own material.
  enum class Lignes { Aucune, Peintes, MatLignes, Primitive };
  enum class Ombre { Cachee, Ombres, Ombres2 };      // the shadow overlay and its texture
  struct Ligne {
    const char* nom;
    engine::Vec3 position;
    engine::Vec3 echelle;
  };

  // The ground: "sol" (decors with lines) or child 3 of the court model.
  bool sol;
  engine::Vec3 solPosition;
  engine::Vec3 solEchelle;
  int texturesSol;           // entry of TexturesSol, or -1 for
  const char* matSol;        // a material by resource path
  std::optional<engine::Vec2> tiling;
  std::optional<engine::Color> couleurSol;

  const char* fond;
  engine::Vec3 fondPosition;
  bool ambianteDegrade;  // three colours, or a flat colour that keeps the scene's mode
  engine::Color ambiante;
  const char* ciel;
  float reflets;
  engine::Color couleurSoleil;
  float intensiteSoleil;
  std::optional<engine::Vec3> rotationSoleil;  // absent: the scene's
  Lignes lignes;
  std::array<Ligne, 3> lignesPoses;
  Ombre ombre;
  bool ombresDouces;

  // Where play ends on this court: beyond this |x| and this z a ball is out.
  float demiLargeurJeu;
  float fondJeu;
};

class DecorsIntegres {
 public:
  static constexpr int kNombre = 5;
  static const std::array<DecorIntegre, kNombre>& Table();
  // The tutorial's one court, close to decor 0.
  static const DecorIntegre& Tutoriel();
  // The decor for a stored level: one per five levels, the player's choice above 25.
  static int PourNiveau(int level, int choix);
};

}  // namespace game
