/*
 * Checks the playback rules of AudioChannel on a backend without sound, where time moves only when
 * a test calls Update. Each channel takes a voice made by the backend; the test sets a clip, gives
 * commands, advances the clock and reads back the playing flag and the position in seconds. No
 * real clock is involved, so positions can be compared to a ten-thousandth of a second.
 */
#include "engine/audio/audio_channel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/audio/null_backend.h"

namespace engine {
namespace {

// A one-second silent clip at 1 kHz: lengths and positions read plainly.
ClipRef SecondClip() {
  // 1000 mono samples at 1000 Hz last exactly 1 s, so sample 250 lies at 0.25 s.
  return std::make_shared<const AudioClip>("second", 1000, 1, std::vector<std::int16_t>(1000));
}

// One scenario: the steps act on a fresh channel that already holds the one-second clip, and the
// last two fields are the state expected afterwards.
struct ChannelCase {
  const char* name;
  std::function<void(AudioChannel&, NullBackend&)> steps;
  bool playing;
  float position;
};

TEST(AudioChannel, PlaysAsTheGameExpects) {
  const ChannelCase cases[] = {
      {"fresh channel is stopped", [](AudioChannel&, NullBackend&) {}, false, 0.0f},
      {"play moves with time",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         b.Update(0.25f);
       },
       true, 0.25f},
      {"play while playing restarts",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         b.Update(0.6f);
         // Play goes back to 0 even at 0.6 s, so the next 0.1 s ends at 0.1 and not at 0.7.
         c.Play();
         b.Update(0.1f);
       },
       true, 0.1f},
      {"stop rewinds",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         b.Update(0.4f);
         c.Stop();
       },
       false, 0.0f},
      {"the end of the clip stops it",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         // 1.2 s is longer than the clip; the channel must stop and rewind rather than report 1.2
         // or stay at 1.0.
         b.Update(1.2f);
       },
       false, 0.0f},
      {"a loop goes round",
       [](AudioChannel& c, NullBackend& b) {
         c.SetLoop(true);
         c.Play();
         // 2.5 s is two whole laps and half of a third, hence position 0.5.
         b.Update(2.5f);
       },
       true, 0.5f},
      {"loop turned off plays the lap out",
       [](AudioChannel& c, NullBackend& b) {
         c.SetLoop(true);
         c.Play();
         b.Update(1.5f);
         // The second lap stands at 0.5 when looping ends. Another 0.3 s gives 0.8, still inside
         // the lap, so the channel goes on playing.
         c.SetLoop(false);
         b.Update(0.3f);
       },
       true, 0.8f},
      {"position set while stopped is where play starts",
       [](AudioChannel& c, NullBackend& b) {
         c.SetPosition(0.7f);
         c.Play();
         b.Update(0.1f);
       },
       true, 0.8f},
      {"position set while stopped reads back",
       [](AudioChannel& c, NullBackend&) { c.SetPosition(0.3f); }, false, 0.3f},
      {"seek while playing",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         b.Update(0.1f);
         c.SetPosition(0.9f);
       },
       true, 0.9f},
      {"seek past the end starts at 0",
       [](AudioChannel& c, NullBackend& b) {
         c.SetPosition(50.0f);
         c.Play();
         b.Update(0.2f);
       },
       true, 0.2f},
      {"seek to the very end starts at 0",
       [](AudioChannel& c, NullBackend&) {
         // The clip's length itself is already out of range: valid starts lie from 0 up to, but
         // not including, 1.0.
         c.SetPosition(1.0f);
         c.Play();
       },
       true, 0.0f},
      {"negative seek starts at 0",
       [](AudioChannel& c, NullBackend&) {
         c.SetPosition(-3.0f);
         c.Play();
       },
       true, 0.0f},
      {"a new clip stops the channel",
       [](AudioChannel& c, NullBackend& b) {
         c.Play();
         b.Update(0.3f);
         c.SetClip(SecondClip());
       },
       false, 0.0f},
      {"without a clip play does nothing",
       [](AudioChannel& c, NullBackend&) {
         c.SetClip(nullptr);
         // With no clip there is no length to seek within, so the position reads 0 as well.
         c.SetPosition(0.5f);
         c.Play();
       },
       false, 0.0f},
      {"an empty clip does not play",
       [](AudioChannel& c, NullBackend&) {
         c.SetClip(
             std::make_shared<const AudioClip>("empty", 1000, 1, std::vector<std::int16_t>{}));
         c.Play();
       },
       false, 0.0f},
  };
  for (const ChannelCase& test : cases) {
    SCOPED_TRACE(test.name);
    // A new backend and channel for each case keep loop, position and clip from carrying over to
    // the next.
    auto backend = std::make_shared<NullBackend>();
    AudioChannel channel(backend->CreateVoice());
    channel.SetClip(SecondClip());
    test.steps(channel, *backend);
    EXPECT_EQ(channel.playing(), test.playing);
    EXPECT_NEAR(channel.position(), test.position, 1e-4f);
  }
}

TEST(AudioChannel, VolumeIsClampedToZeroOne) {
  auto backend = std::make_shared<NullBackend>();
  AudioChannel channel(backend->CreateVoice());
  EXPECT_EQ(channel.volume(), 1.0f);
  // Values outside 0 to 1 go to the nearer end. NaN needs its own rule, because its comparisons
  // are all false and an ordinary clamp would let it through; it has to read back as 0.
  const struct {
    float set, read;
  } cases[] = {{0.35f, 0.35f}, {3.0f, 1.0f}, {1.0f, 1.0f},
               {-0.2f, 0.0f},  {0.0f, 0.0f}, {std::nanf(""), 0.0f}};
  for (const auto& c : cases) {
    channel.SetVolume(c.set);
    EXPECT_EQ(channel.volume(), c.read) << "set " << c.set;
  }
}

TEST(AudioChannel, PlayRestartsWithTheClipHeldNow) {
  auto backend = std::make_shared<NullBackend>();
  AudioChannel channel(backend->CreateVoice());
  ClipRef first = SecondClip();
  ClipRef longer =
      std::make_shared<const AudioClip>("longer", 1000, 1, std::vector<std::int16_t>(3000));
  channel.SetClip(first);
  channel.Play();
  channel.SetClip(longer);
  channel.Play();
  EXPECT_EQ(channel.clip(), longer);
  // Two seconds lie beyond the first clip's end but inside the three-second one, so a channel
  // still playing at 2.0 proves that the new clip is the one heard.
  backend->Update(2.0f);
  EXPECT_TRUE(channel.playing());
  EXPECT_NEAR(channel.position(), 2.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
