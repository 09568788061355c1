// The room start timer and the yellow card, both counted on the server clock.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/carton.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/texte_widget.h"
#include "lobby/timer_room.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "room/placement.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;
namespace rt = engine::realtime;

namespace {

rt::RealtimeClient* Client(engine::Engine& e) { return e.GetSystem<rt::RealtimeClient>(); }

void Active(const Mui::Widget& w, bool on) {
  if (w) w->SetActive(on);
}

}  // namespace

// Only the master arms the timer here. A new call stops the earlier wait, so two waits never
// compete to write timerRoomFin.
void Mui::StartTimerRoom() {
  rt::RealtimeClient* client = Client(engine());
  if (!client || !client->IsMasterClient()) return;
  if (timerRoom_) StopRoutine(timerRoom_);
  timerRoom_ = StartRoutine(AttendsHorloge());
}

engine::Routine Mui::AttendsHorloge() {
  // The clock reads 0 until the client's first synchronisation.
  co_await engine::Until([this] {
    const rt::RealtimeClient* client = Client(engine());
    return !client || !client->InRoom() || client->ServerTime() != 0;
  });
  const rt::RealtimeClient* client = Client(engine());
  // Tested again because the wait also ends when the client disappears or leaves the room; the
  // timer must not be armed in those cases.
  if (!client || !client->InRoom()) co_return;
  timerRoomFin = TimerRoom::Fin(client->ServerTime());
  Log::Info("StartTimerRoom => ", *timerRoomFin);
}

// The two countdowns exclude each other: the room timer runs inside a room, the card only outside
// one and on the Depart screen. Both need the connection, since both compare against the server's
// time.
void Mui::LateUpdate() {
  rt::RealtimeClient* client = Client(engine());
  if (Placement::ModeHorsLigne || !client || !client->IsConnected()) return;
  if (client->InRoom()) {
    DecompteSalle(*client);
  } else if (cartonEnCours && Affichage == A::Depart) {
    DecompteCarton(client->ServerTime());
  }
}

// Etape compares the end with the server time and names the step to take. Both expiry steps clear
// timerRoomFin, so that an expiry is handled once and not again on the next frame.
void Mui::DecompteSalle(rt::RealtimeClient& client) {
  const TimerRoom::Decompte d = TimerRoom::Etape(timerRoomFin, client.ServerTime());
  switch (d.pas) {
    case TimerRoom::Pas::Rien: return;
    case TimerRoom::Pas::Titre: Ecris(TitreTimerRoom.get(), d.titre); return;
    case TimerRoom::Pas::TimeOut:
      Ecris(TitreTimerRoom.get(), d.titre);
      TimeOut();
      timerRoomFin.reset();
      return;
    case TimerRoom::Pas::DejaPasse:
      // Only the master may hide its room; elsewhere the room ends with its master.
      if (client.IsMasterClient()) client.SetRoomFlags(std::nullopt, false);
      client.Disconnect();
      Log::Warning("TIMEOUT 2");
      timerRoomFin.reset();
      Montre(A::MessageRoomTimeoutClient);
      return;
  }
}

void Mui::TimeOut() {
  rt::RealtimeClient* client = Client(engine());
  // Read before Disconnect, since the role belongs to the room being left; it chooses between the
  // server's and the client's message.
  const bool maitre = client && client->IsMasterClient();
  if (client) client->Disconnect();
  Log::Warning("TIMEOUT");
  Montre(maitre ? A::MessageRoomTimeoutServer : A::MessageRoomTimeoutClient);
}

// Swaps the home screen between its normal controls and the card: what one state shows or enables,
// the other hides or disables. The flag stored here is what lets LateUpdate run the countdown, and
// the whistle sounds only when the card appears.
void Mui::AfficheCarton(bool carton) {
  cartonEnCours = carton;
  Log::Info("AFFICHE CARTON => ", carton ? "True" : "False");
  for (const Widget* w : {&BoutonCreerDepart, &BoutonRandomDepart, &BoutonFavoris})
    if (auto* b = *w ? (*w)->GetComponent<engine::Button>() : nullptr) b->SetInteractable(!carton);
  for (const Widget* w : {&Compteur, &CompteurFleche})
    if (auto* image = *w ? (*w)->GetComponent<engine::UiImage>() : nullptr) image->SetEnabled(!carton);
  for (const Widget* w : {&BoutonRegion, &TitreRegion, &TextPing}) Active(*w, !carton);
  for (const Widget* w : {&ImageCarton, &TitreCarton, &TimerCarton, &ExpliCarton}) Active(*w, carton);
  if (!carton) return;
  engine::SceneObject* sons = ml ? ml->Sons.get() : nullptr;
  if (auto* s = sons ? sons->GetComponent<SonsManageur>() : nullptr) s->PlaySifflet();
}

// No remaining text means the card has run its time. It is then hidden, which clears cartonEnCours
// and ends these calls, and the stored time goes back to 0.
void Mui::DecompteCarton(std::int32_t maintenant) {
  const std::optional<std::string> reste = Carton::Restant(Progression::CartonTime, maintenant);
  if (!reste) {
    // Logged before the stored time is reset, as the elapsed time is computed from it.
    Log::Warning("=> dif:", Carton::Ecoule(Progression::CartonTime, maintenant));
    AfficheCarton(false);
    Progression::SetCartonTime(0);
    return;
  }
  // Called every frame, so the text is written only when it differs from what is displayed.
  if (engine::Text* t = TexteDe(TimerCarton.get()); t && t->text() != *reste) t->SetText(*reste);
}

}  // namespace game
