/*
 * Encodes a short clip of flat colours into a temporary directory, then checks it through the
 * frame reader and through a player running in a test engine. Since the red of a clip frame
 * encodes its index, reading the centre pixel tells which frame is showing. The player tests share
 * a harness that counts end notifications while the tests step engine time. Timing, stopping and
 * replaying are checked on the intact clip, error handling on missing, malformed or shortened
 * copies of it.
 */
#include "engine/services/video_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/texture.h"
#include "engine/services/video_clip.h"
#include "engine/services/video_writer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestEngine;

// Ten images at 15 a second last about 0.667 s, the length behind the waits below. Red runs from
// 0.1 to 0.82 over them, so it never saturates.
constexpr int kW = 64, kH = 92, kFps = 15, kImages = 10;

// Frame i is flat, its red rising with i, so the order shows through the codec.
Color Teinte(int i) { return {0.1f + 0.08f * static_cast<float>(i), 0.5f, 0.3f, 1}; }

// Returns the path even when the writer does not open. Only EXPECT is used because ASSERT needs a
// function returning void, so a failure here is recorded and the calling test goes on.
std::string Clip(const TempDir& dir) {
  const std::string path = (dir.path() / "clip.webm").string();
  auto writer = VideoWriter::Open(path, kW, kH, kFps);
  EXPECT_TRUE(writer);
  if (!writer) return path;
  for (int i = 0; i < kImages; ++i) {
    Image image(kW, kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) image.SetPixel(x, y, Teinte(i));
    EXPECT_TRUE(writer->Add(image));
  }
  EXPECT_TRUE(writer->Finish());
  return path;
}

