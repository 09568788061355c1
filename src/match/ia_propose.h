// The computer's choice among candidate throws, as far as the throw model
// reads it until the choice is built: the name of the throw chosen.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class IAPropose : public engine::Component {
 public:
  std::string Solution;
};

}  // namespace game
