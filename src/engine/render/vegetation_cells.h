// The drawn plants of one VegetationLayers bucketed into square cells of its
// area, so that a view takes only the cells its frustum can reach, nearest
// first: drawn front to back, the plants behind fail the depth test before
// their pictures are read, which is most of a meadow seen at eye height.
//
// Each plant goes into the instance data as 7 floats: foot position (x, y,
// z), its kind's slot, width, height, dryness.
#pragma once

#include <vector>

#include "engine/core/mat4.h"
#include "engine/core/vec.h"
#include "engine/render/vegetation_layers.h"

namespace engine {

class VegetationCells {
 public:
  static constexpr int kFloatsPerPlant = 7;
  static constexpr float kCellSize = 0.25f;  // metres of the layers' local frame

  // The first DrawnCount(k) plants of each kind whose slot is not negative.
  VegetationCells(VegetationLayers& layers, const std::vector<int>& slotOfKind);

  // Appends to `out` the plants of every cell the view may show, nearest
  // cell first. `sway` is how far the wind can move a plant's tip, in world
  // units per unit of its height.
  void Order(const Mat4& model, const Mat4& viewProjection, float sway, std::vector<float>& out) const;

  int plantCount() const { return static_cast<int>(data_.size()) / kFloatsPerPlant; }

 private:
  struct Cell {
    Vec3 low, high;  // local bounds of the plants' quads before the wind
    float tallest = 0;
    int first = 0, count = 0;  // plants in data_
  };
  std::vector<Cell> cells_;
  std::vector<float> data_;
};

}  // namespace engine
