// engine/render: the 3D renderer. A forward renderer on OpenGL ES 3.0
// (libepoxy) in an SDL window, or headless through SDL's offscreen driver.
//
// Scenes describe what to draw with components: Camera, MeshRenderer, Light,
// LineRenderer, TextMesh and ReflectionProbe; the scene-wide ambient light
// and sky are the Renderer's environment(). Meshes, materials and textures
// are built in code (MeshShapes, ProceduralTextures, ProceduralSky).
//
// The Renderer system draws at step 9 of the frame: the shadow map of the
// first Light, then every enabled camera by depth (render-texture cameras
// first) into an offscreen target at the render scale, stretched over the
// window, then the UI overlay at full size. A frame that would look like the
// last one is not drawn (presented() tells the loop not to swap), and one
// where only the UI changed draws the UI over the 3D kept from before.
// Frames can be captured into an
// engine::Image with or without the UI. Without a window it draws nothing
// but still answers the screen size, so game logic runs in plain tests.
//
// The world frame is left-handed (x right, y up, z forward); only the view
// transform and the triangle winding are converted for GL.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/image.h"
#include "engine/render/draw_item.h"
#include "engine/render/font.h"
#include "engine/render/forward_renderer.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/frame_target.h"
#include "engine/render/pass_times.h"
#include "engine/render/render_environment.h"
#include "engine/render/ui_overlay.h"
#include "engine/render/window.h"

namespace engine {

class Camera;
class VegetationPass;
class ReflectionProbe;

class Renderer : public EngineSystem {
 public:
  // `window` may be null (no drawing). It must outlive the renderer.
  Renderer(Engine& engine, Window* window);
  ~Renderer() override;

  void BeginFrame() override;
  void Render() override;
  void SceneUnloading() override;

  // Resizes the window, or sets the engine's screen for a renderer without
  // one. The engine's screen follows the window's drawable size.
  void SetScreenSize(int width, int height);

  float renderScale() const { return renderScale_; }
  // 3D is drawn at this fraction of the window's size (0.1 .. 1).
  void SetRenderScale(float scale);

  RenderEnvironment& environment() { return environment_; }
  void SetOverlay(UiOverlay* overlay) { overlay_ = overlay; }
  const std::shared_ptr<Font>& defaultFont();

  // Draws the current frame again and reads it back, with or without the
  // UI overlay. Empty without a window.
  Image RenderAndCapture(bool withUi);
  // The view without the UI as RenderAndCapture(false) reads it, but taken
  // from the 3D kept from the last frame when nothing in it changed since:
  // the frame just drawn costs no second drawing.
  Image CaptureView();
  bool drawing() const { return gl_ != nullptr; }
  // Whether the last frame put a new picture in the window's back buffer.
  bool presented() const { return presented_; }
  // Whether the last 3D drawing reused the shadow map it had: nothing that
  // casts a shadow, nor the light, nor the shadowed area moved.
  bool shadowMapKept() const { return gl_ && gl_->shadowsKept(); }
  // Whether that engine has a renderer that draws: what is only seen
  // (textures drawn in code) can be skipped otherwise.
  static bool Draws(const Engine& engine);
  // Off: frames are drawn only when captured, for long scripted plays
  // pictured at a few moments.
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // The offscreen target the 3D went into last frame (its size follows the render scale).
  const FrameTarget& frameTarget() const { return frame_; }
  // Per-pass drawing times, for benchmarks; see PassTimes.
  PassTimes& passTimes() { return passTimes_; }

 private:
  void FollowWindow();
  // With `keptView` a capture reuses the kept 3D when it is still current.
  void DrawFrame(Image* beforeUi, Image* afterUi, bool keptView = false);
  void CollectItems(FrameFingerprint& f);
  SceneLighting CollectLighting(const std::vector<Camera*>& cameras, Vec3& shadowCentre, float& shadowRadius);
  // Forgets the kept frame, so the next one is drawn whole.
  void SceneChanged();
  void DrawScene(const std::vector<Camera*>& cameras, const std::vector<ViewSetup>& setups, SceneLighting& lighting,
                 Vec3 centre, float radius, ReflectionProbe* probe, int w, int h);

  Window* window_;
  std::unique_ptr<ForwardRenderer> gl_;
  std::unique_ptr<VegetationPass> vegetation_;  // plants, after each camera's surfaces
  FrameTarget frame_;
  RenderEnvironment environment_;
  UiOverlay* overlay_ = nullptr;
  std::shared_ptr<Font> defaultFont_;
  float renderScale_ = 1;
  bool drawEveryFrame_ = true;
  bool presented_ = false;
  // What the kept frame shows: its 3D and its UI (empty: nothing kept).
  FrameFingerprint shownScene_, shownUi_;
  bool sceneShown_ = false, uiShown_ = false;
  std::vector<DrawItem> items_;
  FrameFingerprint casters_;  // what items_ cast into the shadow map
  PassTimes passTimes_;
};

}  // namespace engine
