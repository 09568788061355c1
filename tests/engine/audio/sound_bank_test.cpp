/*
 * Measures the synthesized clips of a SoundBank instead of listening to them: length, loudness,
 * the joins of loops, the ends of rolls and the number of variants. The fixture's tests share one
 * French bank and only read it, while the language test builds its own because it changes it.
 * Levels are fractions of full scale, lengths are in seconds, and the sample measures come from
 * clip_stats.h.
 */
#include "engine/audio/sound_bank.h"

#include <gtest/gtest.h>

#include "clip_stats.h"
#include "engine/audio/cicada_sounds.h"
#include "engine/audio/crowd_sounds.h"
#include "engine/audio/gravel_sounds.h"
#include "engine/audio/impact_sounds.h"
#include "support/log_capture.h"
#include "test_lines.h"

namespace engine {
namespace {

using audio_test::MeanStep;
using audio_test::Peak;
using audio_test::Rms;

// The shared bank is reached through a const reference, so no test can alter what the next one
// sees and their order does not matter.
class SoundBankTest : public testing::Test {
 protected:
  // Built once: the synthesis is the slow part of these tests.
  static void SetUpTestSuite() { bank_ = new SoundBank("fr", audio_test::TestLines); }
  static void TearDownTestSuite() { delete bank_; }
  static const SoundBank& bank() { return *bank_; }

