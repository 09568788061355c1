// The message and pause panel of the multiplayer match, on its own canvas
// over the match screen: one typed state at a time (`Affichage`), drawn by
// `Afficheur` from the panel's table (see AfficheMessage::Table). The match
// engine, the messenger's calls, the pause button and the panel's own
// buttons set the state; informational messages close themselves on timers
// that are never cancelled, so a timer also closes whatever is shown when
// it runs out. Blocking states (the pause menu, the quit confirmations, the
// control choice and the gyroscope test) set `Pause` and drop most messages
// that arrive meanwhile. The match goes on under every state.
//
// The pause menu carries the settings, stored at once through the profile:
// the volumes, vibrations, the control (touch or tilt, tilt only once the
// gyroscope test has passed) and the favourites among the room's players.
//
// Widgets come from the scene by index (see Element) or by name; the panel
// lays them out in fractions of the screen height when it starts. What it
// sends to the other devices goes through `mes`, what the turn frame does
// through `cadre`: an empty hook is skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "multiplayer/multi_manager.h"
#include "play/panneau_base.h"

namespace engine {
class Camera;
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class AfficheMessage final : public PanneauBase<MultiManager> {
 public:
  enum class Types : int {
    Pause = 0,
    Remplace,
    ChoixTos,
    Vide,
    MasterDeconnecte,
    ConfirmQuitte,
    TimeOut,
    ChoixTosClient,
    ResultatTos,
    BouchonHorsLimite,
    RemplaceBouchonHorsLimite,
    ChoixGyroTactile,
    TestGyro,
    TOSAuto,
    SwitchHorsLigne,
    FinDePartie,
    ConfirmQuittePerd,
    FinDePartieGagne,
    TimeoutBackground,
    MessageBouchonHorsLimiteClient,
    MessageSwitchBouchonClient,
    RemplacementClient,
  };
  static constexpr int kTypes = 22;

  // The scene's widgets by index.
  enum Element : int {
    FondMessage = 0,
    TitreMessage,
    TextMessage,
    Bouton1,
    Bouton2,
    CadreMessage,
    BouleEnMoins,
    FondGyro,
    CadreGyro,
    PauseBase,
    FondCoupe,
    CadreCoupe,
    TextCoupe,
    ImageCoupe,
    CartonJaune,
    UiFavoris,
    kWidgets
  };
  static constexpr int kEnfantsPause = 13;
  static constexpr int kEnfantTests = 7;  // the panel object's child holding the test widgets

  // States that block play's input, by bit over the state number, and the
  // smaller set the client's off-side message and the toss result respect.
  static constexpr unsigned kBloquants = 0x11821;
  static constexpr unsigned kPetitsBloquants = 0x10021;
  static bool Dans(unsigned masque, Types t) {
    const int n = static_cast<int>(t);
    return n >= 0 && n < 32 && (masque >> n & 1u);
  }
  static const char* Nom(Types t);

  static inline bool Pause = false;
  static inline bool TestGyro = false;
  static inline bool CoupePlusHuit = false;

  AfficheMessage() : PanneauBase(kWidgets) {}

  // Scene values.
  std::shared_ptr<const engine::Sprite> checkOn, checkOff, AddFriend, RemoveFriend;
  engine::Ref<MultiManager> mm;
  engine::Ref<MuiJeu> mui;
  engine::Ref<engine::Camera> cp;
  engine::Ref<engine::SceneObject> CamCible;
  // The control choice's buttons (label, demonstration, check mark) and the
  // test's lines, all under the panel's child 7 with the test's images.
  engine::Ref<engine::SceneObject> ButTactile, ButGyro, TitreTest, TextDisponible, TextEnabled, TextBougez;
  // The favourites' list content, its empty-room text and button template.
  engine::Ref<engine::SceneObject> ContentFriend, TitrePasDamis, ButFriends;

  static constexpr const char* kTagFavori = "friendListGame";

  // What is sent to the other devices of the room.
  struct Envois {
    std::function<void(const std::string& nom, bool pile)> ClientChoixTos, ClientResultatTos;
    std::function<void(const std::string& de, const std::string& par)> EnvoiRemplacement;
    std::function<void(const std::string& message)> BouchonHorsLimite, BouchonHorsLimiteSwitch;
  } mes;
  // The turn frame's toss count-down.
  struct Cadre {
    std::function<bool()> PlacesPretes;  // it knows the seats' places
    std::function<void(int siege)> ChangePlaceTOS;
    std::function<void()> StopTime;
  } cadre;

  // Run-time state.
  std::vector<engine::Ref<engine::SceneObject>> uis, uiTest;
  bool choixTosFait = false;
  engine::Ref<engine::SceneObject> retour;  // the test's outcome while it shows

  Types Etat() const { return static_cast<Types>(Affichage); }
  void Afficheur();
  void PetitMessage(bool petit);
  void Place();

  // Coin toss.
  void AfficheChoixTos();
  void AfficheChoixTosAuto();
  void AfficheTosClient(const std::string& nom, bool pile);
  void AfficheResultatTos(bool pile, const std::string& nom);

  // Match messages.
  void AfficheTimeOut(const std::string& nom, bool EquipeBlancs);
  void AfficheBouchonHosLimite();
  void AfficheBouchonHorsLimiteClient(const std::string& message);
  void AfficheRemplaceBouchon(const std::string& nom);
  void AfficheSwitchBouchonClient(const std::string& message);
  void AfficheRemplace(const std::string& de, const std::string& par, bool coupes);
  void AfficheRemplacementClient(const std::string& de, const std::string& par);
  void AfficheMasterDeconnecte(bool coupe);
  void AfficheSwitchorsLigne();
  void AfficheFinDePartie(bool victoire);
  void Victoire();
  void Defaite();
  void AfficheTimeoutBackground();

  // Buttons.
  void RetourBouton1();
  void RetourBouton2();
  void RetourContinuer();
  void RetourQuitter();
  void AfficheConfirmQuitte();

  // Pause settings.
  void Retrouve();
  void RetourSliderCigales();
  void RetourSliderVoix();
  void RetourVibrations();
  void SetMode();

  // Control choice and gyroscope test.
  void AfficheChoixGyroTactile();
  void RetourMode(bool affiche);
  void SelectTactile();
  void SelectGyro();
  void AfficheTest(bool affiche);

  // Favourites.
  void RetourFavoris();
  void MakeFriendList();
  void RetourBoutonFrienList(const std::string& id, const std::string& nom, bool add);

  bool TestEnCours() const override { return TestGyro; }

  // The widgets of every state, by state number.
  static const TablePanneau& Table();

 protected:
  void Start() override;
  void SetCheck(engine::SceneObject* image, bool on) override;
  void MontreResultat(Resultat r) override;
  void DebutAttente() override;
  engine::Vec2 Deplace(engine::Vec2 pointeur, engine::Vec2 cible, engine::Vec2 lecture, float k,
                       float H) const override;

 private:
  bool Bloque() const { return Dans(kBloquants, Etat()); }
  void Dessine(Types t);
  void BonusCoupe();
  void BulleCarton();
  void ImageCadre(bool on);
  void LanceePiece(bool pile);
  void ChoixPiece(bool pile);
  void QuitteConfirme();
  void PlaceReglages(float H, int U);
  void RoutineTest();
  void MontreTest();
  engine::SceneObject* DeLaPause(int enfant) const;
  engine::SceneObject* W(Element e) const { return Widget(e); }
  // The seat whose owner is the room's master, -1 when none.
  int SiegeDuMaitre() const;

  engine::Routine WaitUICadreTOS(int i);
  engine::Routine TimerTimeOut();
  engine::Routine TimerTosClient();
  engine::Routine TimerTOS();
  engine::Routine TimerMessages(float timer);
  engine::Routine TimerMasterDeconnected();
  engine::Routine TimerFin();
  engine::Routine AfficheFinTest(engine::Ref<engine::SceneObject> texte);
  engine::Routine WaitEnd();
};

}  // namespace game
