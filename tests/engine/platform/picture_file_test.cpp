#include "engine/platform/picture_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::Quarters;
using testing_support::TempDir;

TEST(PictureFile, ReadsPngAndJpegUpright) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "a.png", Quarters(40, 30)));
  ASSERT_TRUE(testing_support::WriteJpeg(dir.path() / "b.JPG", Quarters(64, 48)));
  std::optional<Image> png = PictureFile::Read(dir.path() / "a.png");
  std::optional<Image> jpeg = PictureFile::Read(dir.path() / "b.JPG");
  ASSERT_TRUE(png && jpeg);
  EXPECT_EQ(png->width, 40);
  EXPECT_EQ(png->height, 30);
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_EQ(jpeg->height, 48);
  EXPECT_TRUE(testing_support::IsUprightQuarters(*png));
  EXPECT_TRUE(testing_support::IsUprightQuarters(*jpeg));
}

TEST(PictureFile, RefusesWhatIsNotAUsablePicture) {
  TempDir dir;
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "good.png", Quarters(4, 4)));
  std::string png = testing_support::ReadAll(dir.path() / "good.png");
  // The IHDR's width and height (bytes 16 to 23) claim 10000 x 10000; the
  // checksum is not what is checked first.
  std::string huge = png;
  const unsigned char side[4] = {0x00, 0x00, 0x27, 0x10};
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>(side[i]);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty.png", ""},
      {"text.jpg", "not a picture at all"},
      {"cut.png", png.substr(0, 40)},
      {"huge.png", huge},
      {"jpeg-head.jpg", std::string("\xFF\xD8\xFF\xE0garbage", 11)},
  };
  for (const auto& [name, bytes] : cases) {
    testing_support::WriteAll(dir.path() / name, bytes);
    testing_support::LogCapture log;
    EXPECT_FALSE(PictureFile::Read(dir.path() / name)) << name;
    EXPECT_TRUE(log.Contains(name)) << name;
  }
  testing_support::LogCapture log;
  EXPECT_FALSE(PictureFile::Read(dir.path() / "missing.png"));
  EXPECT_FALSE(PictureFile::Read(dir.path()));  // a folder
  EXPECT_TRUE(log.Contains("missing.png"));
}

TEST(PictureFile, KnowsPictureNames) {
  const std::pair<const char*, bool> cases[] = {{"a.png", true},  {"a.PNG", true},   {"a.jpg", true},
                                                {"a.JpEg", true}, {"a.gif", false},  {"png", false},
                                                {"a.png.txt", false}, {".png", false}};
  for (const auto& [name, picture] : cases) EXPECT_EQ(PictureFile::HasPictureName(name), picture) << name;
}

TEST(PictureFile, ReducesTheLongSideKeepingProportions) {
  struct Case {
    int w, h, longSide, wantW, wantH;
  };
  const Case cases[] = {
      {4096, 1024, 2048, 2048, 512}, {1000, 3000, 2048, 682, 2048}, {2048, 2048, 2048, 2048, 2048},
      {300, 200, 2048, 300, 200},    {5, 1, 2, 2, 1},
  };
  for (const Case& c : cases) {
    Image out = PictureFile::Reduce(Quarters(c.w, c.h), c.longSide);
    EXPECT_EQ(out.width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(out.height, c.wantH) << c.w << "x" << c.h;
  }
  EXPECT_TRUE(testing_support::IsUprightQuarters(PictureFile::Reduce(Quarters(3000, 1000), 2048)));
}

TEST(PictureFile, AReducedPixelIsTheAverageOfTheOnesItCovers) {
  Image image(4, 2);
  const std::uint8_t values[] = {0, 100, 200, 40, 20, 60, 255, 255};
  for (int i = 0; i < 8; ++i) {
    std::uint8_t* p = image.Pixel(i % 4, i / 4);
    p[0] = p[1] = p[2] = values[i];
    p[3] = 255;
  }
  Image out = PictureFile::Reduce(image, 2);
  ASSERT_EQ(out.width, 2);
  ASSERT_EQ(out.height, 1);
  EXPECT_EQ(out.Pixel(0, 0)[0], 45);   // (0 + 100 + 20 + 60) / 4
  EXPECT_EQ(out.Pixel(1, 0)[0], 188);  // (200 + 40 + 255 + 255) / 4, rounded
  EXPECT_EQ(out.Pixel(1, 0)[3], 255);
}

}  // namespace
}  // namespace engine
