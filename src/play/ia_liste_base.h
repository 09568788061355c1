// The computer's reading of the court at each of its ball turns, and the
// ordered list of candidate throws it draws from that reading, the level and
// its style. The first candidate of the list that passes its checks is
// thrown, so the order is the order of preference. The mode M gives the
// level, the style, the balls left to each side, which balls are the
// computer's own and the trace's texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "play/catalogue_ia.h"
#include "play/ia_geometrie.h"
#include "play/regles_ia.h"

namespace game {

// ResteBlanc and ResteNoirs as the rules read them, the ball in hand not
// counted: a mode gives the computer's side first, or the white side's.
struct RestesIA {
  int blanc = 0;
  int noirs = 0;
};

template <class M>
class IAListeBase {
 public:
  IAListeBase() = delete;
  using Index = CatalogueIA::Coup;

  // The situation at the start of the turn, filled by the choice routine.
  static inline std::vector<engine::Ref<engine::SceneObject>> Classement;  // nearest the jack first
  static inline engine::Ref<engine::SceneObject> Devant;                   // what lies right in front of the jack
  static inline engine::Ref<engine::SceneObject> Bouchon;                  // the jack
  static inline engine::Ref<engine::SceneObject> Cible;                    // the other side's ball nearest the jack
  static inline float DistanceDevant = 0;  // from the jack to whatever lies in front of it
  static inline int ScoreMene = 0;         // positive when the other side holds the point
  static inline int ResteBlanc = 0;        // balls left, as the mode reads them
  static inline int ResteNoirs = 0;
  // The candidates of the turn, in order of preference.
  static inline std::vector<std::string> Solutions;

  // Appends the turn's candidates to Solutions.
  static void MakeList();
  // Both side-pointing throws, in random order.
  static void AddPointeHasard() {
    if (engine::Random::Range(0, 2) == 1) {
      Ajoute(CatalogueIA::kPointeGauche);
      Ajoute(CatalogueIA::kPointeDroite);
    } else {
      Ajoute(CatalogueIA::kPointeDroite);
      Ajoute(CatalogueIA::kPointeGauche);
    }
  }
  // The side-pointing throw that curves round the front ball.
  static void PointeDroiteOuGauche(const engine::SceneObject& devant) {
    if (!Bouchon) return;
    const float x = IAGeometrie::Pos(devant).x, xb = IAGeometrie::Pos(*Bouchon).x;
    if (x > xb) Ajoute(CatalogueIA::kPointeGauche);
    if (x < xb) Ajoute(CatalogueIA::kPointeDroite);
  }
  // The side push that reaches the ball from the jack's side, above level 10.
  static void PousseDroiteOuGauche(const engine::SceneObject& cible) {
    if (M::Niveau() <= 10 || !Bouchon) return;
    const float x = IAGeometrie::Pos(cible).x, xb = IAGeometrie::Pos(*Bouchon).x;
    if (x > xb) Ajoute(CatalogueIA::kPousseGauche);
    if (x < xb) Ajoute(CatalogueIA::kPousseDroite);
  }

 private:
  static bool Tient(Index n) {
    return std::find(Solutions.begin(), Solutions.end(), CatalogueIA::Texte(n)) != Solutions.end();
  }
  static void Ajoute(Index n) {
    if (!Tient(n)) Solutions.emplace_back(CatalogueIA::Texte(n));
  }
  static void Note(EtapeIA e) { trace_ += M::TexteTrace(e); }
  // The shot, when not yet listed and `si` holds.
  static void TirSi(bool si, EtapeIA e = EtapeIA::Tir) {
    if (Tient(CatalogueIA::kTir) || !si) return;
    Note(e);
    Ajoute(CatalogueIA::kTir);
  }
  // What the style adds after the front ball's throws when the computer
  // holds the point; `trace` writes the style's own text.
  static void StyleMene(int style, bool trace);
  // ... and when the other side does.
  static void StyleJoueur(int style);
  static EtapeIA TexteStyle(int style) { return static_cast<EtapeIA>(static_cast<int>(EtapeIA::Style0) + style); }
  static EtapeIA TexteHasard(int d) { return static_cast<EtapeIA>(static_cast<int>(EtapeIA::Hasard0) + d); }
  // Style 4's draw of one of the other four, traced.
  static int Tirage() {
    Note(EtapeIA::Hasard);
    const int d = engine::Random::Range(0, 4);
    Note(TexteHasard(d));
    return d;
  }

