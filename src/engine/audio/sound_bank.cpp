/*
 * Keeps the spoken commentary of one language at a time beside a set of effects that may be shared
 * with its maker. The constructor stores the line source and the effects, then goes through
 * SetLanguage, which refills the spoken lists and ends with CheckLists. Trouble is only logged, so
 * a bank without speech can still serve its effects.
 */
#include "engine/audio/sound_bank.h"

#include <array>
#include <utility>

#include "engine/audio/speech_synth.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Clip names of the spoken lists, in the order of Commentary.
constexpr std::array<const char*, 4> kSpokenNames = {"good", "bad", "victory", "defeat"};

}  // namespace

SoundBank::SoundBank(std::string_view language, CommentaryLines lines, std::shared_ptr<SoundEffects> effects)
    : lines_(std::move(lines)),
      effects_(effects ? std::move(effects) : std::make_shared<SoundEffects>(SoundEffects::Making::Now)) {
  // Comes after both members are set: SetLanguage reads lines_ and its closing CheckLists reads
  // effects_.
  SetLanguage(language);
}

void SoundBank::SetLanguage(std::string_view language) {
  language_ = language;
  // The Good list alone decides whether the language is reported; the loop below still runs and
  // empties the list of a kind without lines.
  if (lines_(language, Commentary::Good).empty()) {
    Log::Error("No commentary in language \"", language, "\"");
  }
  for (std::size_t k = 0; k < spoken_.size(); ++k) {
    auto kind = static_cast<Commentary>(k);
    std::span<const std::string_view> lines = lines_(language, kind);
    spoken_[k] = lines.empty() ? std::vector<ClipRef>{}
                               : SpeechSynth::Speak(language, lines, kSpokenNames[k]);
  }
  CheckLists();
}

const std::vector<ClipRef>& SoundBank::spoken(Commentary kind) const {
  return spoken_[static_cast<std::size_t>(kind)];
}

// Counts clips, filled or not: pending effects already stand in their lists, so the check is valid
// while their thread still works.
int SoundBank::CheckLists() const {
  struct Need {
    const char* name;
    const std::vector<ClipRef>* list;
    std::size_t size;
  };
  // Rolls rotate over three at least; the end-of-match lines are drawn
  // from the first five.
  const std::array<Need, 7> needs = {{{"clang", &clang(), 1},
                                      {"carreau", &carreau(), 1},
                                      {"roll", &roll(), 3},
                                      {"good commentary", &spoken(Commentary::Good), 1},
                                      {"bad commentary", &spoken(Commentary::Bad), 1},
                                      {"victory commentary", &spoken(Commentary::Victory), 5},
                                      {"defeat commentary", &spoken(Commentary::Defeat), 5}}};
  int shortLists = 0;
  for (const Need& need : needs) {
    if (need.list->size() >= need.size) continue;
    Log::Error("Sound list \"", need.name, "\" holds ", need.list->size(), " clips, needs ",
               need.size);
    ++shortLists;
  }
  return shortLists;
}

}  // namespace engine
