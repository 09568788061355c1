// One playback channel holding one clip at a time.
//
// Volume is clamped to 0..1. Play() starts the held clip: from the start
// if the channel is already playing, else from the position set while it
// was stopped (0 by default). Stop() and reaching the end of a clip that
// does not loop leave the channel stopped at position 0. A position outside
// the clip (past its end, negative) is taken as 0. Changing the clip stops
// the channel.
#pragma once

#include <memory>

#include "engine/audio/audio_voice.h"

namespace engine {

class AudioChannel {
 public:
  explicit AudioChannel(std::unique_ptr<AudioVoice> voice);

  const ClipRef& clip() const { return clip_; }
  void SetClip(ClipRef clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Seconds into the clip.
  float position() const;
  void SetPosition(float seconds);
  bool playing() const { return voice_->playing(); }

  // Does nothing without a clip or with an empty one; a clip not made yet
  // plays nothing and says so once.
  void Play();
  void Stop();

 private:
  std::unique_ptr<AudioVoice> voice_;
  ClipRef clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  // Where the next Play() starts while stopped.
  float startAt_ = 0.0f;
  bool voicePending_ = false;  // the clip was not ready when set
};

}  // namespace engine
