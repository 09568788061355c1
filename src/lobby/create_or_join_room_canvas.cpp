/*
 * Show picks the widget group from ui->Affichage, while Hide turns off just the panel object and
 * leaves the groups as they are.
 */
#include "lobby/create_or_join_room_canvas.h"

#include "lobby/mui.h"
#include "lobby/rooms_canvases.h"

namespace game {

namespace {
void Active(const CreateOrJoinRoomCanvas::Groupe& groupe, bool on) {
  for (const auto& o : groupe)
    if (o) o->SetActive(on);
}
}  // namespace

void CreateOrJoinRoomCanvas::FirstInitialize(RoomsCanvases& canvases) { _roomCanvases = &canvases; }

void CreateOrJoinRoomCanvas::Show() {
  object().SetActive(true);
  // All groups go off before one comes on, so the previous screen's widgets cannot linger; a
  // screen without a group shows none.
  for (const Groupe* g : {&uiCreer, &uiJoin, &uiDeconnecte, &uiDepart}) Active(*g, false);
  if (!ui) return;
  switch (ui->Affichage) {
    case Mui::Affiche::Creer: Active(uiCreer, true); break;
    case Mui::Affiche::Join: Active(uiJoin, true); break;
    case Mui::Affiche::DeconnecteClient: Active(uiDeconnecte, true); break;
    case Mui::Affiche::Depart: Active(uiDepart, true); break;
    default: break;
  }
}

void CreateOrJoinRoomCanvas::Hide() { object().SetActive(false); }

}  // namespace game
