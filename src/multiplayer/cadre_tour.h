// The turn frame, on the match screen's canvas: a frame over the panel of
// the player to throw and, once his aiming view is open, one round that
// view. Online both empty as his time runs down on the server clock, yellow
// from half the time, red in the last quarter; when it is up the master
// plays what the missing throw leaves, and a device that no longer reaches
// the internet leaves the match. Offline the frame only shows whose turn it
// is, full and white, with no time limit.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class UiImage;
}

namespace game {

class MultiManager;

class CadreTour : public engine::Component {
 public:
  // Time limits in ms of server time, and the divisors of the drawn fraction.
  static constexpr std::int32_t kLimiteBoule = 60000, kLimiteCourte = 15000, kLimiteTos = 20000;
  static constexpr float kDiviseurBoule = 60000, kDiviseurCourt = 15000;

  // A countdown runs.
  static inline bool EnCours = false;

  // Scene values.
  engine::Ref<engine::UiImage> CadreViseur, img;
  engine::Ref<MultiManager> mm;
  engine::Color Rouge, Jaune, Blanc;

  std::vector<engine::Vec2> Positions;
  engine::Vec2 Taille;
  std::int32_t TimeFin = 0;  // the deadline, in ms of server time
  // The server clock as this device reads it; tests give their own.
  std::function<std::int32_t()> Horloge;

  void Set(engine::Vec2 pos, engine::Vec2 size);
  void ChangePlace(int index);
  void ChangePlaceTOS(int index);
  void StopTime();
  void TimeOut();
  // Online, a release past the turn's time, whether or not this frame's
  // update has seen the time-out yet (a device that stalled reads its input
  // first). Its ball counts as played: sent now, the master would take it
  // for that device's next one, or refuse it. Logged.
  bool LancerEnRetard() const;

  // What is left of the time, over the divisor; the clock may have wrapped
  // between the start and now.
  static float Fraction(std::int32_t fin, std::int32_t maintenant, float diviseur);
  engine::Color Couleur(float fraction) const;
  // The coin and the jack are drawn against 15 s, a ball against 60 s.
  float Diviseur() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  std::int32_t Maintenant() const;
  // Puts the frame on a seat's panel; false, logged, for a seat it has no place for.
  bool Place(int index);
  static void Montre(engine::UiImage* image, bool montre);
  bool expire_ = false;  // the countdown ended in a time-out
};

}  // namespace game
