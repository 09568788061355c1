// How a player's reticle moves while it aims, whatever the mode: its mark
// drifts around the aim point and its circle pulses, each leg eased by one
// of five curves drawn at random, both calming as the player's highest
// level reached rises.
#pragma once

#include "engine/core/ease.h"

namespace game {

struct MouvementViseur {
  static constexpr engine::Ease kCourbes[5] = {engine::Ease::InOutSine, engine::Ease::InOutQuint,
                                               engine::Ease::InOutQuad, engine::Ease::InOutCirc,
                                               engine::Ease::InOutCubic};

  // For a highest level reached: the drift's amplitude, which is also the
  // circle's smallest size, and the range of a drift leg's time.
  static float Amplitude(int niveau) { return niveau > 50 ? 0.07f : 0.12f - 0.001f * static_cast<float>(niveau); }
  static void DureeDerive(int niveau, float& min, float& max) {
    if (niveau <= 25) {
      min = 0.5f;
      max = 1;
    } else if (niveau <= 100) {
      max = 1 + 0.01333f * static_cast<float>(niveau - 25);
      min = 0.5f * max;
    } else {
      min = 1;
      max = 2;
    }
  }
};

}  // namespace game
