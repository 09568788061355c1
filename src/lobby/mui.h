// The lobby's screen controller on "Canvases": one screen state and the one
// drawing that hides every widget of the lobby and shows the state's set.
// Every lobby component sets `Affichage` and calls `Afficheur`. It also keeps
// the two lobby flags other components read, the room's time-out, and the
// watch that brings the home screen back when the device leaves its room.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"
#include "lobby/code_filtre.h"
#include "room/equipe_seri.h"

namespace engine {
class Texture;
namespace realtime {
class RealtimeClient;
}
}  // namespace engine

namespace game {

class MLobby;
class NouveauJoueurs;
class CreateOrJoinRoomCanvas;
class CurrentRoomCanvas;
class CanRegion;
class PlayerUIRoom;
class RoomListingsMenu;
struct ArtSieges;
class TestConnect;

class Mui : public engine::Component {
 public:
  enum class Affiche {
    Creer = 0,
    Join = 1,
    Room = 2,
    MessageConnecteServer = 3,
    MessageConnecteReseau = 4,
    MessageDisconnected = 5,
    MessageWLAN = 6,
    NouvelleIa = 7,
    Classe = 8,
    DeconnecteClient = 9,
    RetrouveIA = 10,
    MasterQuitte = 11,
    Depart = 12,
    MessageClientDeconnected = 13,
    MessageFailedCreate = 14,
    MessageRoomTimeoutServer = 16,
    MessageRoomTimeoutClient = 17,
    Filtrage = 18,
    Connexion = 19,
    CreerHorsLigne = 20,
    RoomHorsLigne = 21,
    MessagePartieSupprimee = 22,
    PlateformeInvalide = 23,
    NomInvalide = 25,
    Favoris = 26,
    FavorisInfos = 27,
    RetrouveReserve = 28,
    Region = 29,
  };
  // The state's name as the log shows it; "" for a value outside the states.
  static const char* Nom(Affiche a);

  using Widget = engine::Ref<engine::SceneObject>;
  using Sprite = std::shared_ptr<const engine::Sprite>;

  // Seats and teams frozen for the match start.
  static inline bool Fixe = false;
  // The yellow card is shown.
  static inline bool cartonEnCours = false;

  Affiche Affichage = Affiche::Region;
  // The server time at which an unstarted room times out; none while unset.
  std::optional<std::int32_t> timerRoomFin;
  float oldPing = 0, pingTimer = 0;
  bool ModiFriends = false;
  engine::Color CouleurOffline{0.45f, 0.45f, 0.45f, 1};
  Sprite CheckOn, CheckOff, SonsOn, SonsOff;
  std::vector<std::shared_ptr<engine::Texture>> decors;
  std::vector<Sprite> modes, gravs;
  std::shared_ptr<const ArtSieges> artSieges;

  engine::Ref<MLobby> ml;
  engine::Ref<CreateOrJoinRoomCanvas> createOrJoin;
  engine::Ref<CurrentRoomCanvas> currentRoom;
  engine::Ref<CanRegion> canRegion;
  engine::Ref<RoomListingsMenu> rlm;
  engine::Ref<TestConnect> tc;
  // The seat dialog, on the widget `NouveauJoueurs`.
  engine::Ref<game::NouveauJoueurs> nj;

