/*
 * Checks the conversion between RGB and HSV, then drives a whole picker by code and by taps. The
 * fixture places the area and the hue bar at known screen positions, so a tap coordinate maps
 * directly to a hue, saturation or value. Changes are collected in a list, which the tests read
 * after stepping the engine because reports come from the picker's update.
 */
#include "engine/ui/color_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Alpha is left out of the comparison.
void ExpectNear(Color a, Color b, float tol = 1e-4f) {
  EXPECT_NEAR(a.r, b.r, tol);
  EXPECT_NEAR(a.g, b.g, tol);
  EXPECT_NEAR(a.b, b.b, tol);
}

TEST(ColorPickerHsv, ColoursGoToHsvAndBack) {
  struct Case {
    Color c;
    Hsv want;
  };
  // Hue is a fraction of a full turn. For {0.2, 0.6, 0.4} the maximum is 0.6 and the spread 0.4,
  // so saturation is 0.4 / 0.6 = 2/3 and hue (2 + (0.4 - 0.2) / 0.4) / 6 = 5/12. Greys and black
  // have no hue and give 0.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 1}},          {{0, 1, 0}, {1 / 3.0f, 1, 1}}, {{0, 0, 1}, {2 / 3.0f, 1, 1}},
      {{1, 0, 1}, {5 / 6.0f, 1, 1}},   {{0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}}, {{0, 0, 0}, {0, 0, 0}},
      {{0.2f, 0.6f, 0.4f}, {5 / 12.0f, 2 / 3.0f, 0.6f}},
  };
  for (const Case& c : cases) {
    const Hsv h = ColorPicker::ToHsv(c.c);
    EXPECT_NEAR(h.h, c.want.h, 1e-4f) << c.c.r << " " << c.c.g << " " << c.c.b;
    EXPECT_NEAR(h.s, c.want.s, 1e-4f);
    EXPECT_NEAR(h.v, c.want.v, 1e-4f);
    ExpectNear(ColorPicker::FromHsv(h), c.c);
  }
}

class ColorPickerTest : public UiFixture, public ::testing::Test {
 protected:
  // 300 x 300 at the screen centre: the area over y 360..510, the hue bar
  // under it from x 490 to 790.
  ColorPicker& picker = ColorPicker::Build(canvas, "Picker", {300, 300});
  std::vector<Color> seen;

  ColorPickerTest() {
    picker.onColorChanged().AddListener([this](Color c) { seen.push_back(c); });
    RectTransform::Of(Part("PickMain").object()).SetAnchoredPosition({0, 75});
    RectTransform::Of(Part("PickSlider").object()).SetAnchoredPosition({-150, -25});
    // Whatever the picker reports in its first frame is dropped, so the tests count from an empty
    // list.
    t.Step();
    seen.clear();
  }
  // Dereferences each lookup unchecked: the name must be that of a child carrying a RawImage.
  RawImage& Part(const char* name) { return *picker.object().transform().Find(name)->object().GetComponent<RawImage>(); }
};

TEST_F(ColorPickerTest, AChangeIsReportedOnceInTheNextFrameWhetherCodeOrThePlayerMadeIt) {
  picker.SetColor({0.2f, 0.4f, 0.6f});
  EXPECT_TRUE(seen.empty()) << "not before the picker's own update";
  t.Step();
  t.Step();
  ASSERT_EQ(seen.size(), 1u);
  ExpectNear(seen[0], {0.2f, 0.4f, 0.6f});

  picker.SetColor({0.2f, 0.4f, 0.6f});
  t.Step();
  EXPECT_EQ(seen.size(), 1u) << "the colour it last reported";

  // Only the colour standing at the update is compared with the last one reported, so the red in
  // between leaves no trace.
  picker.SetColor({1, 0, 0});
  picker.SetColor({0.2f, 0.4f, 0.6f});
  t.Step();
  EXPECT_EQ(seen.size(), 1u) << "changed and back within one frame";

  Tap({640 + 149, 360 + 149});  // the area's top right corner: full saturation and value
  t.Step();
  ASSERT_EQ(seen.size(), 2u);
  const Hsv h = picker.hsv();
  EXPECT_NEAR(h.s, 1, 0.01f);
  EXPECT_NEAR(h.v, 1, 0.01f);
  EXPECT_NEAR(h.h, ColorPicker::ToHsv({0.2f, 0.4f, 0.6f}).h, 1e-4f) << "the area keeps the hue";
}

TEST_F(ColorPickerTest, TheHueBarRunsLeftToRightUnderTheArea) {
  picker.SetColor({0, 0, 1});
  t.Step();
  seen.clear();
  // The bar is 300 wide from x 490, so 150 along it is hue 0.5, and 3 along it below is 0.01.
  Tap({490 + 150, 360 - 25});  // the bar's middle: hue one half, cyan
  t.Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(picker.hsv().h, 0.5f, 0.01f);
  ExpectNear(seen[0], {0, 1, 1}, 0.02f);
  Tap({490 + 3, 360 - 25});
  EXPECT_NEAR(picker.hsv().h, 0.01f, 0.01f);
}

TEST_F(ColorPickerTest, TheAreaIsDrawnForTheHueAndAGreyKeepsIt) {
  picker.SetColor({0, 1, 0});
  const auto& area = Part("PickMain").texture();
  ASSERT_TRUE(area);
  // Row 0 of the texture is its top: saturation grows with x, and value falls as y grows.
  ExpectNear(area->GetPixel(area->width() - 1, 0), {0, 1, 0}, 0.01f);  // top right: the pure hue
  ExpectNear(area->GetPixel(0, 0), {1, 1, 1}, 0.01f);                  // top left: white
  ExpectNear(area->GetPixel(0, area->height() - 1), {0, 0, 0}, 0.01f);
  picker.SetColor({0.5f, 0.5f, 0.5f});
  // Converted on its own this grey would give hue 0; the picker keeps the green's 1/3 instead, so
  // passing through grey does not lose the hue.
  EXPECT_NEAR(picker.hsv().h, 1 / 3.0f, 1e-4f);
  ExpectNear(picker.color(), {0.5f, 0.5f, 0.5f});
}

}  // namespace
}  // namespace engine
