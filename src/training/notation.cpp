/*
 * Turns the facts of a throw into points and a precision, without keeping any state between calls.
 * For a shot, Visee gives the aim point, PourcentTir the precision from it, and ScoreTir carries
 * that precision through to its result. For a pointed throw, PointsPointe hands back the distance
 * that PourcentPointe takes. Resultats then sums up the series.
 */
#include "training/notation.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/mathf.h"

namespace game {

using engine::Log;
using engine::Vec3;

namespace {
bool Contient(const std::vector<std::string>& touched, const char* nom) {
  return std::any_of(touched.begin(), touched.end(),
                     [&](const std::string& t) { return t.find(nom) != std::string::npos; });
}
}  // namespace

// For example 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 gives 0.38.
float Notation::Centiemes(double p) { return static_cast<float>(engine::RoundHalfEven(p * 100) / 100); }

Vec3 Notation::Visee(bool bouchon, Vec3 cible) {
  if (bouchon) return cible + Vec3{0, kHausseBouchon, -kAvanceBouchon};
  return cible + Vec3{0, 0, -kAvanceBoule};
}

float Notation::PourcentTir(Vec3 bec, Vec3 visee) {
  const double d = Vec3::Distance(bec, visee);
  // At d = 0.1 this is (90 - 50) * 2 = 80; at 0.5 it reaches 0 and beyond that it goes negative.
  return Centiemes(((100 - 100 * d) - 50) * 2);
}

float Notation::PourcentPointe(float distance) {
  Log::Info("CalculPourcentPointe: ", distance);
  // The max keeps e from going below 0: a distance of 0.05 still gives 100, and 0.275 gives e =
  // 0.2, so 80.
  const double e = std::max(static_cast<double>(distance), 0.075) - 0.075;
  Log::Info("CalculScore 1: ", e);
  const double p = 100 - 100 * e;
  Log::Info("CalculScore 2: ", p);
  return Centiemes(p);
}

Notation::Resultat Notation::ScoreTir(const Tir& tir) {
  if (!tir.touched.empty() && tir.hitSol != Vec3{}) {
    const float h = Vec3::Distance(tir.centre, tir.hitSol);
    Log::Info("distance Hit => ", h);
    if (h > kRayonCercle && tir.touched.front() == "sol") {
      Log::Warning("HORS Du CERCLE => distance ", h);
      // Landing outside the circle before touching a ball loses the precision too; the other
      // returns without points keep it.
      return {};
    }
  }
  Resultat r{0, tir.pourcent};
  if (tir.touched.empty()) return r;
  // Ground contacts are skipped, so a bounce inside the circle before the target still counts, but
  // another ball touched first doesn't.
  const auto premier = std::find_if(tir.touched.begin(), tir.touched.end(), [](const std::string& t) { return t != "sol"; });
  const bool firstBat = premier != tir.touched.end() && *premier == "Bat";
  Log::Info("firstBat => ", firstBat ? "true" : "false");
  if (!firstBat) return r;
  if (tir.epreuveBouchon) {
    Log::Info("SCORE BOUCHON");
    // A jack knocked out of the circle or out of play earns 5, one still inside earns 3.
    r.points = tir.bat && Vec3::Distance(*tir.bat, tir.centre) < kRayonCercle ? 3 : 5;
    return r;
  }
  Log::Info("SCORE NORMAL");
  r.points = 3;
  if (tir.bec) {
    const float b = Vec3::Distance(tir.centre, *tir.bec);
    Log::Info("Calcule distance => ", b);
    if (b < kRayonCercle) r.points = 5;
  }
  // Tested last, so a touched obstacle brings even a 5 down to 1. The jack's trial has returned
  // before this.
  if (Contient(tir.touched, "Obstacle")) r.points = 1;
  return r;
}

int Notation::PointsPointe(const Pointe& pointe, std::optional<float>& distance) {
  distance.reset();
  if (!pointe.bouchon) return 0;
  float m = kSansNoir;
  for (const Vec3& noir : pointe.noirs) m = std::min(m, Vec3::Distance(*pointe.bouchon, noir));
  Log::Info("Distance minimum des noirs: ", m);
  if (!pointe.bec) return 0;
  const float d = Vec3::Distance(*pointe.bouchon, *pointe.bec);
  // Set before the points are decided, so a throw that earns nothing still has its distance.
  distance = d;
  // With black balls at 0.4 and 0.9, a throw at 0.3 wins and one at exactly 0.4 doesn't. Without
  // black balls it must lie within kSansNoir.
  if (d < m && !pointe.touched.empty()) return Contient(pointe.touched, "Obstacle") ? 3 : 5;
  return 0;
}

Notation::Bilan Notation::Resultats(const std::vector<float>& scores, const std::vector<float>& precisions) {
  Bilan b;
  if (scores.empty())
    Log::Error("!!! pas de score !!!");
  else
    b.total = std::accumulate(scores.begin(), scores.end(), 0.0f);
  if (precisions.empty()) {
    Log::Error("!!! pas de score 2 !!!");
  } else {
    const double somme = std::accumulate(precisions.begin(), precisions.end(), 0.0);
    // Divides by the precisions' own count, which can be lower than the scores'.
    b.precision = Centiemes(somme / static_cast<double>(precisions.size()));
  }
  return b;
}

}  // namespace game
