// The rules of a mène that need no scene: the order of the ranked balls, the
// mène score read from the ranking, and who throws next. Principal feeds them
// from the court and applies their answers.
#pragma once

#include <string>
#include <vector>

namespace game {

class ReglesMene {
 public:
  ReglesMene() = delete;

  static constexpr int kBoulesParEquipe = 3;
  static constexpr int kScoreGagnant = 13;

  // Indices of `distances` nearest first. The sort is stable, so on equal
  // distances the earlier entry stays first: callers list black balls first.
  static std::vector<int> Ordre(const std::vector<float>& distances);

  // The signed score of a ranking given the side of each ranked ball, nearest
  // first (true: white): the run of same-side balls at the head, counted over
  // the first three places; positive for white. 0 for an empty ranking.
  static int ScoreMene(const std::vector<bool>& blanches);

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
