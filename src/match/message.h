// The message panel of the solo match, on "Main" beside Principal: one
// typed message at a time (the coin toss, the jack out of bounds, the end
// of the match with the level's stars, the stability report, replay or next
// level, quitting) and the pause menu with its control-mode choice and
// gyroscope test. `Affichage` holds the message shown; the answer buttons
// act on it. Every button first plays the click sound. The shared panel
// shows the messages of the solo table; Affiche adds what is decided then.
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

#include "engine/core/ref.h"
#include "match/principal.h"
#include "play/panneau_base.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class Message final : public PanneauBase<Principal> {
 public:
  static constexpr int kWidgets = 44;

  Message() : PanneauBase(kWidgets) {}

  static inline bool Pause = false;
  static inline bool TestGyro = false;

  // Scene values.
  std::shared_ptr<const engine::Sprite> CheckOn, CheckOff;
  engine::Ref<engine::SceneObject> Can;
  engine::Ref<engine::SceneObject> CamPlan;
  engine::Ref<engine::SceneObject> GyroGO;

  // Run-time state.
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
