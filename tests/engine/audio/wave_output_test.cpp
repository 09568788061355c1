// The real OpenAL path, heard: OpenAL's wave writer records what the game
// plays into a file. Its driver is chosen when OpenAL starts, so the run is
// made in a fresh process (a death-test child re-running this test alone).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "clip_stats.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/impact_sounds.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr float kPlayAt = 0.3f;
constexpr const char* kDirVariable = "PETANQUE_WAVE_TEST_DIR";

// The folder shared by the parent and the child: made by the parent, whose
// environment the child inherits.
fs::path SharedDir() {
  if (const char* dir = std::getenv(kDirVariable)) return dir;
  std::string pattern = (fs::temp_directory_path() / "petanque_wave_XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  if (!made) return {};
  setenv(kDirVariable, made, 1);
  return made;
}

// Plays the carreau clip kPlayAt seconds after the output opens and waits
// for its end; the writer closes its file with the device.
[[noreturn]] void PlayCarreauIntoWave(const fs::path& conf) {
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  {
    AudioDevice device;
    if (device.silent()) std::_Exit(2);
    AudioChannel channel = device.CreateChannel();
    channel.SetClip(ImpactSounds::Carreau(0));
    std::this_thread::sleep_for(std::chrono::duration<float>(kPlayAt));
    channel.Play();
    while (channel.playing()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::exit(0);
}

// The 16-bit mono samples of a RIFF/WAVE file, empty if it is not one.
std::vector<std::int16_t> ReadWave(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
      std::memcmp(bytes.data() + 8, "WAVE", 4))
    return {};
  auto u16 = [&](std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  };
  auto u32 = [&](std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  std::size_t at = 12;
  bool monoPcm16 = false;
  while (at + 8 <= bytes.size()) {
    std::size_t size = u32(at + 4);
    std::size_t body = at + 8;
    if (!std::memcmp(bytes.data() + at, "fmt ", 4) && size >= 16) {
      // Plain PCM or its extensible form, one channel, 16 bits.
      bool pcm = u16(body) == 1 || u16(body) == 0xFFFE;
      monoPcm16 = pcm && u16(body + 2) == 1 && u32(body + 4) == kRate && u16(body + 14) == 16;
    } else if (!std::memcmp(bytes.data() + at, "data", 4) && monoPcm16) {
      size = std::min(size, bytes.size() - body);
      std::vector<std::int16_t> samples(size / 2);
      std::memcpy(samples.data(), bytes.data() + body, samples.size() * 2);
      return samples;
    }
    at = body + size + (size & 1);
  }
  return {};
}

TEST(WaveOutput, TheCarreauIsHeardInItsTimeWindow) {
  fs::path dir = SharedDir();
  ASSERT_FALSE(dir.empty());
  fs::path wave = dir / "out.wav";
  fs::path conf = dir / "alsoft.conf";
  std::ofstream(conf) << "[general]\nchannels = mono\nsample-type = int16\nfrequency = " << kRate
                      << "\n[wave]\nfile = " << wave.string() << "\n";

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(PlayCarreauIntoWave(conf), testing::ExitedWithCode(0), "");

  std::vector<std::int16_t> samples = ReadWave(wave);
  fs::remove_all(dir);
  ClipRef clip = ImpactSounds::Carreau(0);
  auto at = [](float seconds) { return static_cast<std::size_t>(seconds * kRate); };
  ASSERT_GT(samples.size(), at(kPlayAt + clip->length()));

  // Silence, then the clip. The writer paces itself on the wall clock and
  // catches up in bursts when the machine is loaded, so where the play lands
  // in the file moves by a few tenths of a second; only its order is sure.
  std::size_t onset = 0;
  while (onset < samples.size() && std::abs(audio_test::Sample(samples, onset)) < 0.05f) ++onset;
  EXPECT_GT(onset, at(0.1f)) << "silence before the play";
  EXPECT_LT(onset, at(kPlayAt + 0.6f)) << "the clip starts when played";
  // The clip's own opening, as loud as in the clip.
  float expected = audio_test::Rms(clip->samples(), 0, at(0.1f));
  EXPECT_GT(audio_test::Rms(samples, onset, onset + at(0.1f)), 0.5f * expected);
  EXPECT_GT(audio_test::Rms(samples, onset + at(0.1f), onset + at(0.2f)), 0.01f) << "it rings on";
}

}  // namespace
}  // namespace engine
