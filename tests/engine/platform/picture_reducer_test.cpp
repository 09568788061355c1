/*
 * Checks the size, averaging and row handling of PictureReducer. Most cases go through the Reduced
 * helper, which takes a whole picture and the wanted long side. The last test feeds AddRow itself,
 * to stop early or go on too long before Take.
 */
#include "engine/platform/picture_reducer.h"

#include <gtest/gtest.h>

#include "support/picture_files.h"

namespace engine {
namespace {

using testing_support::Quarters;
using testing_support::Reduced;

TEST(PictureReducer, ReducesTheLongSideKeepingProportions) {
  struct Case {
    int w, h, longSide, wantW, wantH;
  };
  // The short side is cut down, not rounded: 1000 * 2048 / 3000 = 682.67 gives 682. It never falls
  // below 1, as 7 * 100 / 3000 would. Pictures within the limit keep their size.
  const Case cases[] = {
      {4096, 1024, 2048, 2048, 512},
      {1000, 3000, 2048, 682, 2048},
      {2048, 2048, 2048, 2048, 2048},
      {300, 200, 2048, 300, 200},
      {5, 1, 2, 2, 1},
      {7, 3000, 100, 1, 100},
  };
  for (const Case& c : cases) {
    Image out = Reduced(Quarters(c.w, c.h), c.longSide);
    EXPECT_EQ(out.width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(out.height, c.wantH) << c.w << "x" << c.h;
  }
  EXPECT_TRUE(testing_support::IsUprightQuarters(Reduced(Quarters(3000, 1000), 2048)));
  const Image small = Quarters(30, 20);
  EXPECT_EQ(Reduced(small, 30).rgba, small.rgba);
}

TEST(PictureReducer, AReducedPixelIsTheAverageOfTheOnesItCovers) {
  // 5 x 3 to 4 x 2: columns cover 0, 1, 2, 3-4 and rows 0, 1-2, so the spans
  // differ in size both ways.
  Image image(5, 3);
  // Red changes along both axes, green is set in the last column alone, and blue and alpha are
  // constant, so a wrong span shows in one channel and a wrong divisor in another.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<std::uint8_t>(10 * x + 100 * y);
      p[1] = static_cast<std::uint8_t>(x == 4 ? 255 : 0);
      p[2] = 7;
      p[3] = 255;
    }
  Image out = Reduced(image, 4);
  ASSERT_EQ(out.width, 4);
  ASSERT_EQ(out.height, 2);
  EXPECT_EQ(out.Pixel(0, 0)[0], 0);
  EXPECT_EQ(out.Pixel(1, 0)[0], 10);
  EXPECT_EQ(out.Pixel(1, 1)[0], 160);  // (110 + 210) / 2
  EXPECT_EQ(out.Pixel(3, 1)[0], 185);  // (130 + 140 + 230 + 240) / 4
  EXPECT_EQ(out.Pixel(3, 1)[1], 128);  // (0 + 255 + 0 + 255) / 4, rounded
  EXPECT_EQ(out.Pixel(2, 1)[2], 7);
  EXPECT_EQ(out.Pixel(0, 1)[3], 255);
}

TEST(PictureReducer, RowsNotGivenStayBlankAndRowsPastTheEndAreIgnored) {
  const Image image = Quarters(8, 8);
  // Each output row covers two source rows. Three rows complete output row 0 and half of row 1,
  // which stays blank instead of holding a partial average.
  PictureReducer cut(8, 8, 4);
  for (int y = 0; y < 3; ++y) cut.AddRow(image.Pixel(0, y));
  Image out = cut.Take();
  EXPECT_EQ(out.Pixel(0, 0)[0], 255);
  EXPECT_EQ(out.Pixel(0, 1)[3], 0);  // its second source row never came
  PictureReducer extra(8, 8, 4);
  for (int y = 0; y < 8; ++y) extra.AddRow(image.Pixel(0, y));
  for (int y = 0; y < 8; ++y) extra.AddRow(image.Pixel(0, 0));
  EXPECT_EQ(extra.Take().rgba, Reduced(image, 4).rgba);
}

}  // namespace
}  // namespace engine
