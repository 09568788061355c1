// A camera source's live picture as a texture, refilled from the source's
// frame whenever it has a newer one. Once drawn, it keeps no CPU pixels of
// its own.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/services/camera_source.h"

namespace engine {

class Texture;

class CameraTexture {
 public:
  explicit CameraTexture(CameraSource& source) : source_(source) {}

  void Play() { source_.Start(); }
  void Stop() { source_.Stop(); }
  bool isPlaying() const { return source_.Playing(); }
  int width() const { return source_.width(); }
  int height() const { return source_.height(); }

  // The texture of the source's latest frame; a new texture when the frame's
  // size changed, null before the first frame.
  const std::shared_ptr<Texture>& texture();

 private:
  CameraSource& source_;
  std::shared_ptr<Texture> texture_;
  std::uint64_t shown_ = 0;
};

}  // namespace engine
