// The standard easing functions, addressable by name ("easeOutExpo",
// "linear", "easeInOutQuad"...). The default is ease-out exponential.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InSine, OutSine, InOutSine,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutExpo;

// Maps t in [0, 1] through the ease; 0 and 1 map to themselves.
float ApplyEase(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
