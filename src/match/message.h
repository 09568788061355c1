// The message panel of the solo match, on "Main" beside Principal: one
// typed message at a time (the coin toss, the jack out of bounds, the end
// of the match with the level's stars, the stability report, replay or next
// level, quitting) and the pause menu with its control-mode choice and
// gyroscope test. `Affichage` holds the message shown; the answer buttons
// act on it. Every button first plays the click sound.
//
// Widgets come from the scene (UIMessage, indexed 0 to 43, empty entries
// allowed); the panel lays them out in fractions of the screen when it
// starts. The pause stops game time; the computer's messages close after
// 1 s of game time, so they stay up while the pause menu is open.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/machine_test_gyro.h"
#include "play/table_panneau.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class Message final : public MachineTestGyro {
 public:
  static constexpr int kWidgets = 44;

  static inline bool Pause = false;
  static inline bool TestGyro = false;

  // Scene values.
  std::vector<engine::Ref<engine::SceneObject>> UIMessage = std::vector<engine::Ref<engine::SceneObject>>(kWidgets);
  std::shared_ptr<const engine::Sprite> CheckOn, CheckOff;
  engine::Ref<engine::SceneObject> Can;
  engine::Ref<engine::SceneObject> CamPlan;
  engine::Ref<engine::SceneObject> GyroGO;

  // Run-time state.
  int Affichage = 0;
  std::vector<engine::Ref<engine::SceneObject>> UiUtilisee;
  std::vector<engine::Ref<engine::RectTransform>> rtUIMessage;
  bool OneVictoire = false;
  engine::Ref<engine::SceneObject> etoile1, etoile2, etoile3;
  std::vector<engine::Ref<engine::SceneObject>> etoiles;
  std::vector<engine::Ref<engine::SceneObject>> CachePause;
  int CacheAffichage = 0;
  std::array<std::string, 3> LabelsPause;  // buttons 8, 9 and 11 before the pause

  void Affiche(const std::string& type);
  void RetourOui();
  void RetourNon();
  void RetourOk();

  // Pause menu and gyroscope test.
  void SwitchPause();
  void Retrouve();
  void RetourVibrations();
  void RetourCigales();
  void RetourVoix();
  void RetourBoutonMode();
  void RetourTactile();
  void RetourGyro();
  void RetourTestGyro();
  // The gyroscope reader's reading of this frame while TestGyro is set.
  bool TestEnCours() const override { return TestGyro; }

  // The star images being animated are scaled to 0.9 times the value.
  void Duree(float value);

 protected:
  void Start() override;

 private:
  void Place();
  void PlaceOption(int index, float y);
  void Click();
  engine::SceneObject* Widget(int index) const;
  engine::Text* Texte(int index) const;  // the widget's own text
  engine::Text* Label(int index) const;  // the text of its child 0
  void SetTexte(int index, const std::string& text);
  void SetLabel(int index, const std::string& text);
  void Position(int index, engine::Vec2 position);
  void Dimensionne(int index, engine::Vec2 taille, engine::Vec2 position);
  void Utilise(std::initializer_list<int> indices);
  void SetCheck(engine::SceneObject* image, bool on) override;
  void MontreResultat(Resultat r) override;
  void ChecksMode();
  void GyroVersCamera(bool useGyro);
  void Ferme();  // clears the panel and lets play go on
  // The messages whose widgets and texts are fixed.
  static const TablePanneau& Table();

  void AfficheEtoiles();
  void TweenEtoile(std::vector<engine::Ref<engine::SceneObject>> liste);
  engine::Routine waitOK();
};

}  // namespace game
