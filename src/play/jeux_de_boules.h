// The five ball sets. Each set is two gauges (pointing, rebound); the side's
// three throw parameters follow from them: the drag a pointed ball takes on
// landing (also half its spin factor), the length of the pointing arrow and
// the carreau rebound.
#pragma once

namespace game {

class JeuxDeBoules {
 public:
  JeuxDeBoules() = delete;

  static constexpr int kJeux = 5;
  static constexpr int kJeuReglable = 4;  // set 5, tuned by the player's gauges

  struct Jauges {
    float pointe = 0;  // jauge1
    float rebond = 0;  // jauge2
  };
  struct Parametres {
    float resistance = 0;
    float longFleche = 0;
    float rebond = 0;
  };

  // The gauges of set `index` (0 to 4) for one side. The player's set 5
  // comes from the profile's pointing and shooting gauges; the computer's
  // set 5 is fixed. False for any other index.
  static bool JaugesDuJeu(int index, bool joueur, float jaugePointe, float jaugeTir, Jauges& out);

  // The profile's shooting and pointing gauges that set 1 to 4 stands for,
  // shown and stored by the settings page when the set is chosen. False for
  // set 5, whose gauges the player tunes, and for any other number.
  struct JaugesProfil {
    float tir = 0;
    float pointe = 0;
  };
  static bool JaugesDuProfil(int jeu, JaugesProfil& out);

  // The parameters of a side from its gauges, `decalage` being the scene's
  // gauge offset factor.
  static Parametres Calcule(Jauges jauges, float decalage);
};

}  // namespace game
