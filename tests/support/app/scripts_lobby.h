// The lobby's steps as its player takes them, in the game's input-script
// language: the end-to-end tests and the benchmarks write their games'
// scripts with these.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace testing_support::scripts_lobby {

// Lines joined into steps. (Built by appending: GCC 12 at -O2 warns, wrongly,
// of overlapping copies in chains of `+` on strings.)
inline std::string Etapes(std::initializer_list<std::string_view> lignes) {
  std::string s;
  for (std::string_view l : lignes) {
    s += l;
    s += '\n';
  }
  return s;
}

// From a fresh folder to the lobby's home: a region (pressed as soon as the
// list shows), "Jouer en ligne", then the nickname the lobby asks for.
inline std::string Arrivee(const std::string& nom) {
  std::string type = "type ";
  type += nom;
  return Etapes({"screen Region", "press Region2", "screen Connexion", "press BoutonConnecter", "screen NomInvalide",
                 "press UiNewNom/InputNom", type, "press UiNewNom/Ok", "screen Depart"});
}

// A seat's button in a room's list, or one of its parts.
inline std::string Siege(int k, std::string_view partie = {}, std::string_view liste = "ScrollRoom") {
  std::string s(liste);
  s += "/0/0/";
  s += std::to_string(k);
  s += "/Pivot";
  if (!partie.empty()) {
    s += '/';
    s += partie;
  }
  return s;
}

// The master's room of format `mode` (0 Singles ... 3 Triplette).
inline std::string Creation(int mode) {
  std::string s = Etapes({"press BoutonCreerDepart", "screen Creer"});
  for (int k = 0; k < mode; ++k) s += Etapes({"press flmode_droite"});
  // The master's own seat is drawn once its record is complete: its arrows then show.
  s += Etapes({"press ButCreer", "screen Room", "log Set Textes  ==> Liste[0] "});
  return s;
}

// The first room of the list joined once there is one, after a press on
// refresh when asked.
inline std::string Rejoint(bool rafraichit) {
  std::string s =
      Etapes({"press BoutonCreerDepart", "screen Creer", "press ButJoin", "screen Join", "log Add room =>"});
  if (rafraichit) s += Etapes({"press BoutonRefresh"});
  s += Etapes({"press ScrollJoin/0/0/0", "screen Room"});
  return s;
}

// A player added by the master on an empty seat: a computer or another
// person on the master's device, under the name the dialog offers.
inline std::string Ajoute(int k, bool ordinateur, std::string_view liste = "ScrollRoom",
                          std::string_view salle = "Room") {
  std::string ecran = "screen ";
  ecran += salle;
  return Etapes({"press " + Siege(k, {}, liste), "screen NouvelleIa",
                 ordinateur ? "press BoutonNewIa" : "press BoutonMemeEcran", "press ButRetour", ecran});
}

// A side for the seat: its left arrow is white, its right one black.
inline std::string Cote(int k, int equipe, std::string_view liste = "ScrollRoom") {
  return Etapes({"press " + Siege(k, equipe == 1 ? "FlecheGauche" : "FlecheDroite", liste)});
}

// The side of the player's own seat, wherever it is: the only seat of a
// device that is not the master's to show its arrows.
inline std::string MonCote(int equipe) {
  return Etapes(
      {equipe == 1 ? "press ScrollRoom/0/0/*/Pivot/FlecheGauche" : "press ScrollRoom/0/0/*/Pivot/FlecheDroite"});
}

// The match's line: the players, owners and teams.
inline constexpr const char* kFinScript = "log Partie ListeJeu\n";

// A Duel: Marius creates the room and starts once Fanny, who found it in
// the list, has taken the other side.
inline std::string MaitreDuel() {
  return Arrivee("Marius") + Creation(0) + Cote(0, 1) +
         Etapes({"log UpdateRooms owners 1|2|0|0|0|0 equipes 1|2|0|0|0|0", "press BoutonPret"}) + kFinScript;
}
inline std::string ClientDuel() { return Arrivee("Fanny") + Rejoint(false) + MonCote(2) + kFinScript; }

}  // namespace testing_support::scripts_lobby
