/*
 * Runs the lobby as a state machine: other code sets Affichage, then calls Afficheur, which hides
 * the widgets and lets MontreEtat switch on those of the state. Start launches a routine that
 * waits for the lobby, loads the profile and draws the first screen. A second routine waits for
 * the device to leave its room and brings back the home screen. Setting Affichage alone changes
 * nothing on screen.
 */
#include "lobby/mui.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "lobby/can_region.h"
#include "lobby/create_or_join_room_canvas.h"
#include "lobby/current_room_canvas.h"
#include "lobby/m_lobby.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/test_connect.h"
#include "lobby/sieges_ecran.h"
#include "lobby/texte_widget.h"
#include "play/widgets.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "room/codes_sieges.h"

namespace game {

using engine::Log;
using A = Mui::Affiche;

namespace {

// Unset references are skipped, so a scene that lacks a widget still draws the rest of its screen.
void Active(const Mui::Widget& w, bool on = true) {
  if (w) w->SetActive(on);
}

// The game:: prefix reaches the version taking a raw pointer. Without it, name lookup would stop
// at this function. Ecris below does the same.
engine::Text* TexteDe(const Mui::Widget& w) { return game::TexteDe(w.get()); }

void Ecris(const Mui::Widget& w, const std::string& texte) { game::Ecris(w.get(), texte); }

void Taille(const Mui::Widget& w, engine::Vec2 taille) {
  if (w) engine::RectTransform::Of(*w).SetSizeDelta(taille);
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a state added
// without a name. The numbering has gaps at 15, 24 and below the last value, so a cast integer may
// fall through to the empty string.
const char* Mui::Nom(Affiche a) {
  switch (a) {
    case A::Creer: return "Creer";
    case A::Join: return "Join";
    case A::Room: return "Room";
    case A::MessageConnecteServer: return "MessageConnecteServer";
    case A::MessageConnecteReseau: return "MessageConnecteReseau";
    case A::MessageDisconnected: return "MessageDisconnected";
    case A::MessageWLAN: return "MessageWLAN";
    case A::NouvelleIa: return "NouvelleIa";
    case A::Classe: return "Classe";
    case A::DeconnecteClient: return "DeconnecteClient";
    case A::RetrouveIA: return "RetrouveIA";
    case A::MasterQuitte: return "MasterQuitte";
    case A::Depart: return "Depart";
    case A::MessageClientDeconnected: return "MessageClientDeconnected";
    case A::MessageFailedCreate: return "MessageFailedCreate";
    case A::MessageRoomTimeoutServer: return "MessageRoomTimeoutServer";
    case A::MessageRoomTimeoutClient: return "MessageRoomTimeoutClient";
    case A::Filtrage: return "Filtrage";
    case A::Connexion: return "Connexion";
    case A::CreerHorsLigne: return "CreerHorsLigne";
    case A::RoomHorsLigne: return "RoomHorsLigne";
    case A::MessagePartieSupprimee: return "MessagePartieSupprimee";
    case A::PlateformeInvalide: return "PlateformeInvalide";
    case A::NomInvalide: return "NomInvalide";
    case A::Favoris: return "Favoris";
    case A::FavorisInfos: return "FavorisInfos";
    case A::RetrouveReserve: return "RetrouveReserve";
    case A::Region: return "Region";
  }
  return "";
}

// The fraction is cut, not rounded: a 1366 by 768 screen with factor 0.042 gives 1067 × 0.042 =
// 44.8, so 44.
int Mui::Cap(engine::Vec2 ecran, float facteur) {
  return static_cast<int>(std::trunc((ecran.x + ecran.y) / 2 * facteur));
}

// "Marius|2|x" gives "Marius", and a name with no bar is kept whole, because find then returns
// npos. An empty name or one that starts with a bar falls back to text 72.
std::string Mui::TitreSalle(const std::string& nomSalle) {
  const std::string premier = nomSalle.substr(0, nomSalle.find('|'));
  return premier.empty() ? Traductions::Texte(72) : premier;
}

// The texts are chosen for the active scene here because Start's routine already writes some of
// them. Without device services they stay as they were. The room's end time is cleared so that
// none counts down before a room sets it.
void Mui::Awake() {
  if (auto* device = DeviceServices::Of(engine()))
    Traductions::SetTextes(device->store(), engine().activeScene().name);
  timerRoomFin.reset();
}

void Mui::Start() { StartRoutine(Demarre()); }

engine::Routine Mui::Demarre() {
  // A missing MLobby does not block the start; a present one must report ready before anything is
  // placed or drawn.
  co_await engine::Until([this] { return !ml || ml->Pret(); });
  oldPing = 0;
  Place();
  for (engine::SceneObject* w : {SliderGrav.get(), Enfant(CreerHorsLigne.get(), 6)})
    if (auto* s = w ? w->GetComponent<engine::Slider>() : nullptr) s->SetValue(static_cast<float>(Progression::Grav));
  // The profile has to be loaded before the lines below, which read the region, the sound setting
  // and the stored filter from it.
  Progression::Load();
  FiltreStocke();
  SetModeFirst();
  SetDecorsFirst();
  ChangeNomPartie();
  // A negative region means none is kept yet, so the region list comes first; 0 and above go to
  // the connection screen.
  Affichage = Progression::Region < 0 ? A::Region : A::Connexion;
  Afficheur();
  if (engine::SceneObject* entree = Enfant(UiNewNom.get(), 0))
    if (engine::SceneObject* hint = Enfant(entree, 0))
      if (auto* t = hint->GetComponent<engine::Text>()) t->SetText(Traductions::Texte(76));
  if (engine::SceneObject* icone = Enfant(BoutonSonsClient.get(), 0))
    if (auto* image = icone->GetComponent<engine::UiImage>()) image->SetSprite(Progression::SonsClient ? SonsOn : SonsOff);
}

// A missing realtime client counts as not being in a room, which also ends the wait in
// AttendsDepart.
bool Mui::EnSalle() const {
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  return client && client->InRoom();
}

void Mui::StartWaitLeave() { StartRoutine(AttendsDepart()); }

engine::Routine Mui::AttendsDepart() {
  // Start this only once the room is joined: outside a room the condition already holds and the
  // watch would end without seeing a departure.
  co_await engine::Until([this] { return !EnSalle(); });
  // Only the room screens are replaced by the home screen. If a message such as the time-out is
  // already showing, it stays until the player has dealt with it. Classe also serves offline play,
  // hence the second test below.
  const bool ecranDeSalle =
      Affichage == A::Room || Affichage == A::NouvelleIa || Affichage == A::Classe || Affichage == A::RetrouveIA;
  if (ecranDeSalle && !Placement::ModeHorsLigne) {
    Affichage = A::Depart;
    Afficheur();
  }
}

void Mui::Afficheur() {
  // This widget stands for the whole set: until it is wired, nothing is hidden or shown, and the
  // state in Affichage waits for a later call.
  if (!BoutonCommencerHL) return;
  // The back button is on by default; Classe and Region turn it off again in MontreEtat, so this
  // must come before that call.
  Active(ButRetour);
  // A widget that a case of MontreEtat switches on must be hidden here or by one of the panels
  // below, otherwise it would remain on the next screen.
  for (const Widget* w :
       {&ButInfos, &UiNewNom, &BoutonCommencerHL, &FondEq1, &FondEq2, &RoomScrollHorsLigne, &RoomHorLigne,
        &CreerHorsLigne, &FondConnecter, &BoutonConnecter, &BoutonHorsLigne, &MessageUpdateRoom, &Filtrage,
        &BoutonFiltrer, &TitreJoueur, &TitreNiveauJoueur, &TitreCoupe, &TitreRoom, &TitrPretRoom, &BoutonPret,
        &FondDecon, &TextDecon, &ButOuiDecon, &ButNonDecon, &FondDepart, &BoutonCreerDepart, &BoutonRandomDepart,
        &TitreTimerRoom, &ScrollRoom, &FondTitre, &Titre, &ButServer, &ButJoin, &FondMessage, &TextMessage,
        &CompteurFond, &Compteur, &CompteurFleche, &TextPing, &BoutonFavoris, &FondFavoris, &BoutonInfosFavoris,
        &TitrFavoris, &CompteurFavoris, &TitreFavConnect, &ButFavConnect, &BoutonRefreshFavoris, &FondFavConnect, &ScollFriends,
        &TitrePasDAmis, &FondInfosFavoris, &TextInfosFavoris, &TitreRegion, &BoutonRegion, &TitreOuEtesVous,
        &ImageCarton, &TitreCarton, &TimerCarton, &ExpliCarton, &NouveauJoueurs})
    Active(*w, false);
  if (nj) nj->Affiche(false);
  if (canRegion) canRegion->object().SetActive(false);
  if (auto* p = currentRoom.get()) p->Hide();
  if (auto* p = createOrJoin.get()) p->Hide();
  for (const Widget* w : {&CanCreer, &CanJoin, &CanLancement})
    if (*w && (*w)->activeSelf()) (*w)->SetActive(false);
  Log::Info("Afficheur ==> ", Nom(Affichage));
  MontreEtat(Affichage);
}

void Mui::Message(int texte) {
  Ecris(TextMessage, Traductions::Texte(texte));
  Active(FondMessage);
  Active(TextMessage);
}

// The active tab is larger. On 1920 by 1080 it measures 900.6 by 75.6 and the other 889.8 by 64.8.
void Mui::Onglets(bool serveurActif) {
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  const engine::Vec2 actif{(W - 0.11f * H) / 2, 0.07f * H}, autre{(W - 0.11f * H) / 2 - 0.01f * H, 0.06f * H};
  Active(ButServer);
  Active(ButJoin);
  Taille(ButServer, serveurActif ? actif : autre);
  Taille(ButJoin, serveurActif ? autre : actif);
}

void Mui::RedessineSieges() {
  Log::Info("Code owner ", Placement::codeOwners);
  if (!ml) return;
  const bool classe = Affichage == A::Classe;
  // The button count is passed in because entry k of the result is applied to button k with no
  // further bounds check; the list must not be longer than that count.
  const auto redessins = RedessinHorsLigne(classe, Placement::codeOwners, static_cast<int>(ml->BoutonsEquipe.size()));
  for (std::size_t k = 0; k < redessins.size(); ++k) {
    engine::SceneObject* o = ml->BoutonsEquipe[k].get();
    auto* siege = o ? o->GetComponent<SiegeEcran>() : nullptr;
    if (!siege) continue;
    const RedessinSiege& r = redessins[k];
    // Both fields are optional: an empty one leaves the seat's current value, and a seat with
    // neither is not redrawn.
    if (r.vue) siege->SetVue(*r.vue);
    if (r.cliquable) siege->SetCliquable(*r.cliquable);
    if (r.vue || r.cliquable) siege->Redessine();
  }
}

// The helpers come first, then one case per state. Each case assumes that Afficheur has just
// hidden everything, so it only names what to show. Calling it directly would pile one screen on
// another.
void Mui::MontreEtat(Affiche a) {
  const engine::Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  auto entete = [this] {
    for (const Widget* w : {&FondTitre, &TitreJoueur, &TitreNiveauJoueur, &TitreCoupe}) Active(*w);
  };
  // The move screen and the seat dialog show a title in the header's line.
  engine::Text* titre = nullptr;
  // Offline, Classe shows no player header, so no room has to be kept for its title.
  if (a == Affiche::Classe && !Placement::ModeHorsLigne) titre = TexteDe(Titre.get());
  if ((a == Affiche::NouvelleIa || a == Affiche::RetrouveIA || a == Affiche::RetrouveReserve) && nj)
    titre = TexteDe(Enfant(nj->FondTitreNew, 0));
  // A negative number shows the bar but leaves the title's text as it was.
  auto barre = [this](int texte) {
    Active(FondTitre);
    Active(Titre);
    if (texte >= 0) Ecris(Titre, Traductions::Texte(texte));
  };
  auto panneau = [this] {
    if (auto* p = createOrJoin.get()) p->Show();
  };
  auto salle = [this] {
    if (auto* p = currentRoom.get()) p->Show();
  };
  auto horsLigne = [this](bool redessine) {
    for (const Widget* w : {&RoomHorLigne, &RoomScrollHorsLigne, &FondEq2}) Active(*w);
    if (redessine) RedessineSieges();
  };
  switch (a) {
    case A::Creer:
      entete();
      panneau();
      Onglets(true);
      AfficheMode();
      RetourGraviers(false);
      break;
    case A::Join:
      entete();
      panneau();
      Onglets(false);
      // The row is W - 0.13 H wide. The centred filter button takes 0.14 H less, leaving 0.07 H at
      // each end, and the square sound button fills the left one. At 1920 by 1080 the row is
      // 1779.6, the filter button 1628.4 and the sound button 75.6.
      game::Place(BoutonFiltrer, {W - 0.27f * H, 0.07f * H}, {0, 0.28f * H});
      game::Place(BoutonSonsClient, {0.07f * H, 0.07f * H}, {0.035f * H - (W - 0.13f * H) / 2, 0.28f * H});
      ReconstruitSalles();
      break;
    case A::Room: {
      for (const Widget* w : {&TitreTimerRoom, &ScrollRoom, &TitreRoom, &TitrPretRoom, &FondEq1}) Active(*w);
      salle();
      auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
      const auto* room = client ? client->CurrentRoom() : nullptr;
      // With no current room the name is empty, so TitreSalle gives its fallback title and the
      // count below ends in 0.
      Ecris(TitreRoom, TitreSalle(room ? room->name : std::string()));
      const int prets = ml ? ml->_joueursPrets : 0;
      Ecris(TitrPretRoom, std::to_string(prets) + " / " + std::to_string(room ? room->options.maxPlayers : 0));
      // Only the master client gets this button; on the other devices it stays hidden by
      // Afficheur.
      if (client && client->IsMasterClient()) {
        Active(BoutonPret);
        Ecris(BoutonPret, Traductions::Texte(39));
      }
      break;
    }
    case A::MessageConnecteServer: barre(-1); Message(2); break;
    case A::MessageConnecteReseau: barre(-1); Message(1); break;
    case A::MessageDisconnected: Message(70); break;
    case A::MessageWLAN: Message(71); break;
    case A::NouvelleIa:
    case A::RetrouveIA:
      entete();
      Active(NouveauJoueurs);
      if (nj) nj->Affiche(true);
      break;
    case A::Classe:
      barre(88);
      // Undoes the default set by Afficheur: the move screen has no back button, online or
      // offline.
      Active(ButRetour, false);
      if (Placement::ModeHorsLigne) {
        horsLigne(true);
      } else {
        for (const Widget* w : {&ScrollRoom, &FondEq1}) Active(*w);
        entete();
        salle();
      }
      break;
    case A::DeconnecteClient: {
      entete();
      panneau();
      // The question names the player it would remove.
      const auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
      const auto* joueur = client && ml && ml->AVirer ? client->Player(ml->AVirer->actor) : nullptr;
      Ecris(TextDecon, Traductions::Texte(41) + " " + (joueur ? joueur->nickname : std::string()));
      break;
    }
    case A::MasterQuitte: entete(); Message(47); break;
    case A::Depart: {
      for (const Widget* w : {&BoutonFavoris, &FondFavoris, &CompteurFond, &Compteur, &CompteurFleche, &TextPing,
                              &TitreRegion, &BoutonRegion})
        Active(*w);
      entete();
      panneau();
      if (CompteurFleche) CompteurFleche->transform().SetLocalEulerAngles({0, 0, 0});
      // Drawing the home screen empties both seat codes, so owners and teams from the last room do
      // not carry over into the next one.
      Placement::codeOwners = Placement::kCodesVides;
      Placement::codeEquipe = Placement::kCodesVides;
      EcritTitreRegion();
      break;
    }
    case A::MessageClientDeconnected: Message(50); break;
    // No text is written here, so the message shows whatever TextMessage last held. A reason for
    // the failure has to be written there by other code.
    case A::MessageFailedCreate:
      Active(FondMessage);
      Active(TextMessage);
      break;
    case A::MessageRoomTimeoutServer: barre(-1); Message(55); break;
    case A::MessageRoomTimeoutClient: barre(-1); Message(56); break;
    case A::Filtrage:
      Active(Filtrage);
      entete();
      panneau();
      Onglets(false);
      Active(BoutonFiltrer);
      Active(FondJoin);
      Ecris(BoutonFiltrer, Traductions::Texte(46));
      // The button takes the full row here, since this screen does not show the sound button that
      // shares the row on Join.
      Taille(BoutonFiltrer, {W - 0.13f * H, 0.07f * H});
      RetrouveFiltrage();
      break;
    case A::Connexion:
      barre(87);
      for (const Widget* w : {&ButInfos, &FondConnecter, &BoutonConnecter, &BoutonHorsLigne}) Active(*w);
      break;
    case A::CreerHorsLigne:
      Active(FondTitre);
      Active(TitreJoueur);
      Active(CreerHorsLigne);
      AfficheMode();
      RetourGraviers(false);
      break;
    case A::RoomHorsLigne:
      barre(67);
      Active(BoutonCommencerHL);
      horsLigne(true);
      break;
    case A::MessagePartieSupprimee: Message(69); break;
    case A::PlateformeInvalide: Message(73); break;
    case A::NomInvalide:
      Message(75);
      Active(UiNewNom);
      break;
    case A::Favoris:
      // Remove mode is dropped each time the screen is drawn, and the button's label is set again
      // to match.
      ModiFriends = false;
      Ecris(ButFavConnect, Traductions::Texte(94));
      Active(FondTitre);
      for (const Widget* w : {&TitrFavoris, &CompteurFavoris, &FondFavConnect, &TitreFavConnect, &ButFavConnect,
                              &BoutonRefreshFavoris, &ScollFriends, &BoutonInfosFavoris})
        Active(*w);
      // The "no friends" title follows the profile's list, not the result of the lookup started
      // below.
      Active(TitrePasDAmis, Progression::Favoris.empty());
      if (tc) tc->TrouveFavoris();
      break;
    case A::RetrouveReserve: entete(); break;
    case A::FavorisInfos:
      Active(FondTitre);
      for (const Widget* w : {&FondInfosFavoris, &TextInfosFavoris, &TitrFavoris}) Active(*w);
      panneau();
      break;
    case A::Region:
      barre(-1);
      Active(ButRetour, false);
      Active(TitreOuEtesVous);
      if (canRegion) {
        // The list lives on its own object, hidden by Afficheur, and is switched on before it is
        // laid out.
        canRegion->object().SetActive(true);
        canRegion->Place();
      }
      break;
  }
  // Its text is written by now: the nickname and the points make room for it.
  PlaceEntete(titre ? titre->blockRect().width / 2 + 0.01f * H : 0);
  if (a == A::Room || a == A::RoomHorsLigne) {
    const std::string retour = Traductions::Texte(3);
    // The label is put back to text 3 only when it differs, which spares the text a needless
    // update.
    if (engine::Text* t = TexteDe(ButRetour); t && t->text() != retour) t->SetText(retour);
  }
}

}  // namespace game
