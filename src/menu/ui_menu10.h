// Page 10: the games service. The player signs in and out, chooses whether
// the game signs in by itself at launch, opens the service's achievements and
// leaderboards, and keeps the solo level in step with the service's solo
// leaderboard: a higher online level can be loaded, a higher local one is
// posted. The state lives in statics shared with the games-service link
// (UiMenu10Etat); each frame the page derives it again and redraws on change.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/sprite.h"
#include "menu/ui_menu.h"
#include "profile/ui_menu10_etat.h"

namespace game {

class SocialHandeler;

class UiMenu10 : public UiMenu, public UiMenu10Etat {
 public:
  enum Slots {
    kCadre, kMilieu, kInterieur, kRetour, kLibelleRetour, kInfos, kTitre, kReussites, kClassements, kStatut,
    kConnexion, kLibelleReste, kCheck, kJoueur, kImage, kNiveau, kSaveLoad, kAvis, kResultat, kPanneauInfos,
    kSlots
  };
  static constexpr double kAttenteConnectFailed = 5, kAttentePostFailed = 2;

  std::shared_ptr<const engine::Sprite> checkOn, checkOff;
  engine::Ref<SocialHandeler> soh;
  bool AfficheInfos = false;

  void Construit() override;
  void Generate() override;
  void Place() override;
  void SetTextes() override;
  void Clic(int val) override;

  void CheckProgress();
  void Afficheur();
  void SwitchInfos(bool visible);
  void SetRestConnect();
  void RetourBoutonSaveLoad();
  void RetourReussite();
  void RetourClassement();

 protected:
  void Update() override;

 private:
  // What a drawing shows besides the state.
  struct Valeurs {
    int niv, niveau;
    std::string nom;
    bool image;
    bool operator==(const Valeurs&) const = default;
  };
  static Valeurs Dessine();
  engine::Routine RetourConnectFailed();
  engine::Routine RetourPostFailed();
  engine::Routine RetourEchec(const char* nom, double attente);
  // The manager on go_Social, or null.
  static SocialHandeler* Manager();
  void Montre(int slot, bool visible);
  void Ecris(int slot, const std::string& texte, float interligne = 1);
  void PlaceStatut(bool centre);
  void BlocJoueur();
  void Avis(int texte);

  Valeurs dessine_{};
  engine::RoutineHandle echec_{};
  double finTenue_ = 0;  // a drawn PostFailed is not replaced before this time
};

}  // namespace game
