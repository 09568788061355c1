// The template of a favourite's row on the favourites screen: child 0 the
// name (left-aligned, placed by its left edge), child 1 the online dot,
// child 2 the remove button (placed by its right edge).
#pragma once

namespace engine {
class Engine;
}

namespace game {

class RangFavori {
 public:
  RangFavori() = delete;

  static void Register(engine::Engine& engine);
};

}  // namespace game