 private:
  static SoundBank* bank_;
};
SoundBank* SoundBankTest::bank_ = nullptr;

// A clip with the range its length must fall in, both ends included.
struct Expect {
  const char* what;
  ClipRef clip;
  float minLength, maxLength;
};

// The null check leaves only this function, so the caller's loop still examines the remaining
// clips.
void ExpectAudible(const Expect& e) {
  SCOPED_TRACE(e.what);
  ASSERT_NE(e.clip, nullptr);
  EXPECT_GE(e.clip->length(), e.minLength);
  EXPECT_LE(e.clip->length(), e.maxLength);
  const auto& s = e.clip->samples();
  EXPECT_GT(Peak(s, 0, s.size()), 0.3f) << "silent or far too quiet";
  EXPECT_GT(Rms(s, 0, s.size()), 0.01f);
  // Not clipped: the loudest sample stays under full scale.
  EXPECT_LT(Peak(s, 0, s.size()), 0.99f);
}

TEST_F(SoundBankTest, EveryClipIsAudibleAndOfSaneLength) {
  const SoundBank& b = bank();
  // The commentary's lower bound of 50.5 s matters because its playback starts 50 s in; in a
  // shorter clip that start would fall past the end and go back to 0.
  const Expect singles[] = {
      {"click", b.click(), 0.01f, 0.1f},
      {"cling", b.cling(), 0.3f, 1.5f},
      {"swoosh", b.swoosh(), 0.2f, 0.8f},
      {"intro roll", b.introRoll(), 1.0f, 4.0f},
      {"zoom in", b.zoomIn(), 0.2f, 1.0f},
      {"zoom out", b.zoomOut(), 0.2f, 1.0f},
      {"coin", b.coin(), 0.4f, 2.0f},
      {"whistle", b.whistle(), 0.4f, 1.5f},
      {"horn", b.horn(), 0.2f, 0.8f},
      {"ding-dong", b.dingDong(), 0.8f, 3.0f},
      {"new room", b.newRoom(), 0.3f, 1.5f},
      {"cicadas", b.cicadas(), 5.0f, 30.0f},
      {"commentary", b.commentary(), 50.5f, 120.0f},
  };
  for (const Expect& e : singles) ExpectAudible(e);
  const struct {
    const char* what;
    const std::vector<ClipRef>& list;
    float minLength, maxLength;
  } lists[] = {{"clang", b.clang(), 0.2f, 1.0f},
               {"carreau", b.carreau(), 0.3f, 1.5f},
               {"roll", b.roll(), 1.0f, 5.0f}};
  for (const auto& l : lists) {
    EXPECT_GE(l.list.size(), 2u) << l.what << " has variants";
    for (const ClipRef& clip : l.list) ExpectAudible({l.what, clip, l.minLength, l.maxLength});
  }
}

TEST_F(SoundBankTest, ListsHoldWhatTheGameNeeds) {
  // The shared bank was built before this capture began, so only what CheckLists itself logs is
  // seen here.
  testing_support::LogCapture log;
  EXPECT_EQ(bank().CheckLists(), 0);
  EXPECT_FALSE(log.HasLevel(LogLevel::Error));
  EXPECT_GE(bank().roll().size(), 3u);
  EXPECT_GE(bank().spoken(Commentary::Good).size(), 7u);
  EXPECT_GE(bank().spoken(Commentary::Bad).size(), 5u);
  EXPECT_GE(bank().spoken(Commentary::Victory).size(), 5u);
  EXPECT_GE(bank().spoken(Commentary::Defeat).size(), 5u);
}

TEST_F(SoundBankTest, AmbienceLoopsWithoutAClick) {
  const SoundBank& b = bank();
  for (const ClipRef& clip : {b.cicadas(), b.commentary()}) {
    SCOPED_TRACE(clip->name());
    const auto& s = clip->samples();
    // When a loop wraps, the last sample is followed by the first. That step is compared with the
    // clip's mean step, so a noisy clip may have a larger one than a smooth clip.
    float join = std::fabs(audio_test::Sample(s, s.size() - 1) - audio_test::Sample(s, 0));
    EXPECT_LT(join, 4.0f * MeanStep(s)) << "a jump at the join";
    // Nor a swell or a gap: the level meets itself across the join.
    std::size_t tenth = static_cast<std::size_t>(clip->sampleRate() / 10);
    float before = Rms(s, s.size() - tenth, s.size());
    float after = Rms(s, 0, tenth);
    // The level in the tenth of a second before the join may differ from the one after it by a
    // factor of about three. The small constant keeps two silent ends from failing: 0 < 0.001.
    EXPECT_LT(std::max(before, after), 3.0f * std::min(before, after) + 1e-3f);
  }
}

// A roll plays once: it rises from silence in a few milliseconds and dies
// away over its last quarter second, with no step at either end.
TEST_F(SoundBankTest, RollsComeInAndDieAwayWithoutAClick) {
  for (const ClipRef& clip : bank().roll()) {
    SCOPED_TRACE(clip->name());
    const auto& s = clip->samples();
    // Whole samples in a millisecond, rounded down: a rate of 22050 would give 22.
    const std::size_t ms = static_cast<std::size_t>(clip->sampleRate() / 1000);
    // The reference level is taken over 100 ms around the middle, well away from both fades. Rolls
    // last at least a second by the length test, so these windows and the ones counted from the
    // end stay inside the clip.
    const float plein = Rms(s, s.size() / 2 - 50 * ms, s.size() / 2 + 50 * ms);
    EXPECT_LT(std::fabs(audio_test::Sample(s, 0)), 0.02f);
    EXPECT_LT(std::fabs(audio_test::Sample(s, s.size() - 1)), 0.02f);
    EXPECT_LT(Rms(s, 0, ms), 0.4f * plein) << "the first millisecond";
    EXPECT_GT(Rms(s, 10 * ms, 30 * ms), 0.5f * plein) << "in after a few milliseconds";
    EXPECT_LT(Rms(s, s.size() - 50 * ms, s.size()), 0.3f * plein) << "the last 50 ms";
    // This window ends where the last quarter second begins, so a fade that started too early
    // would show here.
    EXPECT_GT(Rms(s, s.size() - 300 * ms, s.size() - 250 * ms), 0.6f * plein) << "dies away only at the end";
  }
}

TEST_F(SoundBankTest, VariantsDifferAndEveryBuildIsTheSame) {
  const SoundBank& b = bank();
  for (const auto* list : {&b.clang(), &b.carreau(), &b.roll()}) {
    // Each variant is compared with the first one only, so two later variants that matched each
    // other would pass.
    for (std::size_t i = 1; i < list->size(); ++i) {
      EXPECT_NE((*list)[i]->samples(), (*list)[0]->samples()) << (*list)[i]->name();
    }
  }
  // Building the same variant again must give identical samples, so any randomness in the
  // synthesis has to start from a fixed state.
  EXPECT_EQ(ImpactSounds::Clang(1)->samples(), b.clang()[1]->samples());
  EXPECT_EQ(ImpactSounds::Carreau(2)->samples(), b.carreau()[2]->samples());
  EXPECT_EQ(GravelSounds::Roll(0)->samples(), b.roll()[0]->samples());
  EXPECT_EQ(CicadaSounds::Cicadas()->samples(), b.cicadas()->samples());
}

TEST(SoundBank, UnknownLanguageLeavesTheCommentaryEmptyAndSaysSo) {
  testing_support::LogCapture log;
  // The messages are logged while the bank is built, so the capture has to exist before it.
  SoundBank bank("xx", audio_test::TestLines);
  EXPECT_TRUE(log.Contains("No commentary in language \"xx\""));
  for (Commentary kind :
       {Commentary::Good, Commentary::Bad, Commentary::Victory, Commentary::Defeat}) {
    EXPECT_TRUE(bank.spoken(kind).empty());
  }
  // One message for each of the four empty commentary lists; the effect lists are full and add
  // none.
  EXPECT_EQ(log.Count("Sound list"), 4);
  EXPECT_TRUE(log.Contains("Sound list \"victory commentary\" holds 0 clips, needs 5"));
  // The effects do not depend on the language.
  EXPECT_EQ(bank.carreau().size(), 4u);

  // Forgets the errors of the unknown language, so that the next check concerns only the switch to
  // English, which must fill the lists of this same bank.
  log.Clear();
  bank.SetLanguage("en");
  EXPECT_FALSE(log.HasLevel(LogLevel::Error));
  EXPECT_EQ(bank.spoken(Commentary::Defeat).size(), 5u);
}

}  // namespace
}  // namespace engine
