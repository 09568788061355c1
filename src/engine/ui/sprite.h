// A picture for images: a rectangle of a texture, with borders (left,
// bottom, right, top, in texture pixels) that a sliced image keeps unscaled,
// the texture pixels that make one canvas unit at the reference density, and
// a name that game code can tell pictures apart by.
#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "engine/core/rect.h"

namespace engine {

class Texture;

struct Sprite {
  std::shared_ptr<Texture> texture;
  Vec2 textureSize;     // pixels
  Rect rect;            // pixels of the texture, from its bottom-left corner
  Vec4 border;          // left, bottom, right, top in pixels
  float pixelsPerUnit = 100;
  std::string name;
};

}  // namespace engine
