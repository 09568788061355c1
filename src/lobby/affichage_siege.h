// What a seat widget shows in each of its ten display states, as one rule
// over the seat's state, the owner codes, the device's role and player, the
// lobby screen and the seat's reservation. The widget applies it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "room/codes_sieges.h"

namespace game {

enum class TypeSiege { Vide = 0, Info, Classe, Pret, WaitInfo, Retour, Remplacer, Verif, Fixe, Reserve };

// Type icons.
inline constexpr int kIconeMaitre = 0, kIconeJoueur = 1, kIconeOrdinateur = 2, kIconeMemeEcran = 3, kIconeFavori = 4;

struct ContexteSiege {
  TypeSiege type = TypeSiege::Vide;
  int siege = 0;
  CodesSieges owners{};
  bool horsLigne = false;
  bool maitre = false;       // this device is the room's master
  std::int32_t acteur = 0;   // this device's player number, 0 outside a room
  int icone = 0;             // the type icon the refresh chose
  std::string reserve{};     // the seat's reserved id
  std::string favori{};      // the reserved id's name among the favourites, "" if none
};

// How the name and detail texts of a seat showing a player are laid out.
enum class MiseSiege { Aucune, HorsLigne, Connecte, Machine };

struct VueSiegeUi {
  bool nom = false, niv = false, detail = false, icone = false, coupe = false, attente = false, fleches = false;
  std::optional<std::string> statut{};  // shown with this text; none: hidden
  std::optional<bool> bouton{};         // the button's state; none: left as it is
  std::optional<bool> ping{};           // the bars; none: left as they are
  bool centre = false;                // shifted back to the middle
  bool efface = false;                // offline, an empty seat forgets its stored player
  MiseSiege mise = MiseSiege::Aucune;
  bool operator==(const VueSiegeUi&) const = default;
};

VueSiegeUi VueDuSiege(const ContexteSiege& c);

// The ball set's name, counted from 0; "" for any other value.
std::string NomBoules(int boules);
// Bars 0 to 3 from a ping in ms.
int PingToLevel(int ms);

}  // namespace game
