#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_system.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "test_lines.h"

namespace engine {
namespace {

// OpenAL reads its driver list when it first opens a device. These tests open
// its null output, a real device that mixes into nothing, whether they run
// under ctest or by hand on a machine with or without a sound card.
struct NullOutput {
  NullOutput() { setenv("ALSOFT_DRIVERS", "null", 1); }
} const kNullOutput;

constexpr const char* kSilentLine = "runs silent";
constexpr const char* kNoSuchOutput = "no such output device";

ClipRef ToneClip(float seconds) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * 22050));
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i % 50) * 400);
  return std::make_shared<const AudioClip>("tone", 22050, 1, std::move(pcm));
}

// Waits (up to a generous bound) for the output's mixer to catch up.
template <typename Done>
bool WaitFor(Done done) {
  for (int i = 0; i < 400 && !done(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return done();
}

TEST(AudioDevice, WithoutAnOutputRunsSilentAndSaysSoOnce) {
  testing_support::LogCapture log;
  AudioDevice device(kNoSuchOutput);
  EXPECT_TRUE(device.silent());
  ClipRef clip = ToneClip(2.0f);
  AudioChannel a = device.CreateChannel();
  AudioChannel b = device.CreateChannel();
  a.SetClip(clip);
  b.SetClip(clip);
  a.Play();
  device.Update(0.5f);
  b.Play();
  device.Update(0.25f);
  EXPECT_EQ(log.Count(kSilentLine), 1);
  // Silent, but keeping time.
  EXPECT_NEAR(a.position(), 0.75f, 1e-4f);
  EXPECT_NEAR(b.position(), 0.25f, 1e-4f);
}

TEST(AudioDevice, OpensTheOpenAlOutput) {
  testing_support::LogCapture log;
  AudioDevice device;
  EXPECT_FALSE(device.silent());
  EXPECT_EQ(log.Count(kSilentLine), 0);
}

TEST(AudioDevice, OpenAlChannelKeepsTheChannelRules) {
  AudioDevice device;
  ASSERT_FALSE(device.silent());
  AudioChannel channel = device.CreateChannel();
  channel.SetClip(ToneClip(75.0f));
  channel.SetVolume(2.0f);
  EXPECT_EQ(channel.volume(), 1.0f);

  // The background commentary's way: start 50 s in.
  channel.SetPosition(50.0f);
  channel.Play();
  EXPECT_TRUE(channel.playing());
  EXPECT_GE(channel.position(), 50.0f);
  EXPECT_LT(channel.position(), 52.0f);
  channel.Play();
  EXPECT_LT(channel.position(), 2.0f);
  channel.SetPosition(80.0f);
  EXPECT_LT(channel.position(), 2.0f);
  channel.Stop();
  EXPECT_FALSE(channel.playing());
  EXPECT_EQ(channel.position(), 0.0f);

  channel.SetClip(ToneClip(0.05f));
  channel.Play();
  EXPECT_TRUE(WaitFor([&] { return !channel.playing(); })) << "a short clip ends by itself";
  EXPECT_EQ(channel.position(), 0.0f);

  channel.SetLoop(true);
  channel.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(channel.playing()) << "a looping clip goes on";
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST(AudioDevice, ClipsComeAndGoWithoutOpenAlErrors) {
  AudioDevice device;
  ASSERT_FALSE(device.silent());
  AudioChannel first = device.CreateChannel();
  AudioChannel second = device.CreateChannel();
  ClipRef shared = ToneClip(0.5f);
  first.SetClip(shared);
  second.SetClip(shared);
  first.Play();
  second.Play();
  for (int round = 0; round < 20; ++round) {
    // The old clip dies while the channel takes a new one, whose memory may
    // be the old one's: its buffer must not be reused.
    first.SetClip(ToneClip(0.1f + 0.01f * static_cast<float>(round)));
    first.Play();
    device.Update(0.03f);
    EXPECT_TRUE(first.playing());
  }
  second.SetClip(nullptr);
  shared.reset();
  device.Update(0.03f);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST(AudioSystem, StepsTheOutputWithRealTime) {
  testing_support::LogCapture log;
  testing_support::TestEngine test;
  AudioSystem& audio = test->AddSystem<AudioSystem>(AudioDevice::Silent());
  ASSERT_TRUE(audio.silent());
  EXPECT_EQ(log.Count(kSilentLine), 0) << "silent by choice is no failure";
  AudioChannel channel = audio.CreateChannel();
  channel.SetClip(ToneClip(5.0f));
  channel.Play();
  test.Step(10, 0.05);
  EXPECT_NEAR(channel.position(), 0.5f, 1e-3f);
  // Paused game time does not pause the sound.
  test->time().timeScale = 0;
  test.Step(10, 0.05);
  EXPECT_NEAR(channel.position(), 1.0f, 1e-3f);
}

TEST(AudioSystem, BuildsTheBankOnceAndFollowsTheLanguage) {
  testing_support::TestEngine test;
  AudioSystem& audio = test->AddSystem<AudioSystem>(AudioDevice::Silent());
  EXPECT_EQ(audio.bank(), nullptr);
  const SoundBank& bank = audio.LoadBank("fr", audio_test::TestLines);
  ClipRef cicadas = bank.cicadas();
  ClipRef firstLine = bank.spoken(Commentary::Good).at(0);
  EXPECT_EQ(&audio.LoadBank("fr", audio_test::TestLines), &bank);
  EXPECT_EQ(bank.spoken(Commentary::Good).at(0), firstLine)
      << "same language, nothing spoken again";
  audio.LoadBank("es", audio_test::TestLines);
  EXPECT_EQ(audio.bank(), &bank);
  EXPECT_EQ(bank.language(), "es");
  EXPECT_EQ(bank.cicadas(), cicadas) << "effects are not rebuilt";
  EXPECT_NE(bank.spoken(Commentary::Good).at(0), firstLine);
}

}  // namespace
}  // namespace engine
