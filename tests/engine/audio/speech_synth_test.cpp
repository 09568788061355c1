/*
 * Asks a voice that does not exist for two lines and expects no clips and one logged error, not
 * one per line.
 */
#include "engine/audio/speech_synth.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace engine {
namespace {

TEST(SpeechSynth, MissingVoiceGivesNoClipsAndOneError) {
  testing_support::LogCapture log;
  std::string_view lines[] = {"un", "deux"};
  EXPECT_TRUE(SpeechSynth::Speak("no-such-voice", lines, "x").empty());
  EXPECT_EQ(log.Count("Speech voice \"no-such-voice\" not found"), 1);
}

}  // namespace
}  // namespace engine