  static inline std::string trace_;
};

template <class M>
void IAListeBase<M>::StyleMene(int style, bool trace) {
  if (style >= 0 && style <= 3 && trace) Note(TexteStyle(style));
  const engine::SceneObject& devant = *Devant;
  switch (style) {
    case 0:
      Ajoute(CatalogueIA::kPousseSimple);
      break;
    case 1:
      PointeDroiteOuGauche(devant);
      break;
    case 2:
      TirSi(ResteBlanc == 0);
      break;
    case 3:
      PousseDroiteOuGauche(devant);
      break;
    case 4: {
      const int d = Tirage();
      StyleMene(d, false);
      break;
    }
    default:
      break;
  }
}

template <class M>
void IAListeBase<M>::StyleJoueur(int style) {
  const engine::SceneObject& devant = *Devant;
  const int b = ResteBlanc, n = ResteNoirs, s = ScoreMene;
  switch (style) {
    case 2:
      TirSi(b < n);
      Note(EtapeIA::EtPousse);
      PousseDroiteOuGauche(devant);
      break;
    case 4: {
      const int d = Tirage();
      switch (d) {
        case 0:
          Ajoute(CatalogueIA::kPousseSimple);
          TirSi(true, EtapeIA::EtTire);
          PousseDroiteOuGauche(devant);
          break;
        case 1:
          PointeDroiteOuGauche(devant);
          break;
        case 2:
          Ajoute(CatalogueIA::kTir);
          PousseDroiteOuGauche(devant);
          Note(EtapeIA::EtPousseCote);
          break;
        default:
          PousseDroiteOuGauche(devant);
          if (!Tient(CatalogueIA::kPousseGauche) && b < n && s > 1) {
            Note(EtapeIA::Tire);
            Ajoute(CatalogueIA::kTir);
          }
          break;
      }
      break;
    }
    default:
      StyleMene(style, true);
      break;
  }
}

template <class M>
void IAListeBase<M>::MakeList() {
  using C = CatalogueIA;
  const RestesIA restes = M::Restes();
  ResteBlanc = restes.blanc;
  ResteNoirs = restes.noirs;
  const int s = ScoreMene, b = ResteBlanc, n = ResteNoirs;
  const int level = M::Niveau();
  const int style = M::Style();
  const engine::SceneObject* first = Classement.empty() ? nullptr : Classement[0].get();
  const engine::SceneObject* coch = Bouchon.get();
  trace_.clear();

  if (s < 0) {
    Note(EtapeIA::Gagne);
    if (first && coch &&
        engine::Vec3::Distance(IAGeometrie::Pos(*first), IAGeometrie::Pos(*coch)) < 1) {
      Note(EtapeIA::GagneProche);
      Ajoute(level < 6 ? C::kPlaceOppose : C::kPlaceEntre);
    }
    Ajoute(C::kPointeSimple);
    TirSi(b < n);
    AddPointeHasard();
    if (Devant) {
      Note(EtapeIA::GagneDevant);
      if (DistanceDevant > 0.2f) {
        Note(EtapeIA::Lob);
        Ajoute(C::kLob);
      }
      StyleMene(style, true);
    } else {
      Note(EtapeIA::GagneSansDevant);
    }
  } else if (s == 0) {
    Note(EtapeIA::Egal);
    Ajoute(C::kPointeSimple);
    AddPointeHasard();
  } else {
    Note(EtapeIA::Perd);
    if (first && coch) {
      const float d = engine::Vec3::Distance(IAGeometrie::Pos(*coch), IAGeometrie::Pos(*first));
      const engine::SceneObject* second = Classement.size() > 1 ? Classement[1].get() : nullptr;
      if (d > 0.15f && second && M::Propre(*second) &&
          engine::Vec3::Distance(IAGeometrie::Pos(*second), IAGeometrie::Pos(*first)) > 0.2f && d < 0.6f && b < n) {
        Note(EtapeIA::PerdDerriere);
        if (level > 10) Ajoute(C::kTirPousse);
        Ajoute(C::kTir);
      }
      if (d < 1) {
        Note(EtapeIA::PerdProche);
        if (IAGeometrie::Pos(*coch).z < IAGeometrie::Pos(*first).z)
          Ajoute(level > 4 ? C::kPlaceOppose : C::kPlaceEntre);
        else
          Ajoute(C::kPlaceOppose);
      }
    }
    Ajoute(C::kPointeSimple);
    if (Devant) {
      Note(EtapeIA::PerdDevant);
      if (DistanceDevant > 0.17f) {
        Note(EtapeIA::Lob);
        Ajoute(C::kLob);
      }
      if (b == 0 && s > 1) {
        Note(EtapeIA::TirBouchon);
        Ajoute(C::kTirBouchon);
      }
      TirSi(b < n);
      if (level > 10) {
        Note(EtapeIA::PousseNiveau);
        Ajoute(C::kPousseSimple);
      }
      StyleJoueur(style);
      TirSi(true);
    } else {
      Note(EtapeIA::PerdSansDevant);
      AddPointeHasard();
      if (DistanceDevant > 0.2f) {
        Note(EtapeIA::Lob);
        Ajoute(C::kLob);
      }
      if (level > 10) {
        Note(EtapeIA::PousseNiveau);
        Ajoute(C::kPousseSimple);
      }
      Note(EtapeIA::PerdSansDevantTir);
      Ajoute(C::kTir);
    }
  }
  M::FinTrace(trace_);
}

}  // namespace game
