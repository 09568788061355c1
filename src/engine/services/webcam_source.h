// A webcam through V4L2, with libv4l2 converting whatever the device sends
// to RGB. The device is opened non-blocking and polled once a frame on the
// main thread: no thread is needed. Frames come at the device's default
// size, at most 1920 x 1080, top row first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/services/camera_source.h"

namespace engine {

class WebcamSource : public CameraSource {
 public:
  static constexpr int kMaxWidth = 1920, kMaxHeight = 1080;

  // The first video capture device among /dev/video* that opens and gives
  // RGB frames; null, with a log line, when none does.
  static std::unique_ptr<WebcamSource> Open();
  static std::unique_ptr<WebcamSource> Open(const std::filesystem::path& device);
  // The first video capture device of that kernel driver ("vivid", the
  // virtual one); empty when there is none.
  static std::filesystem::path Find(std::string_view driver);
  ~WebcamSource() override;

  const std::filesystem::path& device() const { return device_; }
  // The frame size agreed with the device.
  int frameWidth() const { return width_; }
  int frameHeight() const { return height_; }

  Kind kind() const override { return Kind::Webcam; }
  bool Available() const override { return fd_ >= 0; }
  bool Start() override;
  void Stop() override;
  bool Playing() const override { return streaming_; }
  // Takes the newest frame the device has ready, if any.
  void Poll() override;

 private:
  struct Buffer {
    void* start = nullptr;
    std::size_t length = 0;
  };

  WebcamSource(std::filesystem::path device, int fd, int width, int height, int stride);
  void Release();
  void Convert(const Buffer& buffer, std::size_t used);

  std::filesystem::path device_;
  int fd_ = -1;
  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<Buffer> buffers_;
  bool streaming_ = false;
};

}  // namespace engine
