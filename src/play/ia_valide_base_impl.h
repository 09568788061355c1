// The path test's body; included by the one file of each mode that
// instantiates it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "play/catalogue_ia.h"
#include "play/ia_geometrie.h"
#include "play/ia_liste_base.h"
#include "play/ia_principal_base.h"
#include "play/ia_propose_base.h"
#include "play/ia_valide_base.h"

namespace game {

namespace ia_valide {

// Just above a resting ball's centre (the court's top is at 0.125), where
// the rays meet the balls lying on it.
inline constexpr float kHauteurRayons = 0.175f;

// Past this depth the far board is too close to play round or behind the jack.
inline constexpr float kZFondJeu = 6.7f;

// Side pointing by style: how far in front of the jack (v) and to the side (u)
// the curve is aimed, and where its path starts, in arrow lengths (t).
struct Courbe {
  float v, u, t;
};
// One row per style, 0 to 4: from first to last the curve is aimed nearer the jack (1.93 to 1.54)
// and further to the side (0.2 to 0.38).
inline constexpr std::array<Courbe, 5> kCourbes{{{1.93f, 0.2f, -0.15f},
                                                 {1.6f, 0.3f, -0.15f},
                                                 {1.6f, 0.31f, -0.15f},
                                                 {1.56f, 0.35f, -0.25f},
                                                 {1.54f, 0.38f, -0.25f}}};
// Straight push by style: where it lands beyond the stretch it must find free.
inline constexpr std::array<float, 5> kPousse{-0.25f, -0.15f, -0.15f, -0.05f, 0.1f};
// Side push by style: its length (o) and sideways (r) corrections.
inline constexpr std::array<engine::Vec2, 5> kPousseCote{
    {{-0.16f, 0.02f}, {-0.12f, 0}, {-0.12f, 0}, {-0.04f, 0.01f}, {0.12f, 0.04f}}};

// Clamps the style to the table: -1, which Calcule uses when there is no driver, reads row 0, and
// 7 reads the last of five rows.
template <typename T, std::size_t N>
const T& ParStyle(const std::array<T, N>& table, int type) {
  return table[static_cast<std::size_t>(std::clamp(type, 0, static_cast<int>(N) - 1))];
}

}  // namespace ia_valide

// Preliminaires must have run for this candidate, since Calcule can start from the Position it
// left.
template <class M>
void IAValideBase<M>::Valide(const std::string& sol) {
  solution = sol;
  if (M::Principal::DebugIA) engine::Log::Info("Teste : ", sol);
  Chemin chemin;
  if (Calcule(sol, chemin) && chemin.teste)
    this->StartRoutine(Raycastest(chemin.de, chemin.a));
  else
    this->StartRoutine(WaitAnnule(sol));
}

// Position is both input and output: the lob and the "tir pousse" read the preliminary aim, and a
// branch that gives a path overwrites it with the aim to be thrown. A refusal can leave it changed
// too.
template <class M>
bool IAValideBase<M>::Calcule(const std::string& sol, Chemin& chemin) {
  using engine::Vec3;
  using C = CatalogueIA;
  using namespace ia_valide;
  Bouchon = TrouveBouchon();
  if (M::kRegles.refuseDerniere && sol == IAProposeBase<M>::lastSolution) return false;
  const auto* ia = this->template GetComponent<typename M::Principal>();
  const int type = ia ? ia->Type : -1;
  const float l = M::Fleche();
  const float k = M::Avance(type);
  const Vec3 guide = Guide ? IAGeometrie::Pos(*Guide) : M::DropPoint();
  const engine::SceneObject* coch = Bouchon.get();
  const engine::SceneObject* cible = IAListeBase<M>::Cible.get();
  const Vec3 j = coch ? IAGeometrie::Pos(*coch) : Vec3{};
  // f points from the jack back to the thrower: adding it falls short of the jack, subtracting it
  // goes past. Its right, r, is therefore the thrower's left, so left-hand pointing takes r as it
  // is.
  const Vec3 f = IAGeometrie::Face(j, guide);
  const Vec3 r = IAGeometrie::Droite(f);
  const Vec3 t = cible ? IAGeometrie::Pos(*cible) : Vec3{};
  const Vec3 ft = IAGeometrie::Face(t, guide);
  const Vec3 rt = IAGeometrie::Droite(ft);
  auto path = [&](Vec3 de, Vec3 a) {
    chemin = {true, de, a};
    return true;
  };

  switch (const C::Coup coup = C::De(sol)) {
    case C::kPointeSimple:
      if (!coch) return false;
      Position = j + f * (l * k);
      return path(j + f * (0.5f * l), j + f * 0.05f);
    case C::kPointeGauche:
    case C::kPointeDroite: {
      if (!coch) return false;
      const Courbe c = ParStyle(kCourbes, type);
      const Vec3 cote = coup == C::kPointeGauche ? r : r * -1.0f;
      const Vec3 s = j + f * c.v + cote * c.u;
      // For style 0 the aim is 0.25 l nearer the jack than s and the path starts 0.15 l nearer;
      // for styles 3 and 4 both are 0.25 l, so the path starts at the aim itself.
      Position = s - f * (0.25f * l);
      return path(s + f * (l * c.t), j + cote * 0.05f);
    }
    case C::kLob: {
      if (!coch || Vec3::Distance(j, Position) <= 0.3f || j.z >= kZFondJeu) return false;
      // Passes the front ball by 0.2, then asks for half an arrow length free behind it. A larger
      // k pulls the aim back toward the thrower.
      const Vec3 s = Position - f * 0.2f;
      const Vec3 e = s - f * (0.5f * l);
      Position = e + f * (l * k);
      return path(s, e);
    }
    case C::kTir:
      if (!cible) return false;
      Position = t;
      // Swept from the target outward, so what it finds is a ball covering the target on the
      // thrower's side.
      return path(t + ft * 0.055f, t + ft * 0.4f);
    case C::kTirPousse: {
      if (!cible) return false;
      engine::Log::Info("Tire pousse");
      const float p = Position.x;
      for (const auto& b : BoulesPropres()) {
        const float x = IAGeometrie::Pos(*b).x;
        // An own ball further out than the aim on the same side refuses the throw: with p at
        // 0.414, one at 0.6 does and one at 0.3 does not.
        if ((x > p && p > 0) || (x < p && p < 0)) return false;
        if (coch && ((j.x > p && p > 0) || (j.x < p && p < 0))) return false;
        if (coch && Vec3::Distance(Position, j) < 0.1f) return false;
      }
      const Vec3 g = Guide ? Guide->transform().right() : Vec3{1, 0, 0};
      // The side now depends on the jack, or on x 0 without one: with right() along x, a target at
      // 0.5 and a jack at 0.2 give an aim at 0.41, on the jack's side.
      Position = t.x > j.x ? t - g * 0.09f : t + g * 0.09f;
      return path(Position + ft * 0.055f, Position + ft * 1.0f);
    }
    case C::kPousseSimple: {
      if (!coch || !cible || Vec3::Distance(j, t) <= 0.12f || j.z >= kZFondJeu) return false;
      const Vec3 s = t + f * 0.05f;
      const Vec3 e = s + f * (0.1f * l);
      // Counted from s, style 0 ends at 0.1 - 0.25 = -0.15 arrow lengths, toward the target and
      // past s, and style 4 at 0.1 + 0.1 = 0.2, on the thrower's side.
      Position = e + f * (l * ParStyle(kPousse, type));
      return path(s, e);
    }
    case C::kTirBouchon:
      if (!coch) return false;
      Position = j;
      return path(j + f * 0.05f, j + f * 0.05f + f * (0.1f * l));
    case C::kPlaceEntre:
    case C::kPlaceOppose: {
      if (!coch || !cible) return false;
      const Vec3 fjt = IAGeometrie::Face(j, t);
      const float d = Vec3::Distance(j, t);
      float part = 0.5f;
      const bool oppose = coup == C::kPlaceOppose;
      if (oppose) {
        // Beyond the jack, on the side away from the target ball.
        part = engine::Random::Range(-0.6f, -0.1f);
        engine::Log::Warning("place oppose ", part);
      }
      // With jack and target 0.8 apart, a part of 0.5 puts s 0.4 from the jack toward the target,
      // and -0.5 puts it 0.4 beyond the jack.
      const Vec3 s = j + fjt * (part * d);
      Position = s + f * (l * k);
      const float xMax = M::kRegles.opposeXMax;
      if (oppose && (Position.x > xMax || Position.x < -xMax || d > 1 || Position.z > M::kRegles.opposeZMax))
        return false;
      return path(Position, s);
    }
    case C::kPousseDroite:
    case C::kPousseGauche: {
      // Aimed but never played.
      if (!cible || !M::kRegles.viseePousseCote) return false;
      const engine::Vec2 c = ParStyle(kPousseCote, type);
      const Vec3 q = t + ft * 0.2f + (coup == C::kPousseDroite ? rt * -0.1f : rt * 0.1f);
      Position = q + ft * (l * c.x) - rt * c.y;
      return false;
    }
    case C::kInconnu:
      break;
  }
  return false;
}

template <class M>
bool IAValideBase<M>::Rayon(int i, engine::Vec3 de, engine::Vec3 a) {
  using engine::Vec3;
  Vec3 cap{a.x - de.x, 0, a.z - de.z};
  const float longueur = Vec3::Distance(de, a);
  // Points that coincide on the ground give no direction to normalise; the ray then counts as
  // free.
  if (cap.SqrLength() < 1e-12f) return false;
  cap = cap.Normalized();
  Vec3 origine{de.x, ia_valide::kHauteurRayons, de.z};
  const Vec3 droite = IAGeometrie::Droite(cap);
  // With largeurBoule at 0.04 the three rays span a strip 0.08 wide; at its default of 0 they
  // coincide.
  if (i == 1) origine = origine + droite * largeurBoule;
  if (i == 2) origine = origine - droite * largeurBoule;
  engine::RaycastHit hit;
  const std::uint32_t masque = 1u << M::kRegles.coucheRayons;
  if (!engine::Physics::Raycast(this->engine(), origine, cap, hit, longueur, masque, true)) return false;
  // Only the first thing met is judged: one that does not block leaves the ray free, and Hitpoint
  // keeps its former value.
  if (!M::Bloque(hit.object())) return false;
  Hitpoint = hit.point;
  if (M::kRegles.lignesEnLogs && M::Principal::DebugIA)
    engine::Log::Info("Ligne rouge ", M::Texte(origine), " -> ", M::Texte(hit.point));
  return true;
}

template <class M>
engine::Routine IAValideBase<M>::Raycastest(engine::Vec3 GuideBase, engine::Vec3 Cible) {
  // Copied before the first wait, since the next call to Valide overwrites the member.
  const std::string sol = solution;
  if (M::Principal::DebugIA)
    engine::Log::Info("Raycaster : GuideBase ", M::Texte(GuideBase), " : Cible ", M::Texte(Cible));
  bool valide = !Rayon(0, GuideBase, Cible);
  co_await engine::NextPhysicsStep();
  // Rayon stands before `&& valide` so that it runs even after a blocked ray; swapped, it would be
  // skipped and Hitpoint would miss a later block.
  valide = !Rayon(1, GuideBase, Cible) && valide;
  co_await engine::NextPhysicsStep();
  valide = !Rayon(2, GuideBase, Cible) && valide;
  co_await engine::NextPhysicsStep();
  if (auto* propose = this->template GetComponent<typename M::Propose>()) propose->RetourValid(valide, sol);
}

template <class M>
engine::Routine IAValideBase<M>::WaitAnnule(std::string sol) {
  // Matches the three waits in Raycastest; the two must change together to keep the same delay.
  for (int i = 0; i < 3; ++i) co_await engine::NextPhysicsStep();
  if (auto* propose = this->template GetComponent<typename M::Propose>()) propose->RetourValid(false, sol);
}

}  // namespace game
