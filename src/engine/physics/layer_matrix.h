// Which of the 32 collision layers collide with which. Symmetric; every
// pair collides until told otherwise.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(~0u); }
  bool Collides(int a, int b) const;
  void SetCollides(int a, int b, bool collide);

 private:
  std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace engine
