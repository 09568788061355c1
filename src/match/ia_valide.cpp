#include "match/ia_valide.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "match/ia_geometrie.h"
#include "match/ia_noms.h"
#include "match/ia_principal.h"
#include "match/ia_propose.h"
#include "match/ia_trace.h"
#include "match/modeles_solo.h"
#include "play/physique_boules.h"
#include "match/principal.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The rays see the balls' layer only, just above a resting ball's centre
// (the court's top is at 0.125), where they meet the balls lying on it.
constexpr std::uint32_t kMasqueBoules = 1u << ModelesSolo::kCoucheBoules;
constexpr float kHauteurRayons = 0.175f;

// Past this depth the far board is too close to play round or behind the jack.
constexpr float kZFondJeu = 6.7f;

// Side pointing by style: how far in front of the jack (v) and to the side (u)
// the curve is aimed, and where its path starts, in arrow lengths (t).
struct Courbe {
  float v, u, t;
};
constexpr std::array<Courbe, 5> kCourbes{{{1.93f, 0.2f, -0.15f},
                                          {1.6f, 0.3f, -0.15f},
                                          {1.6f, 0.31f, -0.15f},
                                          {1.56f, 0.35f, -0.25f},
                                          {1.54f, 0.38f, -0.25f}}};
// Straight push by style: where it lands beyond the stretch it must find free.
constexpr std::array<float, 5> kPousse{-0.25f, -0.15f, -0.15f, -0.05f, 0.1f};
// Side push by style: its length (o) and sideways (r) corrections.
constexpr std::array<engine::Vec2, 5> kPousseCote{
    {{-0.16f, 0.02f}, {-0.12f, 0}, {-0.12f, 0}, {-0.04f, 0.01f}, {0.12f, 0.04f}}};

template <typename T, std::size_t N>
const T& ParStyle(const std::array<T, N>& table, int type) {
  return table[static_cast<std::size_t>(std::clamp(type, 0, static_cast<int>(N) - 1))];
}

}  // namespace

void IAValide::Valide(const std::string& sol) {
  solution = sol;
  if (IAPrincipal::DebugIA) Log::Info("Teste : ", sol);
  Chemin chemin;
  if (Calcule(sol, chemin) && chemin.teste)
    StartRoutine(Raycastest(chemin.de, chemin.a));
  else
    StartRoutine(WaitAnnule(sol));
}

