// The player's fingers and mouse in the multiplayer match, for whichever
// person this device plays for (`MonTour`), any object in hand: input waits
// while the pause menu or another blocking panel is open, during the toss
// and after the match's end; an end animation cleans a trail left
// over; the aim follows only the object it began with; the spin is drawn
// only for a pointed ball, its end sounded and sent to the master when in a
// room; a wrong gesture asks the match for its hint. A desktop's fingers
// take the fingers' rules, its mouse the mouse's.
#pragma once

#include "multiplayer/multi_manager.h"
#include "play/input_manager_base.h"

namespace game {

class MInput final : public InputManagerBase<MultiManager> {
 public:
  engine::Ref<MultiManager> mm;

  // The swoosh's volume for a swipe whose trail runs `longueur` from its
  // first point to its last: in tenths, rounded half to even.
  static float Volume(float longueur);

 protected:
  void Awake() override;
  bool Suspendu() const override;
  bool EnAnimationDeFin() const override { return MultiManager::AnimFin; }
  bool JackAMoi() const override { return MultiManager::MonTour; }
  bool JoueurAuTour() const override { return MultiManager::MonTour; }
  bool FenetreEffet() const override;
  void RetireAlerte() override;
  void DemandeAlerte() override;
  void MontreViseur() override;
  void Lache(engine::SceneObject& bec) override;
  float VolumeSwoosh(float longueur) const override;
  void TraitTermine() override;
};

}  // namespace game
