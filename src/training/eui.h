// The training screen, on the screen canvas: the training menu (shooting or
// pointing, the five trials and the full series, the rules page, back),
// and during play the score board, the overhead view's frame, the pause
// button and the hint pop-up; at the end of a full series the results and
// the new-record panels. Its children are addressed by position.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "training/ecran_entrainement.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class ELogic;
class SonsManageur;

class EUI final : public EcranEntrainement {
 public:
  using Image = std::shared_ptr<const engine::Sprite>;

  // The screen's children.
  enum Ecran { kMenu = 0, kJeu, kCompteur, kResultats, kCadrePlan, kBoutonPause, kPause, kRecord, kEnfants };
  // The training menu's children.
  enum Menu {
    kFond = 0, kCadre, kInterieur, kBarreTitre, kTitre, kSousTitre, kEpreuve1, kTout = kEpreuve1 + 5, kRegles,
    kRetour, kPageRegles, kTir, kPointe, kEnfantsMenu
  };
  // The pause menu's own controls (the control choice panel after them is the pause's).
  enum Pause {
    kPauseFond = 0, kPauseCadre, kPauseTitre, kCigalesTexte, kCigales, kVibrationTexte, kVibration, kControle,
    kContinuer, kQuitter, kTuto, kChoix, kEnfantsPause
  };
  // The control choice panel's children; each choice button has its label,
  // its demonstration picture and its check box.
  enum Choix {
    kFondGyro = 0, kCadreGyro, kTitreTest, kTextDisponible, kTextEnabled, kImageDisponible, kImageEnabled,
    kTextBougez, kBoutonTactile, kBoutonGyro, kImageCible, kImagePointeur, kEnfantsChoix
  };
  static constexpr int kEnfantsCompteur = 6, kEnfantsResultats = 8, kEnfantsRecord = 6;
  // Texts of the training table.
  enum Texte {
    kTxtPause = 0, kTxtCigales, kTxtVibrations, kTxtContinuer, kTxtQuitter, kTxtTactile, kTxtGyroscope,
    kTxtResultats, kTxtPoints, kTxtPrecision, kTxtOk, kTxtRetour, kTxtRegles, kTxtTout, kTxtRecord, kTxtPageRegles,
    kTxtEntrainement, kTxtEpreuves, kTxtTutoriel, kTxtTest = 21, kTxtDisponible, kTxtAllume, kTxtBougez,
    kTxtTir = 31, kTxtPointe = 32
  };
  static constexpr float kFacteurC1 = 0.042f, kFacteurC2 = 0.04f;

  // The pause menu's gyroscope test waits for movement: the reader feeds
  // it instead of turning the aiming camera. Cleared when the scene starts.
  static inline bool TestGyro = false;

  Image checkOff, checkOn;
  Image ongletChoisi, ongletAutre;  // the shooting/pointing switch's chosen and other side
  bool AfficheRegle = false;
  engine::Ref<ELogic> elo;
  engine::Ref<engine::SceneObject> menu;
  engine::Ref<engine::SceneObject> CamCible;
  engine::Ref<engine::SceneObject> BoutonTactile, BoutonGyro;  // the control choice
  float TailleMenu = 0.95f;
  engine::Ref<engine::SceneObject> AlerteInstance;
  std::string AlertePrefab;
  engine::Ref<engine::SceneObject> canVise, can;
  float PrecisionFin = 0, ScoreFin = 0;
  std::array<Image, 5> EpreuvesTir, EpreuvesPointe;

  void Place();
  void SwitchTirPointe(bool tir);
  void Clic(int valeur);
  void AfficheRegles(bool affiche);
  void AfficheMenu(bool affiche) override;
  void AfficheCamPlan(bool affiche) override;
  void AfficheCompteur(bool affiche) override;
  void AffichePause(bool affiche) override;
  bool AlerteAffichee() const override { return static_cast<bool>(AlerteInstance); }
  void MontreAlerte() override;
  void DestroyAlerte();

  // The results and the records.
  void InitScore() override;
  void RegleScore(int index, int score, float pourcent) override;
  void AfficheResultats(float score, float Precision) override;
  void RetourOKResultat();
  void AfficheNouveauRecord(bool score);

  // The pause menu's ways on: back to the series, or out of it to the menu.
  void RetourContinuer();
  void RetourQuitter();
  void BoutonTuto();
  // The pause menu's settings and the control choice.
  void RetourSliderCigales(float valeur);
  void RetourVibration();
  void RetourBoutonTactile();
  void RetourMode(bool affiche);
  void SelectTactile();
  void SelectGyro();
  void SetMode();
  void PlaceTest();
  // Hides the control choice panel's children, the test's lines with them.
  void CacheChoix();

  // A font-size cap from the current screen.
  static int Cap(float W, float H, float facteur) { return static_cast<int>((W + H) / 2 * facteur); }

  // A number as the board and the panels show it: its shortest decimal,
  // with "." whatever the locale.
  static std::string Decimal(float valeur);

  engine::SceneObject* Partie(int ecran) const;
  engine::SceneObject* DuMenu(int i) const;

 protected:
  void Start() override;

 private:
  static void Montre(engine::SceneObject* o, bool montre);
  void Demarre();
  void CameraDuProfil();
  void Verifie() const;
  void PlaceMenu(float W, float H);
  void PlaceJeu(float W, float H);
  void PlacePause(float W, float H);
  void TexteDe(engine::SceneObject* o, int index, int cap = 0);
  engine::SceneObject* DuChoix(int i) const;
  void Clique() const;
  SonsManageur* Sons() const;
};

}  // namespace game
