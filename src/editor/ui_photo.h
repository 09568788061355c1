// The terrain editor's screen and scene controller: the intro with the
// stored decor's preview, the video help, the photo or classic background
// choice, the seven tool tabs on a strip that snaps to the tab nearest its
// position, the menu that hides downwards, and the two ways back to the menu.
// Every state's widgets sit on the panel `Fond`, so hiding the panel's
// children clears the state drawn before.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec.h"
#include "engine/render/vegetation_kind.h"
#include "field/decor_manager.h"
#include "field/ecran_editeur.h"

namespace engine {
class Engine;
class Texture;
class VideoPlayer;
struct Sprite;
}  // namespace engine

namespace game {

class Capture;
class CreationTerrain;
class Pipette;

class UIPhoto : public EcranEditeur {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  static constexpr int kTabs = 7;
  static constexpr int kMenu = 2;  // the main menu's scene

  // Flow.
  int lastIndex = 0;
  float lastScroll = 0;
  std::array<float, kTabs> scrollSteps{};
  bool Modification = false;
  bool ChoixClassique = false;
  bool HideMenu = false;
  float tweenLevel = 0;
  float DecalagePop = 0;
  int indexClassique = 0;  // the classic background the chooser shows
  int indexTexture = 0;    // the ground texture the arrows show
  engine::Ref<engine::VideoPlayer> vp;
  engine::Ref<DecorManager> dm;
  engine::Ref<CreationTerrain> ct;
  engine::Ref<Capture> cap;
  Objet go_Fade, Sons;

  // The panel, its frame and the intro.
  Objet Fond, Cadre, IntroMessage, IntroCommencer, IntroVideo, BoutonModifier, ImageExistant, BoutonRetour;
  // The video help.
  Objet VideoPlay, VideoFin;
  // Camera and choice.
  Objet But1, But2, TextBut1, TextBut2, Text, ButQuit2, FondVideo, FondPhoto, FondPermission, TextPermission;
  Objet RawTexture, fleche_droite, fleche_gauche;
  // Tab strip: the tab buttons in tab order, the frame over the centred one, the menu switch and its icon.
  Objet Scroll, Content, CadreScoll, SwitchMenu, IconeSwitch;
  std::array<Objet, kTabs> Tabs;
  std::shared_ptr<const engine::Sprite> flecheOn, flecheOff;
  // Save.
  Objet ButSave, ButQuit;
  // The tool widgets the states show; their handlers belong to the tools.
  Objet Text2, Text4, Text5, sl1, sl2, sl3, sl4, ButIcon, ButCouleurFond;
  Objet ButCouleurSol, TitreTexture, SliderEchelle;
  Objet DropBordures, ButCouleurVeget, TitreDensite, TitreHauteur, TitreVent, slDensite, slHauteur, slVent;
  Objet ButCouleurLumiere, TitreIntensite, TitreReflets, slIntensite, slReflets, DropOmbres, slOmbres, TitreOmbres;
  Objet ButCouleurGraviers, slGraviers, TitreGraviers, ButVuePlan, ButVueZoom;
  // The preview's balls.
  Objet Boules;

  // Tools.
  int TypePicker = 0;   // the colour the picker edits: 0 vegetation, 1 background, 2 light, 3 ground, 4 gravel
  int typeTerrain = 0;  // the border type the vegetation tools act on
  // The vegetation terrains of border types 0 to 3, and the plant kinds each had at start.
  std::vector<Objet> _Terrains;
  std::vector<engine::VegetationKind> _detailVeget, _detailPelouse, _detailRondins, _detailPlanches;
  // The kinds of the current border type, one of the four above; none until
  // the border menu chooses. A colour or height given to it stays with its type.
  std::vector<engine::VegetationKind>* _detailPrototypes = nullptr;
  Objet Picker, ButRetourPicker, ButPipette;
  Objet PrefabPipette;  // the eyedropper's object, hidden until used
  engine::Ref<Pipette> pipette;
  Objet FondTest, RtTest, BoutonFinTest;

  void RetourSiderTaille();
  void RetourSiderRotation();
  void RetourSiderX();
  void RetourSiderY();
  void RetourSliderEchelle();
  void RetourSliderDensite();
  void RetourSliderVent();
  void RetourHauteur();
  void RetourSliderIntensite();
  void RetourSliderRef();
  void RetourSliderCutOmbres();
  void RetourSliderGraviers();
  void Retour90();
  // The record's values on the six sliders the record manager's scene
  // application sets, each followed by its handler.
  void SuitRecord() override;

  void AfficheMenuBordures();
  void CacheMenuBordures();
  void AfficheMenuLumiere();
  void CacheMenuLumiere();
  void SetColorVeget(engine::Color col);
  void SetHauteur(float val);

