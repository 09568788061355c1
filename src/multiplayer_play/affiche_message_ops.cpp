// AfficheMessage: the coin toss and the match's messages. A message that
// finds a blocking state (or, for a few, one of the smaller set) open is
// dropped whole: nothing drawn, timed or sent on.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/roles_partie.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "multiplayer_play/piece_multi.h"
#include "play/widgets.h"
#include "profile/sons_manageur.h"
#include "profile/traductions.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
using T = AfficheMessage::Types;

namespace {

// Opens the messages of the coin toss and of the match. The usual path is to test the current
// state, write the texts that depend on the moment, set Affichage, call Afficheur() and start the
// timer routine; some methods then pass the event on through the optional hooks in mes. Texts with
// fixed words come from the state table instead. The toss choice, the lost master, the offline
// switch, the end of the match and the background timeout skip the test and replace whatever is
// open.
const std::string& Tx(int index) { return Traductions::Texte(index); }

// Multiplies the white ball down to half grey, to show a ball of the black side.
constexpr engine::Color kTeinteNoirs{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// Gives the index of the codeOwners field equal to the room's master actor: with fields 3, 1, 2
// and master 1, the seat is 1. Returns -1 without a client or room, when the fields can't be
// split, or when none matches, so callers must check before indexing.
int AfficheMessage::SiegeDuMaitre() const {
  const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  const auto* salle = client ? client->CurrentRoom() : nullptr;
  if (!salle) return -1;
  std::array<std::string_view, kSiegesMax> owners{};
  if (!DecoupeChamps(MultiManager::codeOwners, owners)) {
    Log::Error("codeOwners illisible: ", MultiManager::codeOwners);
    return -1;
  }
  for (std::size_t i = 0; i < owners.size(); ++i)
    if (LireEntierDecimal(owners[i]) == salle->masterActor) return static_cast<int>(i);
  return -1;
}

void AfficheMessage::AfficheChoixTos() {
  Affichage = static_cast<int>(T::ChoixTos);
  Afficheur();
  // Only the online master moves the turn frame. The seat is worked out now, before the routine
  // waits, so a later change of master does not alter it.
  if (RolesPartie::MaitreEnLigne(engine())) StartRoutine(WaitUICadreTOS(SiegeDuMaitre()));
}

engine::Routine AfficheMessage::WaitUICadreTOS(int i) {
  // Without both hooks the wait could not end usefully, so the routine stops here and leaves the
  // frame as it is.
  if (!cadre.PlacesPretes || !cadre.ChangePlaceTOS) {
    Log::Info("CadreTour ChangePlaceTOS: absent, passe");
    co_return;
  }
  // The hook is tested again at each check because it may be cleared during the wait; the routine
  // then keeps waiting.
  co_await engine::Until([this] { return cadre.PlacesPretes && cadre.PlacesPretes(); });
  if (engine::SceneObject* c = mui ? mui->CadreTour.get() : nullptr)
    if (!c->activeSelf()) c->SetActive(true);
  if (cadre.ChangePlaceTOS) cadre.ChangePlaceTOS(i);
}

// The toss with tails called for the master's player. An unset player reads
// as team 0: the coin is thrown for the black side.
void AfficheMessage::LanceePiece(bool pile) {
  const int equipe = MultiManager::Master ? MultiManager::Master->equ : 0;
  // An unexpected team is logged but does not stop the toss: the test equipe == 1 is false, so
  // black throws.
  if (equipe != 1 && equipe != 2) Log::Error("Lance piece: equipe du maitre ", equipe, ", lanceur noir");
  BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  PieceMulti* piece = bm && bm->Euro ? bm->Euro->GetComponent<PieceMulti>() : nullptr;
  if (!piece) {
    Log::Error("Lance piece: pas de piece");
    return;
  }
  piece->Lance(equipe == 1, pile);
}

// The toss counts even when its message can't be shown. The coin, the flag, the hook and the timer
// all come before the Bloque() test, which holds back only the state change and the drawing.
void AfficheMessage::AfficheChoixTosAuto() {
  Log::Info("Afficche TOS Automatique");
  // A master already known is kept. Otherwise the seat is checked against both ends of ListeJeu,
  // since it can be -1 or past the players present.
  if (!MultiManager::Master) {
    const int siege = SiegeDuMaitre();
    if (siege >= 0 && siege < static_cast<int>(MultiManager::ListeJeu.size()))
      MultiManager::Master = MultiManager::ListeJeu[static_cast<std::size_t>(siege)];
  }
  LanceePiece(true);
  choixTosFait = true;
  SetTexte(TitreMessage, Tx(20));
  SetTexte(TextMessage, Tx(42));
  // With no master player found, the hook still runs, with an empty name.
  if (RolesPartie::MaitreEnLigne(engine()) && mes.ClientChoixTos)
    mes.ClientChoixTos(MultiManager::Master ? MultiManager::Master->nom : std::string(), true);
  StartRoutine(TimerTimeOut());
  if (Bloque()) return;
  Affichage = static_cast<int>(T::TOSAuto);
  Afficheur();
}

// Builds three lines: the name, text 19, then text 20 for tails (pile) or 21 for the other side.
void AfficheMessage::AfficheTosClient(const std::string& nom, bool pile) {
  if (Bloque()) return;
  SetTexte(TextMessage, nom + "\n" + Tx(19) + "\n" + Tx(pile ? 20 : 21));
  Affichage = static_cast<int>(T::ChoixTosClient);
  Afficheur();
  StartRoutine(TimerTosClient());
}

void AfficheMessage::AfficheResultatTos(bool pile, const std::string& nom) {
  // Done before the blocking test, so a panel open on the master's screen does not keep the result
  // from the clients. A client only closes its own toss phase.
  if (RolesPartie::MaitreEnLigne(engine())) {
    if (mes.ClientResultatTos) mes.ClientResultatTos(nom, pile);
  } else if (RolesPartie::Client(engine())) {
    MultiManager::TOS = false;
  }
  // The match starts two seconds later whatever is open.
  if (Bloque()) {
    StartRoutine(TimerTOS());
    return;
  }
  Log::Info("Set message Resutat TOS => pile ? ", pile ? "True" : "False", " nom commence : ", nom);
  SetTexte(TitreMessage, Tx(pile ? 20 : 21));
  SetTexte(TextMessage, nom + "\n" + Tx(22));
  Affichage = static_cast<int>(T::ResultatTos);
  Afficheur();
  StartRoutine(TimerTOS());
}

void AfficheMessage::AfficheTimeOut(const std::string& nom, bool EquipeBlancs) {
  if (Bloque()) return;
  SetTexte(TextMessage, nom + "\n" + Tx(18));
  // The tint is set on each showing, white included, because the same ball image serves both sides
  // and would keep the last colour.
  if (auto* boule = Enfant(W(BouleEnMoins), 0))
    if (auto* image = boule->GetComponent<engine::UiImage>())
      image->SetColor(EquipeBlancs ? engine::Color{1, 1, 1, 1} : kTeinteNoirs);
  Affichage = static_cast<int>(T::TimeOut);
  Afficheur();
  StartRoutine(TimerTimeOut());
}

void AfficheMessage::AfficheBouchonHosLimite() {
  if (Bloque()) return;
  // The bare count is kept apart because the hook gets it without " / 3";
  // AfficheBouchonHorsLimiteClient() adds that ending itself. With a count of 2 the panel reads "2
  // / 3".
  const std::string tentatives = std::to_string(mm ? mm->TentativesBouchon : 0);
  SetTexte(TextMessage, tentatives + " / 3");
  Affichage = static_cast<int>(T::BouchonHorsLimite);
  Afficheur();
  StartRoutine(TimerTimeOut());
  if (!MultiManager::ModeHorsLigne && mes.BouchonHorsLimite) mes.BouchonHorsLimite(tentatives);
}

void AfficheMessage::AfficheBouchonHorsLimiteClient(const std::string& message) {
  // Tests the smaller set, so this message can replace some states that would stop the others.
  if (Dans(kPetitsBloquants, Etat())) return;
  SetTexte(TextMessage, message + " / 3");
  Affichage = static_cast<int>(T::MessageBouchonHorsLimiteClient);
  Afficheur();
  StartRoutine(TimerTimeOut());
}

void AfficheMessage::AfficheRemplaceBouchon(const std::string& nom) {
  if (Bloque()) return;
  SetTexte(TextMessage, nom + "\n" + Tx(22));
  Affichage = static_cast<int>(T::RemplaceBouchonHorsLimite);
  Afficheur();
  StartRoutine(TimerTimeOut());
  if (!MultiManager::ModeHorsLigne && mes.BouchonHorsLimiteSwitch) mes.BouchonHorsLimiteSwitch(nom);
}

void AfficheMessage::AfficheSwitchBouchonClient(const std::string& message) {
  if (Bloque()) return;
  SetTexte(TextMessage, message + "\n" + Tx(22));
  Affichage = static_cast<int>(T::MessageSwitchBouchonClient);
  Afficheur();
  StartRoutine(TimerTimeOut());
}

void AfficheMessage::AfficheRemplace(const std::string& de, const std::string& par, bool coupes) {
  if (Dans(kPetitsBloquants, Etat())) return;
  // Tested apart from the smaller set: the lost-master message must stay up. Returning here also
  // leaves CoupePlusHuit untouched and sends nothing.
  if (Etat() == T::MasterDeconnecte) {
    Log::Info("Affichage = MasterDeconnecte ===> Remplace annulé");
    return;
  }
  // Only ever raised here; a call with coupes false keeps an earlier true.
  // AfficheMasterDeconnecte() assigns it both ways.
  if (coupes) CoupePlusHuit = true;
  SetTexte(TextMessage, par + Tx(3) + "\n" + de);
  Affichage = static_cast<int>(T::Remplace);
  Afficheur();
  StartRoutine(TimerMessages(2));
  if (RolesPartie::MaitreEnLigne(engine()) && mes.EnvoiRemplacement) mes.EnvoiRemplacement(de, par);
}

void AfficheMessage::AfficheRemplacementClient(const std::string& de, const std::string& par) {
  if (Bloque()) return;
  SetTexte(TextMessage, par + Tx(3) + "\n" + de);
  Affichage = static_cast<int>(T::RemplacementClient);
  Afficheur();
  StartRoutine(TimerTimeOut());
}

void AfficheMessage::AfficheMasterDeconnecte(bool coupe) {
  Log::Warning("AfficheMasterDeconnecte => coupe: ", coupe ? "True" : "False");
  CoupePlusHuit = coupe;
  StartRoutine(TimerMasterDeconnected());
  Affichage = static_cast<int>(T::MasterDeconnecte);
  Afficheur();
}

void AfficheMessage::AfficheSwitchorsLigne() {
  Affichage = static_cast<int>(T::SwitchHorsLigne);
  Afficheur();
  StartRoutine(TimerTimeOut());
}

void AfficheMessage::AfficheFinDePartie(bool victoire) {
  if (victoire)
    Victoire();
  else
    Defaite();
}

// No blocking test: the end of the match takes over from any state. The title and text come from
// the table row, and the sound is skipped when no sound manager is active.
void AfficheMessage::Victoire() {
  Affichage = static_cast<int>(T::FinDePartieGagne);
  Afficheur();
  StartRoutine(TimerFin());
  if (SonsManageur* sons = MultiManager::SonsActifs()) sons->PlayPouet();
  SetTexte(TextCoupe, "+1");
}

void AfficheMessage::Defaite() {
  Affichage = static_cast<int>(T::FinDePartie);
  Afficheur();
  StartRoutine(TimerFin());
}

// Starts no timer, so the message stays until other code changes the state.
void AfficheMessage::AfficheTimeoutBackground() {
  Affichage = static_cast<int>(T::TimeoutBackground);
  Afficheur();
}

}  // namespace game