  // The widgets, by their names in the scene.
  Widget CanvasBase, Fond, CanCreer, CanJoin, CanLancement;
  Widget ButRetour, ButInfos, ButCreer, BoutonPret, BoutonInfosFavoris;
  Widget FondTitre, Titre, TitreRoom, TitrPretRoom, TitreTimerRoom, TitreJoueur, TitreNiveauJoueur, TitreCoupe;
  Widget ButServer, ButJoin;
  Widget FondMessage, TextMessage;
  Widget TitreNomPartie, InputNom, NomPartiePlaceHolder, FondCreer, ImageDecor, fldecor_droite, fldecor_gauche;
  Widget SliderGrav, FondGrav, ImageGrav, ImageMode, TextMode, flmode_droite, flmode_Gauche;
  Widget FondJoin, ScrollJoin, BoutonFiltrer, BoutonRefresh, BoutonSonsClient;
  Widget FondEq1, FondEq2, ScrollRoom, ContentRoom, RoomHorLigne, RoomScrollHorsLigne, RoomContentHorsLigne;
  Widget FondDepart, BoutonCreerDepart, BoutonRandomDepart;
  Widget FondDecon, TextDecon, ButOuiDecon, ButNonDecon;
  Widget Filtrage, MessageUpdateRoom;
  Widget FondConnecter, BoutonConnecter, BoutonHorsLigne;
  Widget CreerHorsLigne, BoutonCommencerHL, UiNewNom, NouveauJoueurs;
  Widget CompteurFond, Compteur, CompteurFleche, PivotFlechePing, TextPing;
  Widget TitreRegion, BoutonRegion, TitreOuEtesVous;
  Widget FondFavoris, BoutonFavoris, TextBoutonFavoris, TitrFavoris, CompteurFavoris, FondFavConnect, TitreFavConnect,
      ButFavConnect, BoutonRefreshFavoris, ScollFriends, ContentFriends, TitrePasDAmis, FondInfosFavoris, TextInfosFavoris;
  Widget TitreCarton, ExpliCarton, ImageCarton, TimerCarton;
  // The lobby's information panel, opened and closed by "Infos" on screen 19.
  Widget CanInfos;

  void Afficheur();
  // Sizes, positions, labels and font caps of every widget, from the screen.
  void Place();
  // The player header's nickname and points, each on its half of the top
  // line less `milieu` from the centre: room kept for a title on that line.
  void PlaceEntete(float milieu);
  // Watches for the device leaving its room (started when one is joined).
  void StartWaitLeave();
  // The room start timer, on the master only, once the server clock reads.
  void StartTimerRoom();
  // The room's time has run out: disconnected, then the time-out screen.
  void TimeOut();
  // The yellow card shown or removed, with the home buttons it blocks.
  void AfficheCarton(bool carton);
  // The master's seat list for the match: the players in seat order, the
  // seats frozen, the launch overlay on the other devices, and this
  // device's ready sent to the master. A list that does not hold fixes nothing.
  void FixeEquipes(const std::vector<EquipeSeri>& sieges);
  // A row of the region list: the region kept, then the online/offline choice.
  void SetRegion(int region);
  // The home screen's region button: the region list.
  void RetourRegion();
  // The round trip on the dial and under it; only on the home screen.
  void SetPing(int ping);
  // The needle turned to `value` degrees; only on the home screen.
  void Updateping(float value);
  // The player and points titles, as the connection knows them.
  void EcritTitres(const std::string& joueur, const std::string& points);

  // The favourites screen: its rows, rebuilt from the profile and the last
  // lookup; the lookup again; remove mode; one favourite removed.
  void SetFriendList();
  void EffaceFriendList();
  void RefreshfriendList();
  void SwitchRemoveFriends();
  void ClicRemoveFriend(const std::string& id, engine::Ref<engine::SceneObject> rang);
  static constexpr const char* kTagFavori = "reserveFriend";
  // A favourite's row: child 0 its name, 1 its online dot, 2 its remove button.
  static constexpr const char* kModeleFavori = "lobby/RangFavori";
  void OnClick_HorsLigne();
  // "Jouer en ligne": online again, and the connection starts over.
  void OnClick_EnLigne();
  void OnClick_Retour();
  // The tabs do nothing, silently, on their own screen.
  void OnClick_BoutonCreer();
  void OnClick_BoutonJoin();
  void OnClick_DepartCreer();
  void OnClick_DepartRandom();
  void On_Click_Favoris();
  void On_Click_FavorisInfos();
  void OnClick_filter();
  void OnClick_Refresh();
  void UpdateRefresh(float angle);
  void OnClick_DeconOui();
  void OnClick_DeconNon();
  void RetourInfos();
  void RetourBoutonSonClient();
  // The nickname entry's "Ok": a valid name is stored and the connection
  // starts over; an invalid one flashes "Invalide".
  void ValideNewName();
  static constexpr float kDureeRefresh = 0.5f, kDureeFlash = 1.5f;

