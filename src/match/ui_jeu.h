// The match screen: lays its widgets out in fractions of the screen when it
// starts, then shows what the match controller asks for: the side panels
// (name, total, balls-left icons), the mène-score badge, the throw-mode
// button and its waiting dots, the pause button, the hint pop-up, and the
// jack-out award's count-down (one ball icon flying into a total per point).
// The widgets are made by the scene (EcranJeu) and handed over here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class UIJeu : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  // Scene values.
  Objet can;       // the screen canvas: parent of the touch hint pop-up
  Objet canVise;   // the aiming canvas: parent of the tilt hint pop-up
  Objet MonteUI;   // the flying ball icon of the jack-out award
  Objet BoutonPause;
  std::string AlertePrefab = "AlertePop";
  Objet AlerteInstance;
  SpritePtr texTire, texPointe;
  // 0: the waiting dots' frame (child 0 holds the dots); 1: the throw-mode
  // button (child 0 is its label).
  std::array<Objet, 2> UITirePointe;
  // 0 panel, 1 name, 2 3 4 balls-left icons from the left, 5 total.
  std::array<Objet, 6> UIScoreBlanc, UIScoreNoir;
  std::array<Objet, 2> UIScoreMene;  // the badge and its text
  std::array<Objet, 12> Pts;         // the waiting dots

  bool ptsOk = false;
  int OffsetPts = 0;
  std::array<engine::Color, 12> PtsColors{};

  static constexpr float kDescente = 0.5f;  // one flight of the jack-out award

  void MontreScore(bool show);
  void MontreNom(bool show);
  void MontreScoreMene(bool show);
  void RegleScoreMene(int score);
  void RegleScoreTotal(bool blanc, int score);
  void UIBoulesRestantes();
  void RegleNom();
  void ChangeTirePointe();
  void RegleTirePointe(bool blanc);
  void ForcePointe();
  void AfficheTirePointe();
  void CacheTirePointe();
  // The computer's waiting points: nobody waits once the match is over.
  void CacheAttente();
  void MontreAlerte();
  void DestroyAlerte();
  void CacheBoutonPause();
  void Descend(int count, bool blanc);
  void FinBouchon();
  void PopScore(bool blanc);
  // The layout, in fractions of the current screen.
  void Replace();

  // Tween callbacks.
  void UpdateTweenTirePointe(engine::Vec2 position);
  void TweenDescend(engine::Vec3 position);
  void TweenDescendFin();

  // What the throw-mode button shows: true for pointing.
  bool MontrePointe() const;

 protected:
  void Start() override;

 private:
  engine::Routine WaitPts();
  engine::Routine AttendsCameras(bool show);
  engine::Routine AttendsFinMasque(bool masque, bool badge);
  void Glisse(float y, bool interactable);
  void MontreMode(bool pointe);
  const std::array<Objet, 6>& Camp(bool blanc) const { return blanc ? UIScoreBlanc : UIScoreNoir; }
  engine::Text* Total(bool blanc) const;

  std::uint64_t glisse_ = 0;  // the running slide of the throw-mode button
};

}  // namespace game