  void PlacePicker(int type);
  void PickedColor(engine::Color col);
  void RetourPicker();
  void RetourAffichePipette();
  void TweenMenuPip();
  void myUpdatePip(float res);
  void CompletePip();
  // The eyedropper's accepted colour.
  void PipFin(engine::Color col);

  void RetourVueDessus();
  void RetourVueZoom();
  void PlaceTest();
  void FinTestVue();

  void Afficheur() override;
  void UpdateEchelleApercu(float echelle) override;
  void AfficheDebut();
  // The stored preview "/apercu.png", or none (logged).
  static std::shared_ptr<engine::Texture> LoadApercu(const engine::Engine& engine);
  void FindFade();

  void RetourCommence();
  void RetourModif();
  void RetourVideo();
  void RetourVideoFin();
  void RetourBoutonRetour();
  void QuitSimple();
  // Saves the decor and its preview, then goes back to the menu.
  void QuitSave();
  // Where the save writes the preview.
  std::string filePath;
  void RetourBoutonMessage(int val);
  void RetourBouton(int val);
  void ScrollChange();
  void AfficheChoixClassique();
  void RetourFondClassique();
  void CheckOver(engine::VideoPlayer& player);
  void PopMenu();
  void TweenMenu(bool up);
  void myUpdate(float res);
  void Clic();
  void FlecheDroite();
  void FlecheGauche();

  // Step i of the strip for a screen w x h: the first at 0.09 h - 0.5 w,
  // then 0.16 h apart towards negative positions (the pitch of the tabs).
  static float Step(int i, float w, float h);
  // The tab of the step nearest x, the lower one on a tie.
  static int Nearest(const std::array<float, kTabs>& steps, float x);
  // The tab a state belongs to; -1 for the states without one.
  static int Tab(AfficheMessage etat);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Vec2 Ecran() const;
  float ContentX() const;
  void SetContentX(float x);
  bool PhotoChargeable() const;
  // The photo file's picture, as the terrain holds it.
  std::shared_ptr<engine::Texture> Photo() const;
  engine::Routine CaptureApercu();
  // Writes the frame just drawn, without any widget, as the preview; false
  // (logged) when it could not be written.
  bool EcritApercu();
  void QuitteIntro();
  void Quitte();
  void FinVideo();
  void Cache();
  // Hides the panel's children and the preview's switched objects.
  void Vide(bool imageFond);
  // What both camera states show: the panel and the two buttons over the lines.
  void CommunCapture();
  void Montre(const Objet& o, bool on = true) const;
  void Libelle(const Objet& o, int texte) const;
  void Panneau(engine::Vec2 taille, float y) const;
  struct Rang {
    const Objet* titre;
    const Objet* slider;
    float y;  // the title's, in H; the slider sits 0.04 H below
    int texte;
  };

  // Camera on or off, and whether the camera may be used.
  void Camera(bool on) const;
  void Fleche(int pas);
  bool Permission() const;
  void Place();
  void AfficheEtat();
  void AfficheCapture();
  void AfficheCapture2();
  void AfficheAjuste();
  void AfficheTerrain();
  void AfficheBordures();
  void AfficheLumiere();
  void AfficheTest();
  void AfficheSauve();
  // The preview's ground, borders, light and scale from the record.
  void ApercuBordures(const DecorManager::Boulodrome& r);
  void Eclaire(const DecorManager::Boulodrome& r);
  void Rangs(std::initializer_list<Rang> rangs) const;
  // The ground object of a border type, with its border object when `bordures`.
  void MontreSols(int type, bool bordures) const;
  void Ombre(const DecorManager::Boulodrome& r) const;
  void Couleur(const Objet& bouton, engine::Color c) const;
  void Slider(const Objet& o, float valeur) const;
  void Dropdown(const Objet& o, int valeur) const;
  void MontreClassique() const;
  // The texture rectangle of `image` that fills its widget without stretching.
  static void Remplit(const Objet& image);
  float ValeurSlider(const Objet& o) const;
  // The slider's value into the record and onto the preview, logged after `log` when there is one.
  void Regle(const Objet& slider, void (DecorManager::*record)(float), void (CreationTerrain::*apercu)(float),
             const char* log);
  // The vegetation terrain of the current border type, or none.
  engine::SceneObject* TerrainCourant() const;
  void VuesTest(bool plan);
  void LitVegetation();
  // The kinds border type `type` had at start (0 to 3), or none.
  std::vector<engine::VegetationKind>* Couches(int type);
  std::vector<std::shared_ptr<engine::Texture>> ApercusSols() const;

  bool videoAbonne_ = false;
};

}  // namespace game
