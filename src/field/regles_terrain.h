// How each mode's court builder differs: one rule set per mode, read by the
// one builder (ConstructeurTerrain) that every mode's component runs.
#pragma once

#include <optional>

#include "engine/core/vec.h"

namespace game {

struct ReglesTerrain {
  // Where the decor number comes from.
  enum class Choix { Niveau, Joueur, Tutoriel };
  // What ends a build, and how the side strip is coloured.
  enum class Graviers { Solo, Multijoueur, Aucun };
  enum class Bande { ParDecor, Patch1 };

  Choix choix;
  // The warning "Build decor => " with the player's choice, before anything.
  bool annonceChoix;
  // Trace colour and patch materials from the per-decor tables.
  bool traceEtGraviers;
  // Hard sun shadows before the table; otherwise only soft decors touch them.
  bool ombresDures;
  bool lignesOmbres;  // the painted lines cast shadows
  std::optional<float> profondeurLignes2;
  // Decor 3's overlay: its cut-out and the colour "Color".
  std::optional<float> cutoffOmbres3;
  std::optional<engine::Color> couleurOmbres3;
  bool soleilDecor4;  // decor 4 turns the sun
  // The ground's probe and shadow settings; the tutorial's "sol" takes none.
  bool reglagesSol;
  Graviers graviers;
  const char* logGraviers;
  Bande bande;

  // The custom court.
  struct Pose {
    engine::Vec3 position, rotation;
  };
  bool logQuart;            // "Quart " with the quarter turns
  const char* logSol;       // before the border type and ground texture
  std::optional<Pose> soleilPerso;  // the sun moved and turned first
  bool taillesVegetation;   // sizes from "htveget"
  bool reglagesSansEspeces;  // density and wind also on a terrain without kinds
  bool logTrace;            // "SET COLOR TRACE  "

  static const ReglesTerrain& Solo();
  static const ReglesTerrain& Tutoriel();
  static const ReglesTerrain& Entrainement();
  static const ReglesTerrain& Multijoueur();
};

}  // namespace game
