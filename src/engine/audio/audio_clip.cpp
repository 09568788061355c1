#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
  samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

AudioClip AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                               std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    if (!std::isfinite(s)) return std::int16_t{0};
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return AudioClip(std::move(name), sampleRate, channels, std::move(pcm));
}

float AudioClip::length() const {
  return static_cast<float>(static_cast<double>(frames()) / sampleRate_);
}

}  // namespace engine
