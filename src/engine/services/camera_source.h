// Where the terrain editor's photo comes from: a live webcam or pictures the
// player picks from a folder. A source is polled once a frame on the main
// thread; its current frame is an upright picture, top row first.
#pragma once

#include <cstdint>

#include "engine/core/image.h"

namespace engine {

class CameraSource {
 public:
  enum class Kind { Webcam, Pictures };

  CameraSource() = default;
  virtual ~CameraSource() = default;
  CameraSource(const CameraSource&) = delete;
  CameraSource& operator=(const CameraSource&) = delete;

  virtual Kind kind() const = 0;
  // Whether this source can give a picture at all.
  virtual bool Available() const = 0;
  // The live picture on or off; Start is false when the source cannot start.
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  // Called once a frame: takes in what the source has.
  virtual void Poll() {}

  // The current frame; empty until there is one.
  const Image& frame() const { return frame_; }
  int width() const { return frame_.width; }
  int height() const { return frame_.height; }
  // Grows with every new frame, so a texture is refilled only when it changed.
  std::uint64_t frameNumber() const { return frameNumber_; }

 protected:
  // Adopts a new frame.
  void SetFrame(Image image) {
    frame_ = std::move(image);
    ++frameNumber_;
  }
  // The frame's own pixels, for a source that fills them in place; call
  // FrameChanged after.
  Image& frameBuffer() { return frame_; }
  void FrameChanged() { ++frameNumber_; }

 private:
  Image frame_;
  std::uint64_t frameNumber_ = 0;
};

}  // namespace engine
