// What a mode's scene controller gives the shared match objects: the object
// in hand, the main camera, the throw flags, the sides' values and its rule
// data. Each object template checks its controller against this at once, so
// a controller that lacks a member is named in the first error.
#pragma once

#include <concepts>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "play/regles_mode.h"

namespace engine {
class SceneObject;
}

namespace game {

class SonsManageur;

template <class C>
concept ControleurPartie = requires(C& c, bool blanche, engine::Vec3 p) {
  { C::bec } -> std::same_as<engine::Ref<engine::SceneObject>&>;      // the object in hand
  { C::mainCam } -> std::same_as<engine::Ref<engine::SceneObject>&>;  // the match camera
  { C::Lancer } -> std::same_as<bool&>;                               // a throw is under way
  { C::Effet } -> std::same_as<bool&>;                                // the spin swipe may be drawn
  { C::Fin } -> std::same_as<bool&>;                                  // the scene is ending
  { C::kRegles } -> std::convertible_to<const ReglesMode&>;
  { C::SonsActifs() } -> std::same_as<SonsManageur*>;
  { C::Pointe(blanche) } -> std::same_as<bool>;        // that side points
  { C::AuTour(blanche) } -> std::same_as<bool>;        // that side throws now
  { C::LanceurPointe() } -> std::same_as<bool>;        // the thrower points
  { C::Resistance(blanche) } -> std::same_as<float>;  // that side's landing drag
  { C::Rebond(blanche) } -> std::same_as<float>;      // that side's carreau rebound
  { C::EnMouvement() } -> std::same_as<bool>;          // bodies move after a throw
  c.Trace(p);  // a ground mark under a rolling ball
};

}  // namespace game
