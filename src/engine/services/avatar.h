// The picture of a player who has none: a mirrored pattern of squares in a
// colour, both drawn from the name, so the same name always gives the same
// picture and two names rarely share one.
#pragma once

#include <string_view>

#include "engine/core/image.h"

namespace engine {

class Avatar {
 public:
  static constexpr int kSize = 64;
  static Image Generate(std::string_view name);
};

}  // namespace engine
