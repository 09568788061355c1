/*
 * Groups plants into square ground cells, so that whole cells can be culled and sorted instead of
 * single plants. The constructor packs the drawn plants' floats cell by cell into one array, and
 * each cell records its range there, its bounds and its tallest plant. Order() tests the cells
 * against the view and appends the visible ranges to the output, sorted by depth. Plants inside a
 * cell keep their stored order.
 */
#include "engine/render/vegetation_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Rounds up so that a partial cell still counts: a side of 2.5 cells gets 3, and a side of zero
// gets 1.
int CellsAlong(float size) { return std::max(1, static_cast<int>(std::ceil(size / VegetationCells::kCellSize))); }

// Positions are centred on the origin, so half the size is added first. The clamp puts a plant on
// the far edge, or beyond it, into the border cell.
int CellOf(float x, float size, int cells) {
  return std::clamp(static_cast<int>(std::floor((x + size / 2) / VegetationCells::kCellSize)), 0, cells - 1);
}

// The view's clipping planes as (a, b, c, d): a point is inside when
// a x + b y + c z + d >= 0 for all six.
std::array<Vec4, 6> Planes(const Mat4& vp) {
  std::array<Vec4, 6> planes;
  for (int i = 0; i < 6; ++i) {
    // Clip space keeps -w <= x, y, z <= w, so each axis gives two planes, w + axis >= 0 and w -
    // axis >= 0. The matrix is indexed by column, then row: i = 3 takes row 1 with a minus, which
    // is w - y.
    const int row = i / 2;
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    planes[static_cast<std::size_t>(i)] = {vp.m[0][3] + sign * vp.m[0][row], vp.m[1][3] + sign * vp.m[1][row],
                                           vp.m[2][3] + sign * vp.m[2][row], vp.m[3][3] + sign * vp.m[3][row]};
  }
  return planes;
}

// If even the furthest corner is behind one plane, the whole box is. A box that is out of view but
// behind no single plane is kept, which costs a draw but loses no plant.
bool Outside(const std::array<Vec4, 6>& planes, Vec3 low, Vec3 high) {
  for (const Vec4& p : planes) {
    // The box's corner furthest along the plane's normal.
    const Vec3 far{p.x >= 0 ? high.x : low.x, p.y >= 0 ? high.y : low.y, p.z >= 0 ? high.z : low.z};
    if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return true;
  }
  return false;
}

}  // namespace

VegetationCells::VegetationCells(VegetationLayers& layers, const std::vector<int>& slotOfKind) {
  const int nx = CellsAlong(layers.size.x), nz = CellsAlong(layers.size.y);
  std::vector<std::vector<const VegetationLayers::Plant*>> plants(static_cast<std::size_t>(nx * nz));
  std::vector<std::vector<float>> slots(plants.size());
  for (int k = 0; k < layers.kindCount() && k < static_cast<int>(slotOfKind.size()); ++k) {
    const int slot = slotOfKind[static_cast<std::size_t>(k)];
    // A negative slot leaves the kind out, as does a kind past the end of slotOfKind.
    if (slot < 0) continue;
    const std::vector<VegetationLayers::Plant>& all = layers.Plants(k);
    const int drawn = layers.DrawnCount(k);
    for (int i = 0; i < drawn; ++i) {
      const VegetationLayers::Plant& p = all[static_cast<std::size_t>(i)];
      // Cells are numbered along z first: with nz = 3, the cell at x 2, z 1 is 2 * 3 + 1 = 7.
      const auto c = static_cast<std::size_t>(CellOf(p.position.x, layers.size.x, nx) * nz +
                                              CellOf(p.position.z, layers.size.y, nz));
      plants[c].push_back(&p);
      slots[c].push_back(static_cast<float>(slot));
    }
  }
  for (std::size_t c = 0; c < plants.size(); ++c) {
    if (plants[c].empty()) continue;
    Cell cell;
    // Read before this cell's plants are added, so it is the index of its first plant.
    cell.first = plantCount();
    cell.count = static_cast<int>(plants[c].size());
    cell.low = plants[c][0]->position;
    cell.high = cell.low;
    for (std::size_t i = 0; i < plants[c].size(); ++i) {
      const VegetationLayers::Plant& p = *plants[c][i];
      const float half = p.width / 2;
      // Positions are at the plant's foot: the box grows by half the width to each side, and by
      // the height upwards only.
      cell.low = {std::min(cell.low.x, p.position.x - half), std::min(cell.low.y, p.position.y),
                  std::min(cell.low.z, p.position.z - half)};
      cell.high = {std::max(cell.high.x, p.position.x + half), std::max(cell.high.y, p.position.y + p.height),
                   std::max(cell.high.z, p.position.z + half)};
      cell.tallest = std::max(cell.tallest, p.height);
      // Order() copies this data in steps of kFloatsPerPlant, so that constant must match the
      // number of floats written here.
      data_.insert(data_.end(), {p.position.x, p.position.y, p.position.z, slots[c][i], p.width, p.height, p.dryness});
    }
    cells_.push_back(cell);
  }
}

// Appends to `out` without clearing it. Depth order is by cell, not by plant.
void VegetationCells::Order(const Mat4& model, const Mat4& viewProjection, float sway, std::vector<float>& out) const {
  const std::array<Vec4, 6> planes = Planes(viewProjection);
  std::vector<std::pair<float, const Cell*>> shown;
  for (const Cell& cell : cells_) {
    Vec3 low = model.TransformPoint(cell.low), high = low;
    // The bits of `corner` pick low or high for x, y and z: 5 is binary 101, so high x, low y,
    // high z. All eight corners are needed because a rotated box can have its extremes at any of
    // them.
    for (int corner = 1; corner < 8; ++corner) {
      const Vec3 p = model.TransformPoint({corner & 1 ? cell.high.x : cell.low.x, corner & 2 ? cell.high.y : cell.low.y,
                                           corner & 4 ? cell.high.z : cell.low.z});
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // Widens the box by how far the tallest plant may lean, so swaying tips at the screen edge are
    // not culled: sway 0.2 on a height of 1.5 adds 0.3 on every side.
    const float reach = std::abs(sway) * cell.tallest;
    low = low - Vec3{reach, reach, reach};
    high = high + Vec3{reach, reach, reach};
    if (Outside(planes, low, high)) continue;
    const Vec3 centre = (low + high) * 0.5f;
    const Vec4 clip = viewProjection * Vec4{centre.x, centre.y, centre.z, 1};
    // Clip z of the box's centre is only a sort key, so it is not divided by w; the smallest comes
    // first.
    shown.push_back({clip.z, &cell});
  }
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, cell] : shown) {
    // Cell ranges count plants, so they are scaled to floats here.
    const auto first = data_.begin() + static_cast<std::ptrdiff_t>(cell->first) * kFloatsPerPlant;
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(cell->count) * kFloatsPerPlant);
  }
}

}  // namespace engine
