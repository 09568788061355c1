// Draws surfaces for one camera at a time into the bound framebuffer: the
// directional light's shadow map first (once per frame), then per camera the
// clear or sky, opaque and cut-out surfaces front to back, and transparent
// surfaces (lines and text among them) back to front.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_item.h"
#include "engine/render/frame_fingerprint.h"
#include "engine/render/pass_times.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "engine/render/surface_shaders.h"
#include "engine/render/view_setup.h"

namespace engine {

class ForwardRenderer {
 public:
  // Compiles the programs; needs a current GL ES 3.0 context.
  ForwardRenderer();
  ~ForwardRenderer();
  ForwardRenderer(const ForwardRenderer&) = delete;
  ForwardRenderer& operator=(const ForwardRenderer&) = delete;
  bool Ok() const { return surfaces_.Ok() && shadow_.Ok() && sky_.Ok(); }

  // Renders the shadow map around a sphere that holds what the cameras see.
  // With `casters`, a summary of everything the items cast, the map drawn
  // last is kept while that summary and the light's box are unchanged.
  void RenderShadows(const std::vector<DrawItem>& items, const SceneLighting& lighting, Vec3 centre, float radius,
                     const FrameFingerprint* casters = nullptr);
  // Whether the last RenderShadows kept the map it had.
  bool shadowsKept() const { return shadowsKept_; }
  // Lets go of what the kept map was drawn from (a scene unloads).
  void ForgetShadows() { shadowsDrawn_.reset(); }
  // Draws one camera into `pixels` of the bound framebuffer (which may be
  // the camera's viewport scaled to the render target), touching only the
  // part inside `clip`.
  void RenderView(const std::vector<DrawItem>& items, const SceneLighting& lighting, const ViewSetup& setup,
                  Rect pixels, Rect clip);
  void RenderView(const std::vector<DrawItem>& items, const SceneLighting& lighting, const ViewSetup& setup,
                  Rect pixels) {
    RenderView(items, lighting, setup, pixels, pixels);
  }

  // Draws the scene around `position` into the six faces of `target`
  // (made with CubeMap(size)), after RenderShadows for this frame; each
  // face is a pass of `times`.
  void CaptureCube(const std::vector<DrawItem>& items, const SceneLighting& lighting, CubeMap& target, Vec3 position,
                   std::uint32_t cullingMask, CubeMap* sky, PassTimes* times = nullptr);

 private:
  struct Queued {
    const DrawItem* item;
    float distance;
  };
  struct Reflection {
    CubeMap* cube = nullptr;  // none: nothing reflected
    float intensity = 1;
  };
  void BindEnvironment(const Reflection& reflection);
  void DrawSurface(const DrawItem& item, const CameraView& view);
  void BindMaterial(const Material& m, const Mesh& mesh);
  // The surface variant for a material in this view, made current with
  // this view's values.
  unsigned Features(const Material& m, const Mesh& mesh) const;
  void UseSurface(unsigned features);
  void ApplyCull(const Material& m, const Mat4& model);

  SurfaceShaders surfaces_;
  Shader* surface_ = nullptr;  // the variant in use
  // The view being drawn; each variant is given its values at its first draw in it.
  struct ViewValues {
    Mat4 viewProjection;
    Vec3 cameraPosition;
    const SceneLighting* lighting = nullptr;
  };
  ViewValues view_;
  std::uint64_t viewSerial_ = 0;
  std::unordered_map<const Shader*, std::uint64_t> viewsApplied_;
  Shader shadow_;
  Shader sky_;
  ShadowMap shadowMap_;
  std::shared_ptr<Texture> white_;
  std::unique_ptr<CubeMap> defaultEnvironment_;
  bool shadowsReady_ = false;
  bool shadowsKept_ = false;
  // What the shadow map holds, when it was drawn with a summary of its casters.
  std::optional<FrameFingerprint> shadowsDrawn_;
  bool unmirrored_ = false;  // drawing a cube face
  unsigned captureFbo_ = 0, captureDepth_ = 0, captureContext_ = 0;
  int captureSize_ = 0;
  std::vector<Queued> opaque_, transparent_;
  // This view's reflections: the probe's and the sky's (surfaces that use no probe).
  Reflection probeEnvironment_, skyEnvironment_, boundEnvironment_;
};

}  // namespace engine
