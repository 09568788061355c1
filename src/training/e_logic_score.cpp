// What the thrown ball touches, and the scoring of each throw once.
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "training/e_logic.h"
#include "training/ecran_entrainement.h"
#include "training/notation.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {
// An empty reference becomes no value, so the scoring rules can tell an absent object from one
// standing at the origin.
std::optional<Vec3> Position(const engine::Ref<SceneObject>& o) {
  if (!o) return std::nullopt;
  return o->transform().position();
}
}  // namespace

// Contacts are kept by name, in order. The list has to be empty when a throw begins: a name left
// over would stop the next shot's precision from being computed.
void ELogic::Touche(const SceneObject& col) {
  // A shot's precision is that of its first contact, ground or ball.
  if (Touched.empty() && Tir) CalculPourcentTir();
  Touched.push_back(col.name());
}

// Measures from where Bec stands at the moment of the call. On an early return ScorePourcent keeps
// its previous value.
void ELogic::CalculPourcentTir() {
  if (!Bat) {
    Log::Info("Entrainement bat null");
    return;
  }
  if (!Bec) return;
  const auto* b = Bat->GetComponent<Eboule>();
  const bool bouchon = b && b->Bouchon;
  // A ball target is aimed at its marker, the first child of its second child.
  Vec3 cible = Bat->transform().position();
  const engine::Transform& t = Bat->transform();
  if (!bouchon && t.childCount() > 1 && t.GetChild(1)->childCount() > 0) cible = t.GetChild(1)->GetChild(0)->position();
  ScorePourcent = Notation::PourcentTir(Bec->transform().position(), Notation::Visee(bouchon, cible));
}

void ELogic::CalculeScore() {
  Log::Info("CalculeScore ");
  if (Tir) {
    Notation::Tir tir;
    tir.touched = Touched;
    tir.hitSol = HitSol;
    tir.centre = Cercle();
    tir.bec = Position(Bec);
    tir.bat = Position(Bat);
    tir.epreuveBouchon = EpreuveEnCours() == static_cast<int>(Mode::Epreuve5);
    // Worked out at the first contact; the value ScoreTir hands back replaces it and is the one
    // recorded.
    tir.pourcent = ScorePourcent;
    const Notation::Resultat r = Notation::ScoreTir(tir);
    Score = r.points;
    ScorePourcent = r.pourcent;
    Note(Score, ScorePourcent);
    return;
  }
  Notation::Pointe pointe;
  pointe.touched = Touched;
  pointe.bouchon = Position(Bat);
  pointe.bec = Position(Bec);
  // Bat is already passed as the bouchon, so it is left out here even when it carries the tag.
  for (SceneObject* o : engine().FindAllWithTag("noire"))
    if (Bat != o) pointe.noirs.push_back(o->transform().position());
  std::optional<float> distance;
  Score = Notation::PointsPointe(pointe, distance);
  // An empty distance gives zero precision. Each branch reaches Note once, the first through
  // CalculPourcentPointe.
  if (distance) {
    CalculPourcentPointe(*distance, Score);
  } else {
    ScorePourcent = 0;
    Note(Score, ScorePourcent);
  }
}

void ELogic::CalculPourcentPointe(float dis, int ScorePoint) {
  ScorePourcent = Notation::PourcentPointe(dis);
  Note(ScorePoint, ScorePourcent);
}

// Both lists grow together, so one index means the same throw in each. Without a screen the throw
// is still recorded.
void ELogic::Note(int points, float pourcent) {
  resultScore.push_back(static_cast<float>(points));
  resultPrecision.push_back(pourcent);
  if (eui) eui->RegleScore(indexDistances, points, pourcent);
  scoreFait_ = true;
}

}  // namespace game
