#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/placeholder_font.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

ViewSetup SetupFor(const Camera& camera, CubeMap* sky) {
  ViewSetup s;
  s.view = camera.View();
  s.clear = camera.clearFlags;
  s.clearColor = camera.backgroundColor;
  s.cullingMask = camera.cullingMask;
  s.sky = sky;
  return s;
}

// The sphere around the part of a camera's view that gets shadows.
void ShadowSphere(const CameraView& v, float distance, Vec3& centre, float& radius) {
  const float far = std::min(v.farClip, distance);
  Vec3 corners[8];
  int k = 0;
  for (float d : {v.nearClip, far}) {
    float hh = v.orthographic ? v.orthographicSize : std::tan(v.fieldOfView * 0.5f * kDeg2Rad) * d;
    float hw = hh * v.Aspect();
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) corners[k++] = v.position + v.rotation * Vec3{sx * hw, sy * hh, d};
  }
  centre = {};
  for (const Vec3& c : corners) centre += c / 8.0f;
  radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, Vec3::Distance(c, centre));
}

bool Shows(const Component& c) { return c.isActiveAndEnabled(); }

}  // namespace

Renderer::Renderer(Engine& engine, Window* window) : EngineSystem(engine), window_(window) {
  FollowWindow();
  if (window_ && window_->Ok()) {
    gl_ = std::make_unique<ForwardRenderer>();
    if (!gl_->Ok()) {
      Log::Error("Renderer: the shaders do not build; nothing will be drawn");
      gl_.reset();
    }
  }
}

Renderer::~Renderer() = default;

void Renderer::FollowWindow() {
  if (window_ && window_->Ok())
    engine().screen().SetSize({static_cast<float>(window_->width()), static_cast<float>(window_->height())});
}

void Renderer::BeginFrame() { FollowWindow(); }

void Renderer::SetScreenSize(int width, int height) {
  if (window_ && window_->Ok()) {
    window_->SetSize(width, height);
    FollowWindow();
  } else {
    engine().screen().SetSize({static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
  }
}

bool Renderer::Draws(const Engine& engine) {
  const Renderer* r = engine.GetSystem<Renderer>();
  return r && r->drawing();
}

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.1f, 1.0f); }

void Renderer::SceneUnloading() { environment_ = RenderEnvironment{}; }

const std::shared_ptr<Font>& Renderer::defaultFont() {
  if (!defaultFont_) defaultFont_ = std::make_shared<PlaceholderFont>();
  return defaultFont_;
}

void Renderer::Render() {
  if (drawEveryFrame_) DrawFrame(nullptr, nullptr);
}

Image Renderer::RenderAndCapture(bool withUi) {
  Image image;
  if (gl_) DrawFrame(withUi ? nullptr : &image, withUi ? &image : nullptr);
  return image;
}

void Renderer::CollectItems() {
  items_.clear();
  for (MeshRenderer* r : engine().FindComponents<MeshRenderer>()) {
    if (!Shows(*r) || !r->mesh || !r->material) continue;
    DrawItem d;
    d.mesh = r->mesh.get();
    d.material = r->material.get();
    d.model = r->transform().localToWorldMatrix();
    d.layer = r->object().layer();
    d.castShadows = r->castShadows;
    d.shadowsOnly = r->shadowsOnly;
    d.reflectionProbes = r->reflectionProbes;
    items_.push_back(d);
  }
  for (LineRenderer* l : engine().FindComponents<LineRenderer>()) {
    if (!Shows(*l) || !l->material || l->positionCount() < 2) continue;
    DrawItem d;
    d.line = &l->strip();
    d.material = l->material.get();
    d.layer = l->object().layer();
    d.castShadows = false;
    items_.push_back(d);
  }
  for (TextMesh* t : engine().FindComponents<TextMesh>()) {
    if (!Shows(*t) || t->text.empty()) continue;
    DrawItem d;
    d.mesh = &t->MeshFor(defaultFont());
    d.material = t->sharedMaterial().get();
    d.model = t->transform().localToWorldMatrix();
    d.layer = t->object().layer();
    d.castShadows = false;
    items_.push_back(d);
  }
}

