/*
 * Checks the conversions between screen pixels, world points and rays, first on bare CameraView
 * values and then through Camera components in a test engine. Screen x and y count from the left
 * and bottom, and z is the distance along the view direction. The two view builders differ only in
 * projection, so the same expectations can run on both. The Camera tests add where the pixel
 * rectangle comes from: one set by hand, or else the current screen size.
 */
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/expect_near.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

constexpr float kEps = 1e-3f;

// The viewport covers x 100 to 500 and y 50 to 350, with its centre at (300, 200). As it does not
// start at 0, a conversion that forgets the offset fails.
CameraView Perspective() {
  CameraView v;
  v.position = {1, 2, -3};
  v.rotation = Quat::Euler(20, 30, 0);
  v.fieldOfView = 50;
  v.viewport = {100, 50, 400, 300};
  return v;
}

CameraView Orthographic() {
  CameraView v = Perspective();
  v.orthographic = true;
  v.orthographicSize = 2.5f;
  return v;
}

TEST(CameraViewTest, ScreenPointsRoundTripThroughTheWorld) {
  for (const CameraView& view : {Perspective(), Orthographic()}) {
    for (Vec3 screen : {Vec3{100, 50, 2}, Vec3{300, 200, 5}, Vec3{499, 349, 0.5f}, Vec3{180, 320, 12}}) {
      Vec3 world = view.ScreenToWorldPoint(screen);
      ExpectNear(view.WorldToScreenPoint(world), screen, kEps);
      // The ray through the point passes through that world point.
      Ray ray = view.ScreenPointToRay({screen.x, screen.y});
      // The dot product gives the distance along the ray only because the direction has length 1,
      // checked below. GetPoint then lands on the world point only if that point is on the ray.
      Vec3 toPoint = world - ray.origin;
      float along = Vec3::Dot(toPoint, ray.direction);
      ExpectNear(ray.GetPoint(along), world, kEps);
      EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
    }
  }
}

TEST(CameraViewTest, ViewportCentreLooksStraightAhead) {
  for (const CameraView& view : {Perspective(), Orthographic()}) {
    Ray ray = view.ScreenPointToRay({300, 200});
    ExpectNear(ray.direction, view.rotation * Vec3::Forward(), kEps);
    ExpectNear(view.WorldToScreenPoint(view.position + view.rotation * Vec3{0, 0, 4}), {300, 200, 4}, kEps);
  }
}

TEST(CameraViewTest, ViewportEdgesMatchTheFieldOfViewAndSize) {
  CameraView p = Perspective();
  // Without rotation, offsets from the camera lie along the world axes and can be written out by
  // hand.
  p.rotation = Quat::Identity();
  // The top edge of the viewport at distance 1 is tan(fov / 2) up.
  ExpectNear(p.ScreenToWorldPoint({300, 350, 1}), p.position + Vec3{0, std::tan(25 * kDeg2Rad), 1}, kEps);
  // orthographicSize is half the visible height. At 2.5 and 400 × 300 pixels, half the width is
  // 2.5 × 4 / 3, about 3.33, which is where the right edge x = 500 falls at any depth.
  CameraView o = Orthographic();
  o.rotation = Quat::Identity();
  // +x of the world is on the right half of the viewport.
  ExpectNear(o.ScreenToWorldPoint({500, 200, 3}), o.position + Vec3{2.5f * 4.0f / 3.0f, 0, 3}, kEps);
  EXPECT_GT(o.WorldToScreenPoint(o.position + Vec3{1, 0, 1}).x, 300);
}

TEST(CameraViewTest, ProjectionKeepsLeftHandedDepth) {
  CameraView v = Perspective();
  v.rotation = Quat::Identity();
  v.position = {};
  // A point ahead (+z) lands inside the clip volume, one behind does not.
  Vec4 ahead = v.ViewProjection() * Vec4({0.5f, 0.2f, 10}, 1);
  // In a perspective projection the sign of w tells front from back, so it is checked before
  // anything is divided by it.
  Vec4 behind = v.ViewProjection() * Vec4({0.5f, 0.2f, -10}, 1);
  EXPECT_GT(ahead.w, 0);
  EXPECT_LT(behind.w, 0);
  EXPECT_GT(ahead.x / ahead.w, 0);  // +x stays on the right
  EXPECT_LT(std::fabs(ahead.z / ahead.w), 1);
}

TEST(CameraTest, FullScreenUntilARectangleIsSet) {
  testing_support::TestEngine test;
  Renderer& renderer = test->AddSystem<Renderer>(nullptr);
  renderer.SetScreenSize(800, 600);
  SceneObject& o = test->CreateObject("cam");
  o.transform().SetPosition({0, 1, 0});
  Camera& camera = o.AddComponent<Camera>();
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 800, 600}));
  // The centre of this rectangle is (10 + 100, 20 + 50) = (110, 70), so the ray through it points
  // straight ahead, and depth 5 gives (0, 1, 5) from a camera at height 1.
  camera.SetPixelRect({10, 20, 200, 100});
  EXPECT_FLOAT_EQ(camera.aspect(), 2);
  Ray ray = camera.ScreenPointToRay({110, 70, 0});
  ExpectNear(ray.direction, {0, 0, 1}, kEps);
  ExpectNear(camera.ScreenToWorldPoint({110, 70, 5}), {0, 1, 5}, kEps);
  camera.ResetPixelRect();
  EXPECT_EQ(camera.pixelRect().width, 800);
}

TEST(CameraTest, TheScreenIsOneAnswerWithOrWithoutARenderer) {
  testing_support::TestEngine test;
  Camera& camera = test->CreateObject("cam").AddComponent<Camera>();
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 1280, 720})) << "no renderer: the default screen";
  // The camera holds no rectangle of its own here, so it follows the engine's screen at once.
  test->screen().SetSize({720, 1280});
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 720, 1280}));
  // A renderer without a window keeps the screen it finds and sets it when told.
  Renderer& renderer = test->AddSystem<Renderer>(nullptr);
  // A step with the windowless renderer in place must not put the default size back.
  test.Step();
  EXPECT_EQ(test->screen().size(), (Vec2{720, 1280}));
  renderer.SetScreenSize(640, 480);
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 640, 480}));
}

}  // namespace
}  // namespace engine
