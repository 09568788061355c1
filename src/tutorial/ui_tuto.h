// The tutorial's match screen on "Main": the two side panels (titles and
// ball icons, no scores of their own), the pause button that opens the
// chapter menu, the throw-mode button with the ring of waiting dots behind
// it, and the hint pop-up. It hides the panels and the pause button while
// the player aims or looks at the enlarged overhead view. The widgets are
// made by the scene (EcranTuto) and handed over here.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"

namespace engine {
class SceneObject;
struct Sprite;
}  // namespace engine

namespace game {

class UITuto : public engine::Component {
 public:
  using Objet = engine::Ref<engine::SceneObject>;
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  static constexpr int kTexteTirer = 23;
  static constexpr int kTextePointer = 24;
  static constexpr double kPasPoints = 0.05;  // game seconds between two turns of the dots

  static inline bool Patiente = false;  // the waiting dots turn

  // Scene values.
  Objet can;      // the screen canvas: parent of the touch hint pop-up
  Objet canVise;  // the aiming canvas: parent of the tilt hint pop-up
  Objet BoutonPause;
  Objet FondCamplan;  // the overhead view's frame, a highlight target
  std::string AlertePrefab = "AlertePop";
  SpritePtr texTire, texPointe;
  // 0: the dots' frame (child 0 holds the dots); 1: the throw-mode button
  // (child 0 is its label).
  std::array<Objet, 2> UITirePointe;
  // 0 panel, 1 and 5 its texts, 2 3 4 ball icons from the left.
  std::array<Objet, 6> UIScoreBlanc, UIScoreNoir;
  std::array<Objet, 12> Pts;

  Objet AlerteInstance;  // empty once the pop-up has removed itself
  std::array<engine::Color, 12> PtsColors{};
  int OffsetPts = 0;

  // The colour entry of dot i when the ring is turned by `offset` (0 to 11).
  static int IndexCouleur(int i, int offset);

  void ChangeTirePointe();
  void RegleTirePointe();
  void SetPointe();
  void TweenTirePointe(bool monte);
  void CacheTirePointe();
  void AfficheTirePointe();
  void CacheBoutonPause();
  void MontreAlerte();
  void DestroyAlerte();
  // The layout, from the current screen size.
  void Replace();

 protected:
  void Start() override;

 private:
  engine::Routine TournePoints();
  engine::Routine AttendsFinMasque(bool masque);
  void MontreMode(bool pointe);
  bool MontrePointe() const;

  engine::RoutineHandle points_;
};

}  // namespace game
