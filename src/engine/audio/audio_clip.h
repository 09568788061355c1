// A sound held in memory as 16-bit PCM, shared read-only by the channels
// that play it. A clip can also be made pending, its sound given later by
// the thread that synthesises it; until then it reads as empty.
#pragma once

#include <atomic>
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
  AudioClip(const AudioClip& other);
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip without its sound yet.
  static std::shared_ptr<AudioClip> Pending(std::string name);
  // Gives a pending clip the sound of `made` (its name stays); callable
  // from another thread, once.
  void Fill(const AudioClip& made);
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Logs once that the clip was asked for before it was ready.
  void NotReadyWarning() const;

  const std::string& name() const { return name_; }
  int sampleRate() const { return ready() ? sampleRate_ : 1; }
  int channels() const { return ready() ? channels_ : 1; }
  const std::vector<std::int16_t>& samples() const;
  std::size_t frames() const { return ready() ? samples_.size() / static_cast<std::size_t>(channels_) : 0; }
  // Seconds.
  float length() const;

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<std::int16_t> samples_;
  std::atomic<bool> ready_{true};
  mutable bool warned_ = false;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
