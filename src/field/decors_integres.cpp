/*
 * Keeps the fixed data of the five courts and of the tutorial's, and picks a court from a player's
 * level. PourNiveau gives an index into Table, while Tutoriel stands outside that index. The rows
 * are positional aggregates, so their values must stay in the order in which DecorIntegre declares
 * its fields. Both accessors return a reference to a function-local static, built on the first
 * call and shared by later ones.
 */
#include "field/decors_integres.h"

namespace game {

namespace {

using D = DecorIntegre;
using engine::Vec3;

constexpr engine::Color kBlanc{1, 1, 1, 1};

// Lines of the two painted courts: right, back, left.
constexpr std::array<D::Ligne, 3> kLignes0{{{"rondinDroite", {1.98f, 0.1247f, 1.93f}, {0.11f, 6, 0.001f}},
                                            {"rondinFond", {0, 0.1247f, 7.88f}, {0.15f, 2, 0.001f}},
                                            {"rondinGauche", {-1.98f, 0.1247f, 1.928f}, {0.11f, 6, 0.001f}}}};
constexpr std::array<D::Ligne, 3> kLignes2{{{"rondinDroite", {1.98f, 0.123f, 1.93f}, {0.11f, 6, 0.015f}},
                                            {"rondinFond", {0, 0.122f, 7.88f}, {0.15f, 2.05f, 0.015f}},
                                            {"rondinGauche", {-1.98f, 0.123f, 1.928f}, {0.11f, 6, 0.015f}}}};
// For rows with Lignes::Aucune: three value-initialised entries, so each nom is null and must not
// be read as a string.
constexpr std::array<D::Ligne, 3> kSansLignes{};
constexpr std::array<D::Ligne, 3> kLignesTuto{{{"rondinDroite", {2.07f, 0.12f, 1.93f}, {0.11f, 6, 0.01f}},
                                               {"rondinFond", {0.07f, 0.12f, 7.88f}, {0.11f, 2.05f, 0.01f}},
                                               {"rondinGauche", {-1.98f, 0.12f, 1.928f}, {0.11f, 6, 0.01f}}}};

// Play ends a ball's width past a painted line's outer edge (the ball has
// crossed it whole), or past the timber frame's boards.
constexpr float kRayon = 0.0375f;
// A line's centre plus half its width plus one ball diameter: 1.98 + 0.055 + 0.075 = 2.11 across,
// and 7.88 + 0.075 + 0.075 = 8.03 at the back.
constexpr float kLigneX = 1.98f + 0.11f / 2 + 2 * kRayon, kLigneZ = 7.88f + 0.15f / 2 + 2 * kRayon;
constexpr float kCadreX = 2.08f, kCadreZ = 8.08f;

}  // namespace

const std::array<DecorIntegre, DecorsIntegres::kNombre>& DecorsIntegres::Table() {
  // In each row the ground's surface comes from one of two fields: an index of 0 or more in
  // texturesSol with matSol null, or -1 with a path in matSol. Rows with `sol` false leave the
  // ground's position and scale at zero.
  static const std::array<DecorIntegre, kNombre> table{{
      {true, {0.044f, 0.08f, 2.039f}, {4.05f, 0.09f, 11.62f}, 2, nullptr, engine::Vec2{4.5f, 13.5f},
       Octets(204, 190, 168), "mat/fond1", {0, 2.76f, 27.83f}, false, kBlanc, "sky/skyTab1", 0.8f,
       Octets(210, 210, 210), 1.25f, Vec3{126.338f, 106.135f, 104.243f}, D::Lignes::Peintes, kLignes0,
       D::Ombre::Cachee, false, kLigneX, kLigneZ},
      {false, {}, {}, -1, "mat/sol2", engine::Vec2{0.96f * 3, 0.96f * 9}, Octets(221, 197, 166), "mat/fond2",
       {0, 3.4f, 27.83f}, false, kBlanc, "sky/skyTab4", 1, Octets(232, 233, 206), 1.1f, std::nullopt,
       D::Lignes::Aucune, kSansLignes, D::Ombre::Cachee, false, kCadreX, kCadreZ},
      {true, {0, 0.08f, 2.039f}, {4.05f, 0.09f, 11.62f}, -1, "mat/sol3", std::nullopt, std::nullopt, "mat/fond3",
       {0, 3.38f, 27.83f}, false, {0.53f, 0.494f, 0.474f, 1}, "sky/skyTab3", 0.9f, Octets(255, 254, 239), 1,
       std::nullopt, D::Lignes::MatLignes, kLignes2, D::Ombre::Cachee, false, kLigneX, kLigneZ},
      {false, {}, {}, 2, nullptr, std::nullopt, Octets(174, 173, 165), "mat/fond4", {0, 3.4f, 27.83f}, true, kBlanc,
       "sky/skyTab2", 1.37f, Octets(255, 254, 253), 1.54f, std::nullopt, D::Lignes::Aucune, kSansLignes,
       D::Ombre::Ombres, true, kCadreX, kCadreZ},
      {false, {}, {}, 1, nullptr, std::nullopt, Octets(226, 229, 234), "mat/fond5", {-0.67f, 1.38f, 27.83f}, true,
       kBlanc, "sky/skyTab5", 1.4f, Octets(230, 232, 232), 1.45f, Vec3{126.338f, 106.135f, 103.08f},
       D::Lignes::Aucune, kSansLignes, D::Ombre::Ombres2, true, kCadreX, kCadreZ},
  }};
  return table;
}

const DecorIntegre& DecorsIntegres::Tutoriel() {
  static const DecorIntegre tuto{true, {0.044f, 0.08f, 2.039f}, {4.05f, 0.09f, 11.62f}, -1, "mat/sol1", std::nullopt,
                                 std::nullopt, "mat/fond1", {0, 2.76f, 27.83f}, false, kBlanc, "sky/skyTab1", 0.8f,
                                 Octets(173, 164, 131), 0.9f, Vec3{126.338f, 106.135f, 104.243f},
                                 D::Lignes::Primitive, kLignesTuto, D::Ombre::Cachee, false, kLigneX, kLigneZ};
  return tuto;
}

// The bounds are exclusive: level 5 still gives 0, level 6 gives 1 and level 25 gives 4. From 26
// on `choix` is returned unchanged, so the caller must keep it a valid index if it goes into
// Table.
int DecorsIntegres::PourNiveau(int level, int choix) {
  if (level < 6) return 0;
  if (level < 11) return 1;
  if (level < 16) return 2;
  if (level < 21) return 3;
  if (level < 26) return 4;
  return choix;
}

}  // namespace game
