// The audio source of a template object: the channel it owns, set up by the
// template (clip, volume, looping) and played by whoever holds the object.
#pragma once

#include <utility>

#include "engine/audio/audio_channel.h"
#include "engine/core/component.h"

namespace game {

class SourceAudio : public engine::Component {
 public:
  explicit SourceAudio(engine::AudioChannel channel) : channel_(std::move(channel)) {}

  engine::AudioChannel& channel() { return channel_; }

 private:
  engine::AudioChannel channel_;
};

}  // namespace game
