/*
 * Sizes a grid for the active children, aligns the whole block inside the padded rect and gives
 * each child its cell through Place. One dimension comes from the constraint or from what fits;
 * the other follows from the number of children.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

namespace {
// How many cells of `cell` with `gap` between them fit in `room`; at least one.
int FitCount(float room, float cell, float gap) {
  // A negative gap as large as the cell would make the divisor zero or negative.
  if (cell + gap <= 0) return 1;
  // Cells need one gap fewer than their number, so a gap is added to the room: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from losing an exact
  // fit.
  return std::max(1, static_cast<int>(std::floor((room + gap + 1e-3f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = Children();
  if (children.empty()) return;
  const Rect in = inner();
  const int n = static_cast<int>(children.size());
  int columns = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = std::min(constraintCount_, n);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    rows = (n + columns - 1) / columns;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = std::min(constraintCount_, n);
    columns = (n + rows - 1) / rows;
  } else if (startAxis_ == Axis::Horizontal) {
    columns = std::min(FitCount(in.width, cellSize_.x, spacing_.x), n);
    rows = (n + columns - 1) / columns;
  } else {
    rows = std::min(FitCount(in.height, cellSize_.y, spacing_.y), n);
    columns = (n + rows - 1) / rows;
  }
  const Vec2 used{columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  const Vec2 start = AlignOffset(used, {in.width, in.height});
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col = startAxis_ == Axis::Horizontal ? i % columns : i / rows;
    int row = startAxis_ == Axis::Horizontal ? i / columns : i % rows;
    // Mirrors the index: of 3 columns, column 0 becomes 2.
    if (fromRight) col = columns - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    Place(*children[static_cast<std::size_t>(i)],
          {start.x + col * (cellSize_.x + spacing_.x), start.y + row * (cellSize_.y + spacing_.y)}, cellSize_);
  }
}

UiBehaviour& GridLayoutGroup::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<GridLayoutGroup>();
  CopyLayoutTo(c);
  c.cellSize_ = cellSize_;
  c.spacing_ = spacing_;
  c.startCorner_ = startCorner_;
  c.startAxis_ = startAxis_;
  c.constraint_ = constraint_;
  c.constraintCount_ = constraintCount_;
  return c;
}

}  // namespace engine