bool IAValide::Calcule(const std::string& sol, Chemin& chemin) {
  Bouchon = engine().Find(Principal::kCopieBouchon);
  const Principal* principal = Main ? Main->GetComponent<Principal>() : nullptr;
  const IAPrincipal* ia = GetComponent<IAPrincipal>();
  const int type = ia ? ia->Type : -1;
  const float l = Principal::longFlecheJ2;
  const float k = IAPrincipal::AvancePointe(type);
  const Vec3 guide = Guide ? IAGeometrie::Pos(*Guide) : Principal::DropPoint;
  const SceneObject* coch = Bouchon.get();
  const SceneObject* cible = IAPropose::Cible.get();
  const Vec3 j = coch ? IAGeometrie::Pos(*coch) : Vec3{};
  const Vec3 f = IAGeometrie::Face(j, guide);
  const Vec3 r = IAGeometrie::Droite(f);
  const Vec3 t = cible ? IAGeometrie::Pos(*cible) : Vec3{};
  const Vec3 ft = IAGeometrie::Face(t, guide);
  const Vec3 rt = IAGeometrie::Droite(ft);
  auto path = [&](Vec3 de, Vec3 a) {
    chemin = {true, de, a};
    return true;
  };

  if (sol == "pointe simple") {
    if (!coch) return false;
    Position = j + f * (l * k);
    return path(j + f * (0.5f * l), j + f * 0.05f);
  }
  if (sol == "pointe gauche" || sol == "pointe droite") {
    if (!coch) return false;
    const Courbe c = ParStyle(kCourbes, type);
    const Vec3 cote = sol == "pointe gauche" ? r : r * -1.0f;
    const Vec3 s = j + f * c.v + cote * c.u;
    Position = s - f * (0.25f * l);
    return path(s + f * (l * c.t), j + cote * 0.05f);
  }
  if (sol == "lob") {
    if (!coch || Vec3::Distance(j, Position) <= 0.3f || j.z >= kZFondJeu) return false;
    const Vec3 s = Position - f * 0.2f;
    const Vec3 e = s - f * (0.5f * l);
    Position = e + f * (l * k);
    return path(s, e);
  }
  if (sol == "tir") {
    if (!cible) return false;
    Position = t;
    return path(t + ft * 0.055f, t + ft * 0.4f);
  }
  if (sol == "tir pousse") {
    if (!cible) return false;
    Log::Info("Tire pousse");
    const float p = Position.x;
    if (principal)
      for (const auto& b : principal->Boules) {
        if (!b || !IANoms::Noire(*b)) continue;
        const float x = IAGeometrie::Pos(*b).x;
        if ((x > p && p > 0) || (x < p && p < 0)) return false;
        if (coch && ((j.x > p && p > 0) || (j.x < p && p < 0))) return false;
        if (coch && Vec3::Distance(Position, j) < 0.1f) return false;
      }
    const Vec3 g = Guide ? Guide->transform().right() : Vec3{1, 0, 0};
    Position = t.x > j.x ? t - g * 0.09f : t + g * 0.09f;
    return path(Position + ft * 0.055f, Position + ft * 1.0f);
  }
  if (sol == "pousse simple") {
    if (!coch || !cible || Vec3::Distance(j, t) <= 0.12f || j.z >= kZFondJeu) return false;
    const Vec3 s = t + f * 0.05f;
    const Vec3 e = s + f * (0.1f * l);
    Position = e + f * (l * ParStyle(kPousse, type));
    return path(s, e);
  }
  if (sol == "tir bouchon") {
    if (!coch) return false;
    Position = j;
    return path(j + f * 0.05f, j + f * 0.05f + f * (0.1f * l));
  }
  if (sol == "place entre" || sol == "place oppose") {
    if (!coch || !cible) return false;
    const Vec3 fjt = IAGeometrie::Face(j, t);
    const float d = Vec3::Distance(j, t);
    float part = 0.5f;
    if (sol == "place oppose") {
      // Beyond the jack, on the side away from the target ball.
      part = engine::Random::Range(-0.6f, -0.1f);
      Log::Warning("place oppose ", part);
    }
    const Vec3 s = j + fjt * (part * d);
    Position = s + f * (l * k);
    if (sol == "place oppose" && (Position.x > 1.8f || Position.x < -1.8f || d > 1 || Position.z > 7.8f)) return false;
    return path(Position, s);
  }
  if (sol == "pousse droite" || sol == "pousse gauche") {
    // Aimed but never played.
    if (!cible) return false;
    const engine::Vec2 c = ParStyle(kPousseCote, type);
    const Vec3 q = t + ft * 0.2f + (sol == "pousse droite" ? rt * -0.1f : rt * 0.1f);
    Position = q + ft * (l * c.x) - rt * c.y;
    return false;
  }
  return false;
}

bool IAValide::Rayon(int i, Vec3 de, Vec3 a) {
  Vec3 cap{a.x - de.x, 0, a.z - de.z};
  const float longueur = Vec3::Distance(de, a);
  if (cap.SqrLength() < 1e-12f) return false;
  cap = cap.Normalized();
  Vec3 origine{de.x, kHauteurRayons, de.z};
  const Vec3 droite = IAGeometrie::Droite(cap);
  if (i == 1) origine = origine + droite * largeurBoule;
  if (i == 2) origine = origine - droite * largeurBoule;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(engine(), origine, cap, hit, longueur, kMasqueBoules, true)) return false;
  if (!IANoms::Boule(hit.object())) return false;
  Hitpoint = hit.point;
  return true;
}

engine::Routine IAValide::Raycastest(Vec3 GuideBase, Vec3 Cible) {
  const std::string sol = solution;
  if (IAPrincipal::DebugIA)
    Log::Info("Raycaster : GuideBase ", IATrace::Texte(GuideBase), " : Cible ", IATrace::Texte(Cible));
  bool valide = !Rayon(0, GuideBase, Cible);
  co_await engine::NextPhysicsStep();
  valide = !Rayon(1, GuideBase, Cible) && valide;
  co_await engine::NextPhysicsStep();
  valide = !Rayon(2, GuideBase, Cible) && valide;
  co_await engine::NextPhysicsStep();
  if (IAPropose* propose = GetComponent<IAPropose>()) propose->RetourValid(valide, sol);
}

engine::Routine IAValide::WaitAnnule(std::string sol) {
  for (int i = 0; i < 3; ++i) co_await engine::NextPhysicsStep();
  if (IAPropose* propose = GetComponent<IAPropose>()) propose->RetourValid(false, sol);
}

}  // namespace game
