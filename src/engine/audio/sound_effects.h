// The sound bank's synthesised clips: effects and ambiences, the same on
// every run. Made at once, or on a thread of their own so that start-up goes
// on meanwhile; such clips stay pending (they play nothing) until made.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundEffects {
 public:
  enum class Making { Now, OnAThread };

 private:
  // A clip's name (what it is called once made) and how it is made.
  using Maker = std::function<ClipRef()>;
  // Before the clips, which are made through it.
  Making making_;
  std::vector<std::pair<std::shared_ptr<AudioClip>, Maker>> pending_;

 public:
  explicit SoundEffects(Making making);
  // Stops making what is left and waits for the thread.
  ~SoundEffects();
  SoundEffects(const SoundEffects&) = delete;
  SoundEffects& operator=(const SoundEffects&) = delete;

  // Waits until every clip is made.
  void Wait();

  ClipRef click, cling, swoosh, introRoll, zoomIn, zoomOut, coin, whistle, horn, dingDong, newRoom, cicadas,
      commentary;
  std::vector<ClipRef> clang, carreau, roll;

 private:
  ClipRef Slot(const char* name, Maker make);

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace engine
