// Every clip the game plays, built at start-up: the synthesised effects
// and ambiences, and the game's commentary spoken in the current language. The
// clip lists are checked against the sizes the game relies on; a short
// list is logged, never fatal (an empty list plays nothing).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/commentary_lines.h"

namespace engine {

class SoundBank {
 public:
  // `language` is a speech voice name: "fr", "en", "th" or "es".
  SoundBank(std::string_view language, CommentaryLines lines);

  // Speaks the commentary again in another language.
  void SetLanguage(std::string_view language);
  const std::string& language() const { return language_; }

  // Logs an error for every list shorter than the game needs; returns how many.
  int CheckLists() const;

  const ClipRef& click() const { return click_; }
  const ClipRef& cling() const { return cling_; }
  const ClipRef& swoosh() const { return swoosh_; }
  const ClipRef& introRoll() const { return introRoll_; }
  const ClipRef& zoomIn() const { return zoomIn_; }
  const ClipRef& zoomOut() const { return zoomOut_; }
  const ClipRef& coin() const { return coin_; }
  const ClipRef& whistle() const { return whistle_; }
  const ClipRef& horn() const { return horn_; }
  const ClipRef& dingDong() const { return dingDong_; }
  const ClipRef& newRoom() const { return newRoom_; }
  const ClipRef& cicadas() const { return cicadas_; }
  // The background commentary, longer than 50 s.
  const ClipRef& commentary() const { return commentary_; }

  const std::vector<ClipRef>& clang() const { return clang_; }
  const std::vector<ClipRef>& carreau() const { return carreau_; }
  const std::vector<ClipRef>& roll() const { return roll_; }
  const std::vector<ClipRef>& spoken(Commentary kind) const;

 private:
  std::string language_;
  CommentaryLines lines_;
  ClipRef click_, cling_, swoosh_, introRoll_, zoomIn_, zoomOut_, coin_, whistle_, horn_, dingDong_,
      newRoom_, cicadas_, commentary_;
  std::vector<ClipRef> clang_, carreau_, roll_;
  // By Commentary: good, bad, victory, defeat.
  std::array<std::vector<ClipRef>, 4> spoken_;
};

}  // namespace engine
