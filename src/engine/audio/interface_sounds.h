// The screen's own sounds: the button click, the swipe's swoosh and the
// camera's zoom in and out (air rushing through a sweeping band, with a
// soft gliding tone).
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class InterfaceSounds {
 public:
  static constexpr int kSampleRate = 44100;

  static ClipRef Click();
  static ClipRef Swoosh();
  static ClipRef ZoomIn();
  static ClipRef ZoomOut();
};

}  // namespace engine
