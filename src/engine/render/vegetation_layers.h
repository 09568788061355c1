// Plants grown over a rectangle of the ground: a list of kinds, each growing
// from its density map with a size and a healthy-to-dry mix varied by noise.
// The detail density is the fraction of the plants drawn; the waving values
// move them in the wind (in the vertex shader). The renderer draws each kind
// in one instanced draw.
//
// The kinds are read as a copy and written back whole; growing again happens
// only when they are written.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/vegetation_kind.h"

namespace engine {

class VegetationLayers : public Component {
 public:
  struct Plant {
    Vec3 position;  // in the object's local frame, at the foot of the plant
    float width, height;
    float dryness;  // 0 healthy .. 1 dry
    float rank;     // drawn when below the detail density
  };

  Vec2 size{10, 10};  // the area, centred on the object, along its local x and z
  std::uint32_t seed = 1;
  float detailDensity = 1;  // 0..1
  float waveStrength = 0;
  float waveSpeed = 0;
  float waveAmount = 0;

  std::vector<VegetationKind> kinds() const { return kinds_; }
  const VegetationKind& kind(int k) const { return kinds_.at(static_cast<std::size_t>(k)); }
  int kindCount() const { return static_cast<int>(kinds_.size()); }
  void SetKinds(std::vector<VegetationKind> kinds);

  // The plants of kind `k`, in rising rank: the first DrawnCount(k) are drawn.
  const std::vector<Plant>& Plants(int k);
  int DrawnCount(int k);
  // Grows again on the next draw (after `size` or `seed` change).
  void Regrow() { grown_ = false; }
  // Changes whenever the plants are grown again, so a drawer can keep its copy.
  std::uint64_t generation() const { return generation_; }

 private:
  void Grow();

  std::vector<VegetationKind> kinds_;
  std::vector<std::vector<Plant>> plants_;
  bool grown_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
