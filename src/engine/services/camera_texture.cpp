#include "engine/services/camera_texture.h"

#include "engine/render/texture.h"

namespace engine {

const std::shared_ptr<Texture>& CameraTexture::texture() {
  const Image& frame = source_.frame();
  if (source_.frameNumber() == shown_ || frame.Empty()) return texture_;
  shown_ = source_.frameNumber();
  if (texture_ && texture_->width() == frame.width && texture_->height() == frame.height) {
    texture_->SetPixels(0, 0, frame);
  } else {
    texture_ = std::make_shared<Texture>(frame);
    texture_->wrap = TextureWrap::Clamp;
    texture_->mipmaps = false;     // a new picture every frame: no time for its smaller levels
    texture_->keepPixels = false;  // the source holds the frame; each new one is written whole
  }
  return texture_;
}

}  // namespace engine
