// Modal synthesis: a struck body rings as a sum of damped sine modes. Each
// mode is a two-pole resonator, so the bank can be struck by an impulse or
// driven by any excitation (a train of gravel grains).
#pragma once

#include <vector>

namespace engine {

class ModalBank {
 public:
  explicit ModalBank(float sampleRate) : sampleRate_(sampleRate) {}

  // A unit impulse makes this mode ring at `amplitude`, falling by 60 dB
  // over `decaySeconds`.
  void AddMode(float frequency, float amplitude, float decaySeconds);
  float Process(float excitation);

 private:
  struct Mode {
    float gain, a1, a2, y1, y2;
  };

  float sampleRate_;
  std::vector<Mode> modes_;
};

}  // namespace engine
