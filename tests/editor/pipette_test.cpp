#include "editor/pipette.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "editor/gabarit_pipette.h"
#include "editor/teinte_libelle.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using testing_support::LogCapture;

constexpr float kW = 1600, kH = 1000;
constexpr Color kPicker{0.2f, 0.6f, 0.3f, 1};

// A view whose every pixel tells where it is: x in red and the low bits of
// blue, the row from the bottom in green and the high bits of blue.
engine::Image Repere() {
  engine::Image im(static_cast<int>(kW), static_cast<int>(kH));
  for (int ligne = 0; ligne < im.height; ++ligne) {
    const int y = im.height - 1 - ligne;
    for (int x = 0; x < im.width; ++x) {
      std::uint8_t* p = im.Pixel(x, ligne);
      p[0] = static_cast<std::uint8_t>(x % 256);
      p[1] = static_cast<std::uint8_t>(y % 256);
      p[2] = static_cast<std::uint8_t>(x / 256 + 16 * (y / 256));
      p[3] = 255;
    }
  }
  return im;
}

Vec2 Lieu(Color c) {
  const int r = static_cast<int>(c.r * 255 + 0.5f), g = static_cast<int>(c.g * 255 + 0.5f);
  const int b = static_cast<int>(c.b * 255 + 0.5f);
  return {static_cast<float>(r + 256 * (b % 16)), static_cast<float>(g + 256 * (b / 16))};
}

// The eyedropper alone on a canvas of a screen 1000 px high, opened, with a
// known view as its snapshot.
class PipetteTest : public ::testing::Test {
 protected:
  PipetteTest() {
    engine::InputOptions options;
    options.readDevices = false;
    te->AddSystem<engine::Input>(options).SetScript(script);
    te->screen().SetSize({kW, kH});
    pip = &GabaritPipette::Build(engine::UiBuilder::Canvas(te.engine(), "Ecran"));
    pip->PipFin = [this](Color c) { rendus.push_back(c); };
    Ouvre();
  }

  void Ouvre() {
    pip->object().SetActive(true);
    pip->ImageApercu->SetColor(kPicker);
    pip->Lance();
    te.Step();
    // Windowless, the opening keeps no picture: the known view stands in.
    EXPECT_TRUE(pip->run);
    pip->tex = Repere();
  }

  void Souris(Vec2 p, bool tenu, int n = 1) {
    engine::InputFrame f;
    f.mousePosition = p;
    f.mouseLeft = tenu;
    script->Hold(f, n);
    te.Step(n);
  }

  Vec2 Position() const { return engine::RectTransform::Of(pip->object()).anchoredPosition(); }
  Color Libelle() const {
    return pip->object().transform().GetChild(5)->GetChild(0)->object().GetComponent<engine::Text>()->color();
  }

  testing_support::TestEngine te;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  Pipette* pip = nullptr;
  std::vector<Color> rendus;
};

TEST_F(PipetteTest, OpensBelowTheCentreWithTheCrosshairOnTheSampledPoint) {
  EXPECT_FLOAT_EQ(pip->decalageY, 0.115f);
  EXPECT_EQ(Position(), Vec2(0, -0.1f * kH));
  EXPECT_EQ(pip->LastTouchPos.x, 0.5f * kW);
  EXPECT_EQ(pip->LastTouchPos.y, 0.35f * kH);
  ASSERT_EQ(pip->object().transform().childCount(), 14);
  // The pivot sits 0.05 h above the finger: the crosshair's centre must be
  // the sampled point, 0.115 h above it.
  const auto centre = [&](int i) {
    return engine::RectTransform::Of(pip->object().transform().GetChild(i)->object()).anchoredPosition();
  };
  for (int i : {1, 2, 3, 9, 12, 13}) EXPECT_NEAR(0.05f * kH + centre(i).y, 0.115f * kH, 0.01f) << "child " << i;
  EXPECT_NEAR((centre(4).y + centre(8).y) / 2, centre(1).y, 0.01f);
  EXPECT_NEAR((centre(10).y + centre(11).y) / 2, centre(1).y, 0.01f);
  const auto* ok = pip->object().transform().GetChild(5)->GetChild(0)->object().GetComponent<engine::Text>();
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_EQ(pip->Picked, kPicker);
  // The swatch sits in the zone a tap does not follow.
  EXPECT_NEAR(0.05f * kH + centre(5).y, 0.21f * kH, 0.01f);
}

TEST_F(PipetteTest, FollowsTheHeldPointerFromItsSecondFrameAndSamplesAboveIt) {
  const struct {
    Vec2 doigt;
    Vec2 echantillon;  // pixel, rows from the bottom
  } cas[] = {
      {{500, 400}, {500, 515}},
      {{500, 950}, {500, 999}},       // above the top edge: the top row
      {{1599.7f, 300}, {1599, 415}},  // truncated, on the right edge
      {{0.4f, 0.6f}, {0, 115}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.doigt.x << ", " << c.doigt.y);
    const Vec2 avant = Position();
    const Color pris = pip->Picked;
    Souris(c.doigt, true);
    EXPECT_EQ(Position(), avant) << "the press's first frame is ignored";
    EXPECT_EQ(pip->Picked, pris);
    Souris(c.doigt, true);
    EXPECT_EQ(Position(), Vec2(c.doigt.x - 0.5f * kW, c.doigt.y - 0.45f * kH));
    EXPECT_EQ(Lieu(pip->Picked), c.echantillon);
    EXPECT_EQ(pip->ImageApercu->color(), pip->Picked);
    Souris(c.doigt, false);
  }
}

