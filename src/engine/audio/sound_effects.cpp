/*
 * Obtains every clip through Slot, which either makes it on the spot or hands out a pending clip
 * and queues its maker. The constructor fills the single clips, then the variants, and starts the
 * thread once the queue is complete. From then on only the thread touches pending_, and stop_ is
 * how the destructor reaches it.
 */
#include "engine/audio/sound_effects.h"

#include <string>

#include "engine/audio/bell_sounds.h"
#include "engine/audio/cicada_sounds.h"
#include "engine/audio/crowd_sounds.h"
#include "engine/audio/gravel_sounds.h"
#include "engine/audio/impact_sounds.h"
#include "engine/audio/interface_sounds.h"
#include "engine/audio/signal_sounds.h"

namespace engine {

namespace {

constexpr int kVariants = 4;  // of each clang, carreau and roll

}  // namespace

SoundEffects::SoundEffects(Making making)
    : making_(making),
      click(Slot("click", InterfaceSounds::Click)),
      cling(Slot("cling", BellSounds::Cling)),
      swoosh(Slot("swoosh", InterfaceSounds::Swoosh)),
      introRoll(Slot("rouleIntro", GravelSounds::IntroRoll)),
      zoomIn(Slot("zoomIn", InterfaceSounds::ZoomIn)),
      zoomOut(Slot("zoomOut", InterfaceSounds::ZoomOut)),
      coin(Slot("coin", BellSounds::Coin)),
      whistle(Slot("sifflet", SignalSounds::Whistle)),
      horn(Slot("pouet", SignalSounds::Horn)),
      dingDong(Slot("dingDong", BellSounds::DingDong)),
      newRoom(Slot("sonClient", BellSounds::NewRoom)),
      cicadas(Slot("cigales", CicadaSounds::Cicadas)),
      commentary(Slot("fondCommentaires", CrowdSounds::Commentary)) {
  for (int v = 0; v < kVariants; ++v) {
    // Names count from 1 while the makers count from 0: v = 0 gives "clang1" made by Clang(0).
    const std::string n = std::to_string(v + 1);
    // v is captured by value because a queued maker runs after this loop has moved on.
    clang.push_back(Slot(("clang" + n).c_str(), [v] { return ImpactSounds::Clang(v); }));
    carreau.push_back(Slot(("carreau" + n).c_str(), [v] { return ImpactSounds::Carreau(v); }));
    roll.push_back(Slot(("roule" + n).c_str(), [v] { return GravelSounds::Roll(v); }));
  }
  // Started last, since growing pending_ would break the thread's walk through it.
  if (making_ == Making::OnAThread)
    thread_ = std::thread([this] {
      for (auto& [clip, make] : pending_) {
        // Tested between clips, so destruction waits for the clip in hand, not the whole queue.
        if (stop_.load()) return;
        clip->Fill(*make());
      }
    });
}

SoundEffects::~SoundEffects() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

void SoundEffects::Wait() {
  if (thread_.joinable()) thread_.join();
}

ClipRef SoundEffects::Slot(const char* name, Maker make) {
  if (making_ == Making::Now) return make();
  std::shared_ptr<AudioClip> clip = AudioClip::Pending(name);
  // The queue and the caller share one clip object, so a later Fill reaches whoever holds it.
  pending_.emplace_back(clip, std::move(make));
  return clip;
}

}  // namespace engine