  // The match options, stored in the profile as they change.
  void OnClick_ChangeMode(bool plus);
  void OnClick_ChangeDecor(bool plus);
  void RetourGraviers(bool clic);
  void RetourInputNom();
  void SetModeFirst();
  void SetDecorsFirst();
  void ChangeNomPartie();
  // Format 0 to 3's name; "" for any other.
  static std::string TitreMode(int mode);
  // The highest built-in decor a player of this solo level is offered.
  static int DecorMax(int niveau);
  // The decor the arrows give next; -1, the custom decor, only with its preview.
  static int DecorSuivant(int decor, bool plus, int niveau, bool apercu);

  // The room filter panel.
  void RetrouveFiltrage();
  void OnChange_Niv(float valeur);
  void OnChange_NivMj(float valeur);
  void FiltreDuel();
  void FiltreDuelX6();
  void FiltreDoublette();
  void FiltreTriplette();
  void SetcodeFiltre(int val, int place);
  // The stored filter's fields; a stored filter that does not read is reset first.
  CodeFiltre::Champs FiltreStocke();
  static constexpr engine::Color kRougeInvalide{1, 0, 0, 1};
  static constexpr engine::Color kGrisHint{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

  // The seat widgets of a room of this format, online or offline.
  void InitScrollRoom(int mode, bool enLigne);
  void OnClick_CreateOffline();
  void OnClick_StartOffline();
  // Seat k's widget, or none.
  PlayerUIRoom* SiegeUi(int k) const;

  // trunc((W + H) / 2 × factor): a font cap of the screen.
  static int Cap(engine::Vec2 ecran, float facteur);
  static constexpr float kCapA = 0.042f, kCapB = 0.032f;
  static constexpr int kMenu = 2;

  // The first field of the room name, or the quick match's title.
  static std::string TitreSalle(const std::string& nomSalle);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  // The room timer and the card count down after the frame's other updates.
  void LateUpdate() override;

 private:
  engine::Routine Demarre();
  // The click of the lobby's buttons, silent in the scene's first second.
  void Clic();
  void Montre(Affiche a);
  void RetourCliquable(bool on);
  void QuitteSalle(engine::realtime::RealtimeClient& client);
  // Until the device is disconnected, then the connection again.
  engine::Routine AttendsReconnexion();
  void FermeDialogue(bool enSalle);
  engine::Routine FlashNomInvalide();
  void ReconstruitSalles();
  void AfficheMode();
  void AfficheDecor(int decor);
  void ChangeCurseurFiltre(int place, float valeur);
  void FiltreFormat(int mode);
  engine::Routine AttendsDepart();
  engine::Routine AttendsHorloge();
  void DecompteSalle(engine::realtime::RealtimeClient& client);
  void DecompteCarton(std::int32_t maintenant);
  void MontreEtat(Affiche a);
  void Message(int texte);
  void Onglets(bool serveurActif);
  void RedessineSieges();
  bool EnSalle() const;
  void EcritTitreRegion();
  engine::Routine AttendsRetraitFavori();
  // The needle's running tween ("pingTween"), stopped by the next reading.
  std::uint64_t pingTween_ = 0;
  std::uint64_t iconTween_ = 0;
  engine::RoutineHandle flash_;
  engine::RoutineHandle timerRoom_;
  // The custom decor's preview as a texture, made at its first showing.
  std::shared_ptr<engine::Texture> apercu_;
  // The filter panel is being filled: its sliders' answers store nothing.
  bool remplitFiltre_ = false;
};

}  // namespace game
