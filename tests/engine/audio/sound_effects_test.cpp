/*
 * Checks a bank of sound clips that can be built at once or on a background thread, and a channel
 * asked to play a clip that has no samples yet. The two banks are flattened into lists of the same
 * order and compared clip by clip, down to the samples. The playback case runs on a null backend
 * whose clock moves by explicit Update calls.
 */
#include "engine/audio/sound_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/audio/null_backend.h"
#include "support/log_capture.h"

namespace engine {
namespace {

std::vector<ClipRef> All(const SoundEffects& e) {
  std::vector<ClipRef> all = {e.click,   e.cling,   e.swoosh,   e.introRoll, e.zoomIn,
                              e.zoomOut, e.coin,    e.whistle,  e.horn,      e.dingDong,
                              e.newRoom, e.cicadas, e.commentary};
  for (const auto* list : {&e.clang, &e.carreau, &e.roll}) all.insert(all.end(), list->begin(), list->end());
  return all;
}

TEST(SoundEffects, MadeOnAThreadTheyAreTheClipsMadeAtOnce) {
  const SoundEffects now(SoundEffects::Making::Now);
  SoundEffects later(SoundEffects::Making::OnAThread);
  // Wait comes before the bank is read, since the loop below expects each clip to be ready.
  later.Wait();
  const std::vector<ClipRef> a = All(now), b = All(later);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i]->name());
    EXPECT_TRUE(b[i]->ready());
    EXPECT_EQ(b[i]->name(), a[i]->name());
    EXPECT_EQ(b[i]->sampleRate(), a[i]->sampleRate());
    EXPECT_EQ(b[i]->channels(), a[i]->channels());
    EXPECT_EQ(b[i]->samples(), a[i]->samples());
  }
}

TEST(SoundEffects, LeftBeforeTheyAreMadeTheThreadStops) {
  auto effects = std::make_unique<SoundEffects>(SoundEffects::Making::OnAThread);
  // The copy is taken before the reset, which leaves effects null, and is read after the bank is
  // gone.
  const ClipRef last = effects->roll.back();
  effects.reset();  // does not wait for the whole bank, and frees nothing in use
  EXPECT_EQ(last->name(), "roule4");
}

TEST(SoundEffects, AClipAskedForBeforeItIsMadePlaysNothingAndSaysSoOnce) {
  testing_support::LogCapture log;
  auto backend = std::make_shared<NullBackend>();
  AudioChannel channel(backend->CreateVoice());
  std::shared_ptr<AudioClip> clip = AudioClip::Pending("cigales");
  channel.SetClip(clip);
  EXPECT_EQ(clip->length(), 0.0f);
  channel.Play();
  channel.Play();
  EXPECT_FALSE(channel.playing());
  EXPECT_EQ(log.Count("Sound \"cigales\" is not ready yet: not played"), 1);

  // 500 mono samples at 1000 Hz last 0.5 s. The pending clip keeps its own name rather than
  // "made", and the channel needs no second SetClip.
  clip->Fill(AudioClip("made", 1000, 1, std::vector<std::int16_t>(500, 100)));
  EXPECT_EQ(clip->name(), "cigales");
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  channel.Play();
  EXPECT_TRUE(channel.playing());
  backend->Update(0.25f);
  EXPECT_NEAR(channel.position(), 0.25f, 1e-4f);
  EXPECT_EQ(log.Count("not ready"), 1);
}

}  // namespace
}  // namespace engine
