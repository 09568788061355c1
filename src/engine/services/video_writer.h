// Writes frames as a VP9 video in a WebM file. The file appears under its
// name only once it is whole.
#pragma once

#include <memory>
#include <string>

#include "engine/core/image.h"

namespace engine {

class VideoWriter {
 public:
  // None, logged, when the size is odd or out of range, or the encoder or
  // the file cannot be opened.
  static std::unique_ptr<VideoWriter> Open(const std::string& path, int width, int height, int fps);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  // One frame of the writer's size; false (logged) on another size or an encoder error.
  bool Add(const Image& frame);
  // Flushes the encoder and puts the file in place; false when it failed.
  bool Finish();

 private:
  struct Impl;
  explicit VideoWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
