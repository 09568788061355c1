// A video file read frame by frame: the container and codec are whatever the
// FFmpeg libraries on the machine read; each frame comes out as RGBA pixels
// at the clip's own size.
#pragma once

#include <memory>
#include <string>

#include "engine/core/image.h"

namespace engine {

class VideoClip {
 public:
  // None, logged, when the file is missing, is not a video or its codec is unknown.
  static std::unique_ptr<VideoClip> Open(const std::string& path);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  int width() const;
  int height() const;
  // Seconds each frame shows, from the clip's frame rate.
  double frameDuration() const;

  // The next frame into `out`; false at the end of the clip, or when the
  // stream is damaged (logged).
  bool Next(Image& out);

 private:
  struct Impl;
  explicit VideoClip(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