TEST_F(PipetteTest, AJumpTowardsTheSwatchIsNotFollowed) {
  const Vec2 depart{500, 400};
  Souris(depart, true, 2);
  const struct {
    float dx, dy;  // in screen heights
    bool suivi;
  } cas[] = {
      {0.05f, 0.2f, false}, {-0.07f, 0.29f, false}, {0, 0.11f, false}, {0, 0.1f, true},     {0, 0.3f, true},
      {0.08f, 0.2f, true},  {-0.09f, 0.2f, true},   {0, -0.2f, true},  {0.3f, 0.02f, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    Souris(depart, true);
    const Vec2 avant = Position();
    const Color pris = pip->Picked;
    LogCapture log;
    const Vec2 saut = depart + Vec2{c.dx * kH, c.dy * kH};
    Souris(saut, true);
    EXPECT_EQ(log.Contains("!!!!"), !c.suivi);
    EXPECT_EQ(log.Contains("Move: "), c.suivi);
    EXPECT_EQ(pip->LastTouchPos.x, saut.x);
    EXPECT_EQ(pip->LastTouchPos.y, saut.y);
    if (c.suivi) {
      EXPECT_EQ(Position(), Vec2(saut.x - 0.5f * kW, saut.y - 0.45f * kH));
    } else {
      EXPECT_EQ(Position(), avant);
      EXPECT_EQ(pip->Picked, pris);
    }
  }
}

TEST_F(PipetteTest, TheFirstFingerCountsLikeTheMouse) {
  engine::InputFrame f;
  f.fingers.push_back({7, {300, 200}});
  script->Hold(f, 1);
  te.Step();
  EXPECT_EQ(Position(), Vec2(0, -0.1f * kH));
  f.fingers.push_back({8, {900, 900}});
  script->Hold(f, 1);
  te.Step();
  EXPECT_EQ(Position(), Vec2(300 - 0.5f * kW, 200 - 0.45f * kH));
  EXPECT_EQ(Lieu(pip->Picked), Vec2(300, 315));
}

TEST_F(PipetteTest, TheLabelIsBlackOnlyOverALightColour) {
  const struct {
    Color c;
    bool noir;
  } cas[] = {
      {{0.5f, 0.5f, 0.5f, 1}, false}, {{0.51f, 0.51f, 0.51f, 1}, true},
      {{0, 1, 0, 1}, true},           {{1, 0, 1, 1}, false},
      {{1, 1, 1, 1}, true},           {{0, 0, 0, 1}, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.c.r << " " << c.c.g << " " << c.c.b);
    EXPECT_EQ(TeinteLibelle::Sur(c.c), c.noir ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
  }
  // Over the sampled colour: a light view, then a dark one.
  for (const Color vue : {Color{0.9f, 0.9f, 0.8f, 1}, Color{0.1f, 0.2f, 0.1f, 1}}) {
    engine::Image im(static_cast<int>(kW), static_cast<int>(kH));
    for (int y = 0; y < im.height; ++y)
      for (int x = 0; x < im.width; ++x) im.SetPixel(x, y, vue);
    pip->tex = im;
    const Vec2 doigt = vue.r > 0.5f ? Vec2{200, 100} : Vec2{1200, 700};
    Souris(doigt, true, 2);
    EXPECT_EQ(Libelle(), TeinteLibelle::Sur(vue));
    Souris(doigt, false);
  }
}

TEST_F(PipetteTest, OkHandsBackThePickersColourUntilSomethingIsSampled) {
  pip->RetourOk();
  ASSERT_EQ(rendus.size(), 1u);
  EXPECT_EQ(rendus[0], kPicker);
  EXPECT_FALSE(pip->run);
  EXPECT_FALSE(pip->object().activeSelf());

  // Closed, a held drag moves nothing.
  Souris({500, 400}, true, 3);
  EXPECT_EQ(pip->Picked, kPicker);

  // Each opening makes a render target of the screen's size for the camera
  // and lets the one before go.
  const std::weak_ptr<engine::RenderTexture> avant = pip->rt;
  Souris({500, 400}, false);
  Ouvre();
  EXPECT_TRUE(avant.expired());
  ASSERT_TRUE(pip->rt);
  EXPECT_EQ(pip->rt->width(), static_cast<int>(kW));
  EXPECT_EQ(pip->rt->height(), static_cast<int>(kH));
  EXPECT_EQ(pip->rt->depthBits(), 16);
  EXPECT_EQ(pip->cam->targetTexture, pip->rt);

  Souris({500, 400}, true, 2);
  pip->RetourOk();
  ASSERT_EQ(rendus.size(), 2u);
  EXPECT_EQ(Lieu(rendus[1]), Vec2(500, 515));
}

}  // namespace
}  // namespace game
