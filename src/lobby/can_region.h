// The region list of the lobby: a title, a background and a scroll view
// whose content holds one row per region, each row's first child a text.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class CanRegion : public engine::Component {
 public:
  static constexpr int kRegions = 14;
  static constexpr int kPremierTexte = 106;  // row k reads lobby text 106 + k
  static constexpr float kCapRangee = 0.042f;

  engine::Ref<engine::SceneObject> Fond, ScrollRegion, ContentRegion, Titre;

  // Lays the list out for the current screen and fills the rows' texts.
  void Place();
};

}  // namespace game
