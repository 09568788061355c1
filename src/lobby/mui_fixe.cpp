// Each device's team fix from the master's seat list, before the match.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/current_room_canvas.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/player_ui_room.h"
#include "lobby/regles_depart.h"
#include "room/placement.h"

namespace game {

using engine::Log;

// Writes the received seats into the placement, then reports this device as ready. The list is
// logged before any test, so a refused one can still be read in the log.
void Mui::FixeEquipes(const std::vector<EquipeSeri>& sieges) {
  for (std::size_t i = 0; i < sieges.size(); ++i) {
    const EquipeSeri& s = sieges[i];
    Log::Warning("Fixe equipes RECU ==> equipes[", i, "] nom: ", s.Nom, " owner ", s.Owner, " niv ", s.Niveau,
                 " boules ", s.Boules, " j1 ", s.TireX100, " j2 ", s.PointeX100);
  }
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  if (!salle) {
    Log::Error("Fixe equipes hors salle");
    return;
  }
  // Nothing is fixed and no ready sent unless the whole list holds: the room timer ends the room.
  auto joueurs = JoueursFixes(sieges, Placement::codeEquipe, salle->options.maxPlayers, Placement::Liste.size());
  // This return and the one above leave Liste, ListeJeu and Fixe untouched.
  if (!joueurs) return;
  const bool maitre = client->IsMasterClient();
  Placement::ListeJeu.clear();
  for (std::size_t i = 0; i < joueurs->size(); ++i) {
    const Mjoueur& j = (*joueurs)[i];
    // The seat objects in Liste stay in place and only these six fields are overwritten. ListeJeu
    // is emptied and refilled with fresh copies, so a later change to a seat in one does not show
    // in the other.
    Mjoueur& siege = Placement::Liste[i];
    siege.nom = j.nom;
    siege.niv = j.niv;
    siege.bou = j.bou;
    siege.j1 = j.j1;
    siege.j2 = j.j2;
    siege.owner = j.owner;
    // The master gets a null widget here, so only the other devices redraw their seats as fixed;
    // the panel switch below is likewise for them alone.
    if (PlayerUIRoom* widget = maitre ? nullptr : SiegeUi(static_cast<int>(i))) {
      widget->Affichage = TypeSiege::Fixe;
      widget->Afficheur();
    }
    Placement::ListeJeu.push_back(std::make_shared<Mjoueur>(j));
  }
  if (!maitre) {
    if (CanLancement) CanLancement->SetActive(true);
    if (auto* p = currentRoom.get()) p->Hide();
  }
  Fixe = true;
  // Ready goes out last, once the seats are filled and Fixe is set.
  if (PlayerLisingsMenu* plm = ml ? ml->plm.get() : nullptr) plm->ClientPret({client->LocalActor()});
}

}  // namespace game
