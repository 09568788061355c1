// One playback voice of a backend. AudioChannel keeps the rules (clamping,
// seeking, restart); a voice only does what it is told.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Halts the voice and holds this clip (or none).
  virtual void SetClip(const ClipRef& clip) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual void SetLoop(bool loop) = 0;
  // Plays the held clip from `seconds` (within the clip), restarting if playing.
  virtual void Start(float seconds) = 0;
  virtual void Halt() = 0;
  // Moves the play position of a playing voice.
  virtual void Seek(float seconds) = 0;
  virtual bool playing() const = 0;
  // Seconds into the clip while playing, 0 otherwise.
  virtual float position() const = 0;
};

}  // namespace engine
