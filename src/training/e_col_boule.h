// The contact trigger on a training ball's first child; the training
// controller links it when it lays a throw out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class ELogic;

class EColBoule : public engine::Component {
 public:
  engine::Ref<ELogic> elo;
};

}  // namespace game
