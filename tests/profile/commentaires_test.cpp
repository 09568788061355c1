/*
 * Checks the commentary lines held for four languages and four kinds of moment: first that there
 * are enough to draw from, then that the synthesiser turns each into an audible clip of plausible
 * length.
 */
#include "profile/commentaires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/clip_stats.h"
#include "engine/audio/speech_synth.h"

namespace {

using engine::ClipRef;
using engine::Commentary;
using game::Commentaires;

TEST(Commentaires, EveryLanguageHasWhatTheSoundManagerDrawsFrom) {
  struct Need {
    Commentary kind;
    std::size_t lines;
  };
  // Good and bad lines after a mène; the end of a match draws from five.
  const Need needs[] = {{Commentary::Good, 7}, {Commentary::Bad, 5}, {Commentary::Victory, 5}, {Commentary::Defeat, 5}};
  for (const char* langue : {"fr", "en", "th", "es"}) {
    for (const Need& need : needs) EXPECT_GE(Commentaires::Lignes(langue, need.kind).size(), need.lines) << langue;
  }
  // An unknown language gives an empty list, not the lines of another language.
  EXPECT_TRUE(Commentaires::Lignes("xx", Commentary::Good).empty());
}

TEST(Commentaires, SpeaksEveryLineInEveryLanguage) {
  for (const char* language : {"fr", "en", "th", "es"}) {
    for (Commentary kind : {Commentary::Good, Commentary::Bad, Commentary::Victory, Commentary::Defeat}) {
      std::span<const std::string_view> lines = Commentaires::Lignes(language, kind);
      ASSERT_FALSE(lines.empty()) << language;
      std::vector<ClipRef> clips = engine::SpeechSynth::Speak(language, lines, "line");
      // The loop reads clips and lines with the same index, so unequal counts must stop the test
      // here.
      ASSERT_EQ(clips.size(), lines.size()) << language;
      for (std::size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(std::string(language) + ": " + std::string(lines[i]));
        const auto& s = clips[i]->samples();
        // Clip names count from 1: index 0 is "line1".
        EXPECT_EQ(clips[i]->name(), "line" + std::to_string(i + 1));
        // A short exclamation, not a letter-by-letter spelling of a script the voice cannot read.
        EXPECT_GT(clips[i]->length(), 0.2f);
        EXPECT_LT(clips[i]->length(), 4.0f);
        // The level is taken over the whole clip, so one of the right length but nearly silent
        // fails.
        EXPECT_GT(audio_test::Rms(s, 0, s.size()), 0.02f);
      }
    }
  }
}

}  // namespace
