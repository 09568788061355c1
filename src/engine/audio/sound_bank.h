// Every clip the game plays, built at start-up: the synthesised effects
// and ambiences, and the game's commentary spoken in the current language. The
// clip lists are checked against the sizes the game relies on; a short
// list is logged, never fatal (an empty list plays nothing).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/commentary_lines.h"
#include "engine/audio/sound_effects.h"

namespace engine {

class SoundBank {
 public:
  // `language` is a speech voice name: "fr", "en", "th" or "es". The
  // effects are made here unless given (perhaps still being made).
  SoundBank(std::string_view language, CommentaryLines lines, std::shared_ptr<SoundEffects> effects = nullptr);

  // Speaks the commentary again in another language.
  void SetLanguage(std::string_view language);
  const std::string& language() const { return language_; }

  // Logs an error for every list shorter than the game needs; returns how many.
  int CheckLists() const;

  const ClipRef& click() const { return effects_->click; }
  const ClipRef& cling() const { return effects_->cling; }
  const ClipRef& swoosh() const { return effects_->swoosh; }
  const ClipRef& introRoll() const { return effects_->introRoll; }
  const ClipRef& zoomIn() const { return effects_->zoomIn; }
  const ClipRef& zoomOut() const { return effects_->zoomOut; }
  const ClipRef& coin() const { return effects_->coin; }
  const ClipRef& whistle() const { return effects_->whistle; }
  const ClipRef& horn() const { return effects_->horn; }
  const ClipRef& dingDong() const { return effects_->dingDong; }
  const ClipRef& newRoom() const { return effects_->newRoom; }
  const ClipRef& cicadas() const { return effects_->cicadas; }
  // The background commentary, longer than 50 s.
  const ClipRef& commentary() const { return effects_->commentary; }

  const std::vector<ClipRef>& clang() const { return effects_->clang; }
  const std::vector<ClipRef>& carreau() const { return effects_->carreau; }
  const std::vector<ClipRef>& roll() const { return effects_->roll; }
  const std::vector<ClipRef>& spoken(Commentary kind) const;

 private:
  std::string language_;
  CommentaryLines lines_;
  std::shared_ptr<SoundEffects> effects_;
  // By Commentary: good, bad, victory, defeat.
  std::array<std::vector<ClipRef>, 4> spoken_;
};

}  // namespace engine
