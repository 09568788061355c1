#include "engine/audio/speech_synth.h"

#include <gtest/gtest.h>

#include "clip_stats.h"
#include "engine/audio/commentary_lines.h"
#include "support/log_capture.h"

namespace engine {
namespace {

TEST(SpeechSynth, SpeaksEveryLineInEveryLanguage) {
  for (const char* language : {"fr", "en", "th", "es"}) {
    for (Commentary kind :
         {Commentary::Good, Commentary::Bad, Commentary::Victory, Commentary::Defeat}) {
      std::span<const std::string_view> lines = CommentaryLines::Lines(language, kind);
      ASSERT_FALSE(lines.empty()) << language;
      std::vector<ClipRef> clips = SpeechSynth::Speak(language, lines, "line");
      ASSERT_EQ(clips.size(), lines.size()) << language;
      for (std::size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(std::string(language) + ": " + std::string(lines[i]));
        const auto& s = clips[i]->samples();
        EXPECT_EQ(clips[i]->name(), "line" + std::to_string(i + 1));
        // A short exclamation, not a letter-by-letter spelling of a script the voice cannot read.
        EXPECT_GT(clips[i]->length(), 0.2f);
        EXPECT_LT(clips[i]->length(), 4.0f);
        EXPECT_GT(audio_test::Rms(s, 0, s.size()), 0.02f);
      }
    }
  }
}

TEST(SpeechSynth, MissingVoiceGivesNoClipsAndOneError) {
  testing_support::LogCapture log;
  std::string_view lines[] = {"un", "deux"};
  EXPECT_TRUE(SpeechSynth::Speak("no-such-voice", lines, "x").empty());
  EXPECT_EQ(log.Count("Speech voice \"no-such-voice\" not found"), 1);
}

}  // namespace
}  // namespace engine
