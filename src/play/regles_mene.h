// The rules of a mène that need no scene: the order of the ranked balls, the
// mène score read from the ranking, and who throws next. Each mode's
// controller feeds them from the court and applies their answers; where the
// modes differ, a `Rangement` row says how.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

namespace game {

class ReglesMene {
 public:
  ReglesMene() = delete;

  static constexpr int kBoulesParEquipe = 3;
  static constexpr int kScoreGagnant = 13;
  static constexpr int kSansPlafond = std::numeric_limits<int>::max();

  // How a mode ranks the balls and who throws the next jack.
  struct Rangement {
    float zClasse;     // a ball is ranked only beyond this depth
    bool noiresDabord;  // on an exact tie the black ball ranks first
    int plafond;        // places over which the leading run counts
    float pasRepos;     // seconds between rest checks; 0: every physics step
    bool relanceParPremierDuCamp;  // the scoring side's first seat throws the next jack
  };
  static constexpr Rangement kSolo{-std::numeric_limits<float>::infinity(), true, kBoulesParEquipe, 0, false};
  // The pool's balls are listed white first; parked balls lie short of -1.7.
  static constexpr Rangement kMulti{-1.7f, false, kSansPlafond, 0.1f, true};

  // Indices of `distances` nearest first. The sort is stable, so on equal
  // distances the earlier entry stays first: callers list black balls first.
  static std::vector<int> Ordre(const std::vector<float>& distances);

  // The signed score of a ranking given the side of each ranked ball, nearest
  // first (true: white): the run of same-side balls at the head, counted over
  // the first three places; positive for white. 0 for an empty ranking.
  static int ScoreMene(const std::vector<bool>& blanches, int plafond = kSolo.plafond);

  // One ball of a mode's list as the ranking sees it.
  struct BouleVue {
    float z = 0;
    float distance = 0;  // to the jack
  };
  // The indices of the balls ranked under `regle`, nearest first; on ties
  // the list's order holds.
  static std::vector<int> Classe(std::span<const BouleVue> boules, const Rangement& regle);

  // Who throws the next jack after a mène of that signed score: 1 the white
  // side's first seat, 2 the black side's, 0 the last thrower.
  static int CodeRelance(int scoreMene) { return scoreMene > 0 ? 1 : scoreMene < 0 ? 2 : 0; }

  // The next ball thrower among seats (team, balls left) in seat order.
  struct Siege {
    int equ = 0;
    int reste = 0;
  };
  // The first ranked ball, when one lies in play.
  enum class Tete { Aucune, Blanche, Noire, Inconnue };
  struct Tour {
    int index = -1;  // -1: nobody has a ball left
    bool tourDesBlancs = true;
  };
  // The side that does not hold the point throws; with no ranked ball the
  // side whose turn it was keeps it; a side out of balls gives way.
  static Tour ProchainJoueur(std::span<const Siege> sieges, Tete tete, bool tourDesBlancs);

  // What the next-thrower step sees once everything is at rest.
  struct Situation {
    int resteBlanc = kBoulesParEquipe;
    int resteNoir = kBoulesParEquipe;
    bool bouchon = true;           // a jack is in play
    int classees = 0;              // balls ranked
    bool premiereBlanche = false;  // the first ranked ball is white
    std::string lastBec;           // name of the last object spawned
    bool commence = true;          // white threw this mène's jack
  };
  struct Suivant {
    std::string nextDrop;  // the drop code; "" once the mène is over
    bool finMene = false;
    bool finBouchon = false;  // the mène ends with a jack-out award
  };
  static Suivant ProchainLanceur(const Situation& s);
};

}  // namespace game