// The tolerance of 0.05 absorbs coding loss yet stays under the 0.08 step of red between
// neighbouring frames, so a cleanly decoded frame that is off by one fails. Alpha is not compared.
bool Proche(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

TEST(VideoClipTest, WrittenClipReadsBackFrameByFrameAtItsRate) {
  TempDir dir;
  const std::string path = Clip(dir);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  auto clip = VideoClip::Open(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->width(), kW);
  EXPECT_EQ(clip->height(), kH);
  EXPECT_NEAR(clip->frameDuration(), 1.0 / kFps, 1e-6);
  Image image;
  int n = 0;
  while (clip->Next(image)) {
    // Stops the loop if the reader hands out more frames than were written, so a reader that never
    // ends cannot hang the test.
    ASSERT_LT(n, kImages);
    EXPECT_TRUE(Proche(image.GetPixel(kW / 2, kH / 2), Teinte(n))) << "frame " << n;
    ++n;
  }
  EXPECT_EQ(n, kImages);
}

TEST(VideoWriterTest, RefusesSizesItCannotEncodeAndFramesOfAnotherSize) {
  TempDir dir;
  const std::string path = (dir.path() / "x.webm").string();
  LogCapture log;
  // Each case departs from a 64 x 92 clip at 15 in one value: width 63, height 0, rate 0, width
  // 9000.
  for (auto [w, h, fps] : {std::tuple{63, 92, 15}, {64, 0, 15}, {64, 92, 0}, {9000, 92, 15}})
    EXPECT_FALSE(VideoWriter::Open(path, w, h, fps)) << w << " x " << h << " at " << fps;
  auto writer = VideoWriter::Open(path, kW, kH, kFps);
  ASSERT_TRUE(writer);
  EXPECT_FALSE(writer->Add(Image(kW + 2, kH)));
  // Nothing written: no file appears.
  EXPECT_FALSE(writer->Finish());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  EXPECT_TRUE(log.HasLevel(LogLevel::Error));
}

// The listener captures `this`, so an instance must stay where it was built. The engine owns the
// two components; the pointers are only good while `t` lives.
struct Lecteur {
  TestEngine t;
  VideoPlayer* player;
  RawImage* ecran;
  int fins = 0;

  explicit Lecteur(const std::string& url) {
    SceneObject& o = t->CreateObject("VideoPlay");
    RectTransform::Of(o);
    ecran = &o.AddComponent<RawImage>();
    player = &o.AddComponent<VideoPlayer>();
    player->url = url;
    player->loopPointReached().AddListener([this](VideoPlayer& p) {
      EXPECT_EQ(&p, player);
      ++fins;
    });
    t.Step();
  }
  // Needs a texture, so call it only once a playable clip has been started.
  Color Centre() const { return player->texture()->GetPixel(kW / 2, kH / 2); }
};

TEST(VideoPlayerTest, ShowsEachFrameAtTheClipsRateAndNotifiesOnceAtTheEnd) {
  TempDir dir;
  Lecteur l(Clip(dir));
  l.player->Play();
  // No Step comes between Play and these checks: the first frame must be up as soon as Play
  // returns.
  ASSERT_TRUE(l.player->texture());
  EXPECT_EQ(l.ecran->texture(), l.player->texture());
  EXPECT_TRUE(Proche(l.Centre(), Teinte(0)));
  // At 30 frames a second each clip frame shows for two.
  l.t.Step(2);
  EXPECT_TRUE(Proche(l.Centre(), Teinte(1)));
  // Ten engine frames have now passed since Play, two for each clip frame, which gives clip frame
  // 5.
  l.t.Step(8);
  EXPECT_TRUE(Proche(l.Centre(), Teinte(5)));
  EXPECT_TRUE(l.player->isPlaying());
  // 0.333 s played plus 0.6 s goes past the 0.667 s length, so the end falls inside this run and
  // the last frame must stay on screen.
  l.t.RunSeconds(0.6);
  EXPECT_EQ(l.fins, 1);
  EXPECT_FALSE(l.player->isPlaying());
  EXPECT_TRUE(Proche(l.Centre(), Teinte(kImages - 1)));
  l.t.RunSeconds(1);
  EXPECT_EQ(l.fins, 1);
}

TEST(VideoPlayerTest, EndsNoEarlierThanTheClipLasts) {
  TempDir dir;
  Lecteur l(Clip(dir));
  l.player->Play();
  const double debut = l.t->time().realTime;
  ASSERT_TRUE(l.t.RunUntil([&] { return l.fins > 0; }, 100));
  // The expected span is 10 / 15 = 0.667 s: the last frame gets its full display time before the
  // notification.
  EXPECT_NEAR(l.t->time().realTime - debut, kImages / static_cast<double>(kFps), 0.05);
}

TEST(VideoPlayerTest, StoppedClipNeverNotifiesAndPlayRestartsFromTheStart) {
  TempDir dir;
  Lecteur l(Clip(dir));
  l.player->Play();
  l.t.Step(6);
  l.player->Stop();
  // Six engine frames lead to clip frame 3. Stop must leave that picture in place, and the two
  // seconds that follow outlast the clip, so a late notification would show.
  const Color derniere = l.Centre();
  l.t.RunSeconds(2);
  EXPECT_EQ(l.fins, 0);
  EXPECT_TRUE(Proche(l.Centre(), derniere));
  l.player->Play();
  EXPECT_TRUE(Proche(l.Centre(), Teinte(0)));
  ASSERT_TRUE(l.t.RunUntil([&] { return l.fins > 0; }, 100));
  // A second play notifies its listener once more, not once per play.
  l.player->Play();
  ASSERT_TRUE(l.t.RunUntil([&] { return l.fins > 1; }, 100));
  l.t.RunSeconds(1);
  EXPECT_EQ(l.fins, 2);
}

TEST(VideoPlayerTest, UnusableClipIsLoggedAndEndsAtTheNextFrame) {
  TempDir dir;
  const std::string bon = Clip(dir);
  std::ifstream in(bon, std::ios::binary);
  // A stream buffer iterator skips no whitespace, so the bytes are exact. The header case below
  // takes the first 40, which needs a clip at least that long.
  const std::vector<char> octets{std::istreambuf_iterator<char>(in), {}};
  struct Cas {
    const char* nom;
    std::vector<char> contenu;
    // Tells a missing file from an empty one, as both have no content.
    bool existe;
  };
  const Cas cas[] = {
      {"missing.webm", {}, false},
      {"empty.webm", {}, true},
      {"text.webm", {'n', 'o', 't', ' ', 'a', ' ', 'c', 'l', 'i', 'p'}, true},
      {"head.webm", std::vector<char>(octets.begin(), octets.begin() + 40), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string path = (dir.path() / c.nom).string();
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // player opens it.
    if (c.existe) std::ofstream(path, std::ios::binary).write(c.contenu.data(), static_cast<long>(c.contenu.size()));
    // A fresh capture per case keeps one case's error from satisfying the next.
    LogCapture log;
    Lecteur l(path);
    l.player->Play();
    // Even a clip that cannot be read counts as playing until the next frame. The listener is
    // therefore not called from inside Play.
    EXPECT_TRUE(l.player->isPlaying());
    EXPECT_EQ(l.fins, 0);
    l.t.Step();
    EXPECT_EQ(l.fins, 1);
    EXPECT_FALSE(l.player->isPlaying());
    EXPECT_TRUE(log.HasLevel(LogLevel::Error));
  }
}

TEST(VideoPlayerTest, ClipCutShortEndsWithinItsLength) {
  TempDir dir;
  const std::string bon = Clip(dir);
  std::ifstream in(bon, std::ios::binary);
  const std::vector<char> octets{std::istreambuf_iterator<char>(in), {}};
  const std::string path = (dir.path() / "cut.webm").string();
  // Half of the bytes leaves a file that starts like a real clip but breaks off. The end must
  // still be notified, and exactly once.
  std::ofstream(path, std::ios::binary).write(octets.data(), static_cast<long>(octets.size() / 2));
  Lecteur l(path);
  l.player->Play();
  EXPECT_TRUE(l.t.RunUntil([&] { return l.fins > 0; }, 25));
  l.t.RunSeconds(1);
  EXPECT_EQ(l.fins, 1);
}

}  // namespace
}  // namespace engine
