/*
 * Builds clips from 16-bit or float samples and controls when a pending clip becomes visible to
 * readers. Pending() hands out an empty clip, Fill() stores the sound and then raises ready_, and
 * the getters look at that flag before touching the data.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(sampleRate, 1)),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
  // Seven stereo samples become six, so frames() divides evenly.
  samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

AudioClip AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                               std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    if (!std::isfinite(s)) return std::int16_t{0};
    // Full scale is 32767 on both sides, so -1 gives -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return AudioClip(std::move(name), sampleRate, channels, std::move(pcm));
}

AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_),
      sampleRate_(other.sampleRate_),
      channels_(other.channels_),
      samples_(other.samples()),
      ready_(other.ready()) {}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name) {
  auto clip = std::make_shared<AudioClip>(std::move(name), 1, 1, std::vector<std::int16_t>{});
  // The constructor leaves ready_ true, so it is cleared before anyone else holds the clip.
  clip->ready_ = false;
  return clip;
}

void AudioClip::Fill(const AudioClip& made) {
  sampleRate_ = made.sampleRate_;
  channels_ = made.channels_;
  samples_ = made.samples_;
  // Must stay last: a thread that sees true through ready() then also sees the three fields
  // written above.
  ready_.store(true, std::memory_order_release);
}

const std::vector<std::int16_t>& AudioClip::samples() const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::int16_t> kNone;
  return ready() ? samples_ : kNone;
}

void AudioClip::NotReadyWarning() const {
  if (warned_) return;
  warned_ = true;
  Log::Warning("Sound \"", name_, "\" is not ready yet: not played");
}

float AudioClip::length() const {
  return static_cast<float>(static_cast<double>(frames()) / sampleRate());
}

}  // namespace engine
