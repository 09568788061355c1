/*
 * Clones a raw image; the copy shares the texture and shows the same window.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/scene_object.h"

namespace engine {

UiBehaviour& RawImage::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<RawImage>();
  CopyGraphicTo(c);
  c.texture_ = texture_;
  c.uvRect_ = uvRect_;
  return c;
}

}  // namespace engine
