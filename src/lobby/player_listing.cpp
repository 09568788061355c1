/*
 * Turns a player's changed properties into his seat record on the master: the owner codes give the
 * seats, SiegeDesProprietes builds the record, and PublieDepuisSalle sends it for each seat he
 * holds. Other devices stop at the first test.
 */
#include "lobby/player_listing.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/proprietes_joueur.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
namespace rt = engine::realtime;

void PlayerListing::ProprietesChangees(MLobby& ml, const rt::RoomPlayer& joueur) {
  Log::Info("OnPlayerPropertiesUpdate ", joueur.actor);
  const rt::RealtimeClient* client = ml.engine().GetSystem<rt::RealtimeClient>();
  if (Mui::Fixe || !client || !client->IsMasterClient()) return;
  const auto owners = LireCodes(Placement::codeOwners);
  int siege = -1;
  // There is no early stop here: siege ends as the highest seat held, so one test against
  // Placement::Liste covers them all. Seats 1 and 4 with a list of 4 give 4 >= 4, and neither is
  // published.
  for (int k = 0; owners && k < kSiegesMax; ++k)
    if (CodeLu((*owners)[k]) == joueur.actor) siege = k;
  if (siege < 0) {
    Log::Info("Joueur ", joueur.actor, " pas dans la liste des owners");
    return;
  }
  if (siege >= static_cast<int>(Placement::Liste.size())) {
    Log::Warning("Place ", siege, " hors liste (", Placement::Liste.size(), ")");
    return;
  }
  const auto record = SiegeDesProprietes(joueur.properties, joueur.actor);
  if (!record) return;
  for (int k = 0; k < kSiegesMax; ++k) {
    if (CodeLu((*owners)[k]) != joueur.actor) continue;
    ml.PublieDepuisSalle({.own = Placement::codeOwners, .eq = Placement::codeEquipe,
                          .sieges = {{k, EquipeSeri::Serialize(*record)}}});
    Log::Info("Siege ", k, " ", record->Nom, " mj ", record->NiveauMJ, " niv ", record->Niveau, " pointe ",
              record->PointeX100, " tir ", record->TireX100);
  }
}

}  // namespace game
