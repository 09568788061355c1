// A webcam for tests: always the same picture, a new frame at every poll.
#pragma once

#include "engine/services/camera_source.h"

namespace testing_support {

class FausseWebcam : public engine::CameraSource {
 public:
  explicit FausseWebcam(engine::Image image) { SetFrame(std::move(image)); }
  Kind kind() const override { return Kind::Webcam; }
  bool Available() const override { return true; }
  bool Start() override { return playing_ = true; }
  void Stop() override { playing_ = false; }
  bool Playing() const override { return playing_; }
  void Poll() override { FrameChanged(); }

 private:
  bool playing_ = false;
};

}  // namespace testing_support