SceneLighting Renderer::CollectLighting(const std::vector<Camera*>& cameras, Vec3& shadowCentre, float& shadowRadius) {
  SceneLighting lighting;
  lighting.ambient = environment_.ambient;
  lighting.environment = environment_.sky.get();
  lighting.reflectionIntensity = environment_.reflectionIntensity;
  lighting.sky = environment_.sky.get();
  lighting.skyIntensity = environment_.reflectionIntensity;

  Light* light = nullptr;
  for (Light* l : engine().FindComponents<Light>())
    if (l->enabled()) {
      light = l;
      break;
    }
  lighting.lightOn = light != nullptr;
  shadowRadius = 0;
  if (!light) return lighting;
  lighting.lightDirection = light->transform().forward();
  lighting.lightColor = light->color;
  lighting.lightIntensity = light->intensity;
  lighting.shadows = light->shadows;
  lighting.shadowStrength = light->shadowStrength;
  lighting.shadowSoftness = light->softShadows ? light->shadowSoftness : 0;
  // Shadows follow the screen camera with the largest view.
  const Camera* main = nullptr;
  float area = -1;
  for (const Camera* c : cameras) {
    Rect r = c->pixelRect();
    if (!c->targetTexture && r.width * r.height > area) {
      area = r.width * r.height;
      main = c;
    }
  }
  if (main) ShadowSphere(main->View(), light->shadowDistance, shadowCentre, shadowRadius);
  return lighting;
}

void Renderer::DrawFrame(Image* beforeUi, Image* afterUi) {
  if (!gl_) return;
  passTimes_.Begin();
  std::vector<Camera*> cameras;
  for (Camera* c : engine().FindComponents<Camera>())
    if (Shows(*c)) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (static_cast<bool>(a->targetTexture) != static_cast<bool>(b->targetTexture)) return a->targetTexture != nullptr;
    return a->depth < b->depth;
  });
  CollectItems();
  Vec3 centre;
  float radius = 0;
  SceneLighting lighting = CollectLighting(cameras, centre, radius);
  passTimes_.End("collect");
  gl_->RenderShadows(items_, lighting, centre, radius);
  passTimes_.End("shadow map");
  ReflectionProbe* probe = nullptr;
  for (ReflectionProbe* p : engine().FindComponents<ReflectionProbe>())
    if (Shows(*p)) {
      probe = p;
      break;
    }
  if (probe) {
    if (probe->captureScene && probe->captureRequested()) {
      if (!probe->cubemap || !probe->cubemap->rendered() || probe->cubemap->size() != probe->resolution)
        probe->cubemap = std::make_shared<CubeMap>(probe->resolution);
      // The capture reflects the plain sky, never the cube it is drawing.
      gl_->CaptureCube(items_, lighting, *probe->cubemap, probe->transform().position(), probe->cullingMask,
                       environment_.sky.get(), &passTimes_);
      probe->CaptureDone();
    }
    if (probe->cubemap) {
      lighting.environment = probe->cubemap.get();
      lighting.reflectionIntensity = probe->intensity;
    }
  }

  const Vec2 screen = engine().screen().size();
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  frame_.Begin(w, h, renderScale_);
  // Screen areas no camera covers stay black.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  passTimes_.End("clear");
  for (Camera* camera : cameras) {
    ViewSetup setup = SetupFor(*camera, environment_.sky.get());
    if (camera->targetTexture) {
      camera->targetTexture->Bind();
      gl_->RenderView(items_, lighting, setup, setup.view.viewport);
      frame_.Begin(w, h, renderScale_);
      passTimes_.End("camera " + camera->object().name());
    } else {
      Rect r = setup.view.viewport;
      float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
      float x1 = std::min(r.x + r.width, static_cast<float>(w)), y1 = std::min(r.y + r.height, static_cast<float>(h));
      if (x1 <= x0 || y1 <= y0) continue;
      // The projection keeps the whole rectangle; only what lies on screen is drawn.
      Rect target = frame_.ToTarget(r);
      Rect clip = frame_.ToTarget({x0, y0, x1 - x0, y1 - y0});
      gl_->RenderView(items_, lighting, setup, target, clip);
      passTimes_.End("camera " + camera->object().name());
    }
  }
  frame_.Present();
  passTimes_.End("present");
  if (beforeUi) *beforeUi = FrameCapture::Read(0, 0, w, h);
  if (overlay_) overlay_->DrawOverlay(w, h);
  passTimes_.End("ui");
  if (afterUi) *afterUi = FrameCapture::Read(0, 0, w, h);
}

}  // namespace engine
