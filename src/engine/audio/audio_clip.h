// A sound held in memory as 16-bit PCM, shared read-only by the channels
// that play it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Mono or stereo (other channel counts are taken as mono); samples are
  // interleaved and a trailing partial frame is dropped.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
  // Converts samples in -1..1 (beyond is clipped).
  static AudioClip FromFloat(std::string name, int sampleRate, int channels,
                             std::span<const float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Seconds.
  float length() const;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
