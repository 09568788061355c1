/*
 * Works out rankings, an end's score and who throws next from values passed in, with no state kept
 * between calls. Balls are handled by index, so results refer back to the caller's own lists.
 */
#include "play/regles_mene.h"

#include <algorithm>
#include <numeric>

namespace game {

// Equal distances keep their input order: {3, 1, 1} gives {1, 2, 0}.
std::vector<int> ReglesMene::Ordre(const std::vector<float>& distances) {
  std::vector<int> ordre(distances.size());
  std::iota(ordre.begin(), ordre.end(), 0);
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return distances[a] < distances[b]; });
  return ordre;
}

// Expects colours from the closest ball outward. White, white, black gives 2, and black, white
// gives -1. A non-empty list scores at least 1 even if `plafond` is lower.
int ReglesMene::ScoreMene(const std::vector<bool>& blanches, int plafond) {
  if (blanches.empty()) return 0;
  const bool camp = blanches[0];
  int n = 1;
  while (n < plafond && n < static_cast<int>(blanches.size()) && blanches[n] == camp) ++n;
  return camp ? n : -n;
}

std::vector<int> ReglesMene::Classe(std::span<const BouleVue> boules, const Rangement& regle) {
  std::vector<int> enJeu;
  std::vector<float> distances;
  for (std::size_t i = 0; i < boules.size(); ++i) {
    // A ball exactly on the limit is left out, and so is one whose z is not a number.
    if (!(boules[i].z > regle.zClasse)) continue;
    enJeu.push_back(static_cast<int>(i));
    distances.push_back(boules[i].distance);
  }
  std::vector<int> ordre;
  // Ordre ranks positions in the filtered list, so they are mapped back: with balls 0 and 2 kept
  // at distances 5 and 2, the result is {2, 0}.
  for (int k : Ordre(distances)) ordre.push_back(enJeu[static_cast<std::size_t>(k)]);
  return ordre;
}

ReglesMene::Tour ReglesMene::ProchainJoueur(std::span<const Siege> sieges, Tete tete, bool tourDesBlancs) {
  if (tete == Tete::Blanche) tourDesBlancs = false;
  if (tete == Tete::Noire) tourDesBlancs = true;
  auto premier = [&](int equipe) {
    for (std::size_t i = 0; i < sieges.size(); ++i)
      if (sieges[i].equ == equipe && sieges[i].reste > 0) return static_cast<int>(i);
    return -1;
  };
  const int camp = tourDesBlancs ? 1 : 2;
  int index = premier(camp);
  // When the side due has no balls left the other side plays, but the returned flag still names
  // the side due. Index -1 means nobody can throw.
  if (index < 0) index = premier(3 - camp);
  return {index, tourDesBlancs};
}

ReglesMene::Suivant ReglesMene::ProchainLanceur(const Situation& s) {
  // Leaving out the first letter accepts the name with or without a capital.
  const bool noirLance = s.lastBec.find("oir") != std::string::npos;
  const bool blancLance = s.lastBec.find("anc") != std::string::npos;
  if (s.resteBlanc == 0 && s.resteNoir == 0) return {"", true, false};
  if (!s.bouchon) {
    const bool award = s.resteBlanc == 0 || s.resteNoir == 0;
    return {"c", award, award};
  }
  // With no ball ranked, the side that just threw goes again while it has balls; failing that, the
  // side that opened comes first.
  if (s.classees == 0 && noirLance && s.resteNoir >= 1) return {"n"};
  if (s.classees == 0 && blancLance && s.resteBlanc >= 1) return {"b"};
  if (s.classees == 0) {
    if (s.commence) return {s.resteBlanc >= 1 ? "b" : "n"};
    return {s.resteNoir >= 1 ? "n" : "b"};
  }
  // The checks above ensure that at least one side still has balls here.
  if (s.resteBlanc == 0) return {"n"};
  if (s.resteNoir == 0) return {"b"};
  // The side that does not hold the point throws.
  return {s.premiereBlanche ? "n" : "b"};
}

}  // namespace game
