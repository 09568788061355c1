/*
 * Checks how a picture is cropped and resampled to a square, then how the preview file goes
 * through that into the static Fader::ApercuCarre. The first tests work on images in memory. The
 * fixture tests write apercu.png into the device's data folder and read the outcome from the
 * static square and the log. Since that square outlives a single load, the test of unusable files
 * puts a known one in place before each case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "engine/platform/png_file.h"
#include "profile/fader.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::Fader;
using Tools = game::Fader::TextureTools;

// Pixels that differ from their neighbours, so that an offset shows.
engine::Image Noise(int w, int h) {
  engine::Image img(w, h);
  std::uint32_t state = 12345;
  for (auto& byte : img.rgba) {
    // The fixed seed gives the same bytes on every run, and unsigned arithmetic wraps modulo 2^32
    // by definition. The top byte is used because the low bits of such a generator repeat after
    // short periods.
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  return img;
}

bool SamePixel(const engine::Image& a, int ax, int ay, const engine::Image& b, int bx, int by) {
  const std::uint8_t* p = a.Pixel(ax, ay);
  const std::uint8_t* q = b.Pixel(bx, by);
  return p[0] == q[0] && p[1] == q[1] && p[2] == q[2] && p[3] == q[3];
}

TEST(ResampleAndCrop, ASquareOfTheTargetSizeIsCopiedPixelForPixel) {
  const engine::Image src = Noise(1024, 1024);
  const engine::Image out = Tools::ResampleAndCrop(src, 1024, 1024);
  ASSERT_EQ(out.width, 1024);
  ASSERT_EQ(out.height, 1024);
  EXPECT_EQ(out.rgba, src.rgba);
}

TEST(ResampleAndCrop, AWideSourceGivesItsCentralSquareUnscaled) {
  const engine::Image src = Noise(2048, 1024);
  const engine::Image out = Tools::ResampleAndCrop(src, 1024, 1024);
  ASSERT_EQ(out.width, 1024);
  int mismatches = 0;
  // The square is centred in the width, so its left edge is at (2048 - 1024) / 2 = 512. Mismatches
  // are summed and checked once, as a wrong offset would otherwise print up to a million failures.
  for (int i = 0; i < 1024; ++i)
    for (int j = 0; j < 1024; ++j) mismatches += SamePixel(out, j, i, src, 512 + j, i) ? 0 : 1;
  EXPECT_EQ(mismatches, 0);
}

TEST(ResampleAndCrop, ATallSourceKeepsItsWidthAndRowsFrom630Scaled) {
  // Black, with a red band above row 630 and a white line at row 1130 and at
  // column 540; the scale is 1080 / 1024 both ways.
  engine::Image src(1080, 2340);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      engine::Color c{0, 0, 0, 1};
      if (y < 630) c = {1, 0, 0, 1};
      if (y == 1130 || x == 540) c = {1, 1, 1, 1};
      src.SetPixel(x, y, c);
    }
  const engine::Image out = Tools::ResampleAndCrop(src, 1024, 1024);
  ASSERT_EQ(out.height, 1024);

  auto green = [&](int j, int i) { return out.Pixel(j, i)[1]; };
  auto red = [&](int j, int i) { return out.Pixel(j, i)[0]; };
  // Source row 629 is still red, so a crop starting one row early would show here.
  EXPECT_EQ(red(100, 0), 0);  // row 0 is source row 630 exactly
  // Result row 474 samples y = 630 + 474 * 1.0546875 = 1129.92: mostly the line.
  EXPECT_EQ(green(100, 473), 0);
  EXPECT_NEAR(green(100, 474), 0.921875 * 255, 1.0);
  // Row 475 samples y = 1130.9765625, which leaves the line a weight of 0.0234375, about 6 of 255.
  EXPECT_NEAR(green(100, 475), (1 - 0.9765625) * 255, 1.0);
  // Column 540 lands exactly on result column 512.
  EXPECT_EQ(green(512, 10), 255);
  // Column 511 samples x = 538.95 and column 513 samples x = 541.05; neither blends in column 540,
  // so both stay black.
  EXPECT_EQ(green(511, 10), 0);
  EXPECT_EQ(green(513, 10), 0);
}

TEST(ResampleAndCrop, NoSourceGivesNoPicture) {
  EXPECT_TRUE(Tools::ResampleAndCrop(engine::Image(), 1024, 1024).Empty());
}

class ApercuTest : public ProfileFixture {
 protected:
  std::filesystem::path ApercuPath() { return device.appData().DataFolder() / "apercu.png"; }
  void WriteBytes(const std::string& bytes) { std::ofstream(ApercuPath(), std::ios::binary) << bytes; }
  // Two pixels wide, so it cannot be mistaken for the 1024 square that a successful load gives.
  static engine::Image Sentinel() { return engine::Image(2, 2); }
};

TEST_F(ApercuTest, APreviewFileGivesTheSquare) {
  // The picture is smaller than the target both ways, so this load has to enlarge it.
  ASSERT_TRUE(engine::PngFile::Write(ApercuPath(), Noise(400, 200)));
  Fader::SetApercuCarre(eng());
  ASSERT_TRUE(Fader::ApercuCarre);
  EXPECT_EQ(Fader::ApercuCarre->width, 1024);
  EXPECT_EQ(Fader::ApercuCarre->height, 1024);
  EXPECT_TRUE(log.Contains("Apercu chargé !"));
}

TEST_F(ApercuTest, NoUsablePreviewKeepsTheSquareHeld) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"missing", [] {}},
      {"zero size", [this] { WriteBytes(""); }},
      {"not a picture", [this] { WriteBytes("\x89PNG\r\n\x1a\n this is not a picture"); }},
  };
  for (const Case& c : cases) {
    // Each case starts without the file of the one before; remove only returns false when there is
    // nothing to delete.
    std::filesystem::remove(ApercuPath());
    c.make();
    Fader::ApercuCarre = Sentinel();
    log.Clear();
    Fader::SetApercuCarre(eng());
    ASSERT_TRUE(Fader::ApercuCarre) << c.what;
    EXPECT_EQ(Fader::ApercuCarre->width, 2) << c.what;
    EXPECT_EQ(log.Count("Apercu null !"), 1) << c.what;
  }
}

TEST_F(ApercuTest, AMissingPreviewIsReportedWithItsPath) {
  EXPECT_FALSE(Fader::LoadApercu(eng()));
  EXPECT_EQ(log.Count("Pas trouvé " + ApercuPath().string()), 1);
}

TEST_F(ApercuTest, TheChangerLoadsThePreviewWhenItIsCreated) {
  ASSERT_TRUE(engine::PngFile::Write(ApercuPath(), Noise(60, 30)));
  // No frame is stepped before the checks: adding the component is enough to load the preview.
  eng().CreateObject("Fade").AddComponent<Fader>();
  ASSERT_TRUE(Fader::ApercuCarre);
  EXPECT_EQ(Fader::ApercuCarre->width, 1024);
}

}  // namespace
}  // namespace game_test
