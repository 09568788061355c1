/*
 * Builds a lit court with balls, a jack and a title, seen by a main camera and by a small overhead
 * one. Layers decide what each view holds: the balls are left out of the reflection probe, and the
 * line to the jack is left out of both the probe and the main view. Three cameras are stacked by
 * depth, main, frame, then overhead, and ViewerInset keeps the last two in their corner.
 * Registration only hands Build to the scene list.
 */
#include "app/viewer_scene.h"

#include <memory>

#include "app/viewer_inset.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/procedural_sky.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

namespace app {
namespace {

using namespace engine;

// The scene's values: a 4 m x 8 m court from z 0 to z 8, balls near its far end.
struct Values {
  static constexpr float kCourtWidth = 4, kCourtLength = 8;
  static constexpr float kBorderHeight = 0.1f, kBorderThickness = 0.08f;
  static constexpr float kBallRadius = 0.0375f, kJackRadius = 0.015f;
  // Centres lie one radius above y = 0, so the jack and the balls below rest on the sand.
  static constexpr Vec3 kJack{0.0f, kJackRadius, 6.0f};
  static constexpr Vec3 kShinyBalls[] = {{0.1f, kBallRadius, 5.62f}, {-0.22f, kBallRadius, 5.83f}};
  static constexpr Vec3 kDarkBalls[] = {{0.24f, kBallRadius, 6.1f}, {-0.06f, kBallRadius, 6.28f}};
  static constexpr Vec3 kCameraPosition{0.35f, 0.55f, 4.6f};
  static constexpr Vec3 kCameraTarget{0.0f, 0.04f, 6.3f};
  static constexpr Vec3 kSunDirection{-0.45f, 0.62f, -0.5f};  // toward the sun
  static constexpr int kOverheadLayer = 8;                      // seen by the overhead camera only
  static constexpr int kBallLayer = 13;
  static constexpr Vec3 kProbe{0.0f, 0.12f, 5.9f};
};

std::shared_ptr<Material> Surface(const SurfaceImages& images, Vec2 tiling, float smoothness) {
  auto m = std::make_shared<Material>();
  m->mainTexture = std::make_shared<Texture>(images.color);
  m->normalMap = std::make_shared<Texture>(images.normal, false);
  m->mainTextureScale = tiling;
  m->smoothness = smoothness;
  return m;
}

// The mesh and material are shared, not copied: the borders use one wood material and the balls of
// a finish one steel, so a later change to either shows on every object that has it.
SceneObject& Place(Engine& e, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                   Vec3 position) {
  SceneObject& o = e.CreateObject(name);
  o.transform().SetPosition(position);
  o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return o;
}

Camera& AddCamera(Engine& e, const char* name, float depth) {
  SceneObject& o = e.CreateObject(name);
  Camera& c = o.AddComponent<Camera>();
  c.depth = depth;
  return c;
}

void Build(Engine& e) {
  using V = Values;
  ProceduralSky sky;
  sky.sunDirection = V::kSunDirection;
  auto skyMap = sky.BuildCubeMap(128);
  if (Renderer* renderer = e.GetSystem<Renderer>()) renderer->environment().sky = skyMap;
  // The balls reflect the court around them, drawn once without the balls.
  SceneObject& probeObject = e.CreateObject("Reflection Probe");
  probeObject.transform().SetPosition(V::kProbe);
  ReflectionProbe& probe = probeObject.AddComponent<ReflectionProbe>();
  probe.captureScene = true;
  // Clears bits 13 and 8, which leaves 0xFFFFDEFF. With the balls in the capture, the probe, which
  // sits among them, would put them in their own reflections.
  probe.cullingMask = ~((1u << V::kBallLayer) | (1u << V::kOverheadLayer));

  SceneObject& sun = e.CreateObject("Directional Light");
  // kSunDirection points toward the sun and the light shines away from it, hence the minus sign.
  sun.transform().SetRotation(Quat::LookRotation(-V::kSunDirection));
  Light& light = sun.AddComponent<Light>();
  light.shadowDistance = 6;  // sharp shadows where the balls lie

  // The court: sand and fine gravel, wooden borders, grass around.
  ProceduralTextures::SandStyle sand;
  sand.pebbles = 0.18f;
  auto sandMaterial = Surface(ProceduralTextures::Sand(512, sand), {V::kCourtWidth, V::kCourtLength}, 0.1f);
  sandMaterial->mainTexture->anisotropy = 4;
  ProceduralTextures::SandStyle grass;
  grass.sand = {0.35f, 0.42f, 0.2f};
  grass.dark = {0.22f, 0.3f, 0.12f};
  grass.light = {0.5f, 0.55f, 0.3f};
  grass.pebbles = 0.05f;
  grass.seed = 7;
  auto grassMaterial = Surface(ProceduralTextures::Sand(256, grass), {250, 250}, 0.05f);
  auto woodMaterial = Surface(ProceduralTextures::Wood(256, {}), {0.5f, 2}, 0.35f);
  const float halfW = V::kCourtWidth / 2, t = V::kBorderThickness, hb = V::kBorderHeight / 2;
  Place(e, "sol", MeshShapes::Plane(V::kCourtWidth, V::kCourtLength), sandMaterial, {0, 0, V::kCourtLength / 2});
  // One centimetre under the sand, as two planes at the same height would flicker through each
  // other.
  Place(e, "herbe", MeshShapes::Plane(400, 400), grassMaterial, {0, -0.01f, V::kCourtLength / 2});
  // The sides run past the court by one thickness at each end, 8 + 2 * 0.08 = 8.16, and so fill
  // the corners; the ends are just the court's width and fit between them. Centres are half a
  // thickness outside the court, x = 2.04 for the right side, so no wood covers the sand.
  auto side = MeshShapes::Box({t, V::kBorderHeight, V::kCourtLength + 2 * t});
  auto end = MeshShapes::Box({V::kCourtWidth, V::kBorderHeight, t});
  Place(e, "bordure gauche", side, woodMaterial, {-halfW - t / 2, hb, V::kCourtLength / 2});
  Place(e, "bordure droite", side, woodMaterial, {halfW + t / 2, hb, V::kCourtLength / 2});
  Place(e, "bordure fond", end, woodMaterial, {0, hb, V::kCourtLength + t / 2});
  Place(e, "bordure avant", end, woodMaterial, {0, hb, -t / 2});

  // Steel balls, two finishes; a boxwood jack.
  auto ball = MeshShapes::Sphere(V::kBallRadius, 48, 24);
  auto shiny = std::make_shared<Material>();
  shiny->color = {0.78f, 0.78f, 0.8f};
  shiny->metallic = 1;
  shiny->smoothness = 0.84f;
  // Copied once shiny is complete, so the dark steel keeps its metallic value and replaces just
  // the colour and smoothness.
  auto dark = std::make_shared<Material>(*shiny);
  dark->color = {0.42f, 0.42f, 0.45f};
  dark->smoothness = 0.72f;
  for (Vec3 p : V::kShinyBalls) Place(e, "BouleBlanche", ball, shiny, p).SetLayer(V::kBallLayer);
  for (Vec3 p : V::kDarkBalls) Place(e, "BouleNoire", ball, dark, p).SetLayer(V::kBallLayer);
  ProceduralTextures::WoodStyle boxwood;
  boxwood.light = {0.92f, 0.76f, 0.48f};
  boxwood.dark = {0.72f, 0.52f, 0.28f};
  boxwood.rings = 6;
  Place(e, "Cochonnet", MeshShapes::Sphere(V::kJackRadius, 24, 12), Surface(ProceduralTextures::Wood(128, boxwood), {1, 1}, 0.55f),
        V::kJack)
      .SetLayer(V::kBallLayer);

  // The line from the nearest ball to the jack, on the overhead view only.
  SceneObject& lineObject = e.CreateObject("fleche");
  lineObject.SetLayer(V::kOverheadLayer);
  LineRenderer& line = lineObject.AddComponent<LineRenderer>();
  // At a height of 0.3 the line clears the balls, whose tops are at 0.075, and stays under the
  // overhead camera at 1.77, so nothing hides it from above.
  line.SetPositions({{V::kShinyBalls[0].x, 0.3f, V::kShinyBalls[0].z}, {V::kJack.x, 0.3f, V::kJack.z}});
  line.SetWidthMultiplier(0.012f);
  line.SetColors({1, 0.85f, 0.1f, 1}, {1, 0.5f, 0.1f, 1});

  SceneObject& label = e.CreateObject("titre");
  // Stands at the outer edge of the far border, z = 8.08, and 0.06 above its top.
  label.transform().SetPosition({0, 0.16f, V::kCourtLength + t});
  TextMesh& text = label.AddComponent<TextMesh>();
  text.text = "PETANQUE";
  text.layout.lineHeight = 0.1f;
  text.layout.anchor = TextAnchor::LowerCenter;
  text.color = {0.98f, 0.96f, 0.9f, 1};

  Camera& main = AddCamera(e, "Main Camera", 0);
  main.fieldOfView = 45;
  main.nearClipPlane = 0.05f;
  main.cullingMask &= ~(1u << V::kOverheadLayer);
  main.transform().SetPosition(V::kCameraPosition);
  // The direction is taken from where the camera stands, so the position has to be set first.
  main.transform().LookAt(V::kCameraTarget);

  Camera& frame = AddCamera(e, "Cadre", 1);
  frame.clearFlags = ClearMode::Color;
  frame.backgroundColor = {0.96f, 0.96f, 0.94f, 1};
  // With no layer to draw, this camera only fills its rect with the clear colour. The overhead
  // camera, one depth later, covers all but a thin edge of it, and that edge is the frame.
  frame.cullingMask = 0;

  Camera& overhead = AddCamera(e, "CameraPlan", 2);
  overhead.orthographic = true;
  // This is half the height of the view, so the square inset shows 1.1 m of court around the jack,
  // z 5.45 to 6.55. The balls lie between 5.62 and 6.28 and all fit.
  overhead.orthographicSize = 0.55f;
  overhead.clearFlags = ClearMode::Color;
  overhead.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  overhead.transform().SetPosition({V::kJack.x, 1.77f, V::kJack.z});
  overhead.transform().SetRotation(Quat::Euler(90, 0, 0));
  overhead.object().AddComponent<ViewerInset>(overhead, frame);
}

}  // namespace

void RegisterViewerScene(engine::Engine& engine) { engine.scenes().Register(kViewerScene, "viewer", Build); }

}  // namespace app
