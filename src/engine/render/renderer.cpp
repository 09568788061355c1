/*
 * Draws a frame in stages: gather items, lights and cameras, draw shadows, the probe and each
 * camera's view, then present the result and lay the UI over it. While gathering, it feeds what
 * affects the picture into a fingerprint. DrawFrame() compares this with the one last shown and
 * skips the drawing, or even the whole presentation, when nothing has changed. A new setting that
 * alters the picture must therefore be added to the fingerprint too, or changing it leaves the old
 * picture up.
 */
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
#include "engine/render/vegetation_layers.h"
#include "engine/render/vegetation_pass.h"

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
  // Stopping at the shadow distance keeps the sphere small when the far plane is far away.
  const float far = std::min(v.farClip, distance);
  Vec3 corners[8];
  int k = 0;
  for (float d : {v.nearClip, far}) {
    // Half the view's height at depth d: a 60 degree field of view gives about 5.77 at d = 10,
    // while an orthographic view keeps the same height at both ends.
    float hh = v.orthographic ? v.orthographicSize : std::tan(v.fieldOfView * 0.5f * kDeg2Rad) * d;
    float hw = hh * v.Aspect();
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) corners[k++] = v.position + v.rotation * Vec3{sx * hw, sy * hh, d};
  }
  centre = {};
  // The mean of the eight corners, with the farthest corner as radius, holds them all, though it
  // need not be the smallest such sphere.
  for (const Vec3& c : corners) centre += c / 8.0f;
  radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, Vec3::Distance(c, centre));
}

bool Shows(const Component& c) { return c.isActiveAndEnabled(); }

// Whether the first camera drawn on screen writes every pixel of it before
// anything reads them: it covers the screen and clears to a colour or the sky
// (the sky is drawn wherever no surface is).
bool PaintsWholeScreen(const std::vector<Camera*>& cameras, const std::vector<ViewSetup>& setups, int w, int h) {
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // Cameras drawing into textures leave the screen untouched, so the first one without a texture
    // decides.
    if (cameras[i]->targetTexture) continue;
    const Rect r = setups[i].view.viewport;
    const bool covers =
        r.x <= 0 && r.y <= 0 && r.x + r.width >= static_cast<float>(w) && r.y + r.height >= static_cast<float>(h);
    const ClearMode clear = setups[i].clear;
    return covers && (clear == ClearMode::Color || clear == ClearMode::Sky);
  }
  // No camera draws on screen, so the caller has to clear it.
  return false;
}

// The pointer goes in even when null, so that adding or removing a texture counts as a change. The
// changes() count stands for the contents, which are not compared.
void AddTexture(FrameFingerprint& f, const std::shared_ptr<Texture>& t) {
  f.Add(t);
  if (!t) return;
  f.Add(t->changes());
  f.Add(t->wrap == TextureWrap::Repeat);
  f.Add(t->mipmaps);
  f.Add(t->filter);
  f.Add(t->anisotropy);
}

// Needs a material that is not null. Its fields go in one by one because they can be edited while
// the pointer stays the same.
void AddMaterial(FrameFingerprint& f, const std::shared_ptr<Material>& m) {
  f.Add(m);
  f.Add(m->color);
  AddTexture(f, m->mainTexture);
  f.Add(m->mainTextureScale);
  f.Add(m->mainTextureOffset);
  AddTexture(f, m->normalMap);
  f.Add(m->normalScale);
  AddTexture(f, m->occlusionMap);
  f.Add(m->occlusionStrength);
  f.Add(m->metallic);
  f.Add(m->smoothness);
  f.Add(m->emission);
  f.Add(static_cast<int>(m->renderMode));
  f.Add(m->alphaCutoff);
  f.Add(static_cast<int>(m->cull));
  f.Add(m->lit);
  f.Add(m->receiveShadows);
  f.Add(m->renderQueue);
}

// Relies on changes() for the contents: an array edited in place without MarkChanged() goes
// unnoticed as long as the sizes stay the same.
void AddMesh(FrameFingerprint& f, const Mesh& mesh) {
  f.AddAddress(&mesh);
  f.Add(mesh.changes());
  f.Add(static_cast<std::uint64_t>(mesh.vertices.size()));
  f.Add(static_cast<std::uint64_t>(mesh.triangles.size()));
}

void AddView(FrameFingerprint& f, const ViewSetup& s) {
  const CameraView& v = s.view;
  f.Add(v.position);
  f.Add(v.rotation);
  f.Add(v.orthographic);
  f.Add(v.fieldOfView);
  f.Add(v.orthographicSize);
  f.Add(v.nearClip);
  f.Add(v.farClip);
  f.Add(v.viewport);
  f.Add(static_cast<int>(s.clear));
  f.Add(s.clearColor);
  f.Add(static_cast<std::uint64_t>(s.cullingMask));
}

void AddLighting(FrameFingerprint& f, const SceneLighting& l, Vec3 shadowCentre, float shadowRadius) {
  f.Add(l.lightOn);
  f.Add(l.lightDirection);
  f.Add(l.lightColor);
  f.Add(l.lightIntensity);
  f.Add(l.shadows);
  f.Add(l.shadowStrength);
  f.Add(l.shadowSoftness);
  f.Add(static_cast<int>(l.ambient.mode));
  f.Add(l.ambient.sky);
  f.Add(l.ambient.equator);
  f.Add(l.ambient.ground);
  f.Add(l.ambient.intensity);
  f.AddAddress(l.environment);
  f.Add(l.reflectionIntensity);
  f.AddAddress(l.sky);
  f.Add(l.skyIntensity);
  // The sphere stands in for the light's shadow distance, which is not added itself.
  f.Add(shadowCentre);
  f.Add(shadowRadius);
}

// Plants: what they are, and the time while the wind moves them.
void AddVegetation(FrameFingerprint& f, VegetationLayers& v, float time) {
  f.AddAddress(&v);
  f.Add(static_cast<std::uint64_t>(v.generation()));
  f.Add(v.transform().localToWorldMatrix());
  f.Add(v.object().layer());
  f.Add(v.detailDensity);
  f.Add(Vec3{v.waveStrength, v.waveSpeed, v.waveAmount});
  // Time differs from frame to frame, so adding it for still plants would force a needless redraw
  // each time.
  if (v.waveStrength != 0) f.Add(time);
  for (int k = 0; k < v.kindCount(); ++k) {
    AddTexture(f, v.kind(k).texture);
    f.Add(v.kind(k).healthyColor);
    f.Add(v.kind(k).dryColor);
  }
}

}  // namespace

Renderer::Renderer(Engine& engine, Window* window) : EngineSystem(engine), window_(window) {
  FollowWindow();
  // Without a working window or shaders gl_ stays null, and the drawing methods then do nothing.
  // vegetation_ exists exactly when gl_ does, which is why DrawFrame() tests gl_ alone.
  if (window_ && window_->Ok()) {
    gl_ = std::make_unique<ForwardRenderer>();
    if (!gl_->Ok()) {
      Log::Error("Renderer: the shaders do not build; nothing will be drawn");
      gl_.reset();
    } else {
      vegetation_ = std::make_unique<VegetationPass>();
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
    // Without a window the screen still gets a size, at least 1 x 1, for code that lays things out
    // by it.
    engine().screen().SetSize({static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))});
  }
}

bool Renderer::Draws(const Engine& engine) {
  const Renderer* r = engine.GetSystem<Renderer>();
  return r && r->drawing();
}

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.1f, 1.0f); }

// Besides resetting the environment, drops the shadow casters' fingerprint together with the
// shadows themselves, so that the next scene is not matched against the old one.
void Renderer::SceneUnloading() {
  environment_ = RenderEnvironment{};
  casters_.Clear();
  if (gl_) gl_->ForgetShadows();
  SceneChanged();
}

// Forgets what was shown, so that the next DrawFrame() cannot skip anything.
void Renderer::SceneChanged() {
  shownScene_.Clear();
  shownUi_.Clear();
  sceneShown_ = uiShown_ = false;
}

const std::shared_ptr<Font>& Renderer::defaultFont() {
  if (!defaultFont_) defaultFont_ = std::make_shared<PlaceholderFont>();
  return defaultFont_;
}

void Renderer::Render() {
  // With drawEveryFrame_ off, drawing is left to the capture calls below.
  if (drawEveryFrame_) DrawFrame(nullptr, nullptr);
}

Image Renderer::RenderAndCapture(bool withUi) {
  Image image;
  // Both ways draw a whole frame with its UI; the choice is whether the pixels are read before or
  // after the overlay. Without gl_ the image stays as constructed.
  if (gl_) DrawFrame(withUi ? nullptr : &image, withUi ? &image : nullptr);
  return image;
}

Image Renderer::CaptureView() {
  Image image;
  // The last argument lets a scene that is already up to date be presented again instead of drawn
  // anew.
  if (gl_) DrawFrame(&image, nullptr, true);
  return image;
}

// Rebuilds the draw list and adds each entry to f in the same pass. Items hold plain pointers into
// the components, so they must not be used once those components or their resources change hands
// or go away.
void Renderer::CollectItems(FrameFingerprint& f) {
  items_.clear();
  casters_.Clear();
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
    f.Add(r->mesh);
    AddMesh(f, *r->mesh);
    AddMaterial(f, r->material);
    f.Add(d.model);
    f.Add(d.layer);
    f.Add(d.castShadows);
    f.Add(d.shadowsOnly);
    f.Add(d.reflectionProbes);
    // Casters get a fingerprint of their own, which DrawScene() hands to RenderShadows(). It
    // covers geometry, material and placement; transparent materials are left out.
    if (d.castShadows && d.material->renderMode != RenderMode::Transparent) {
      casters_.Add(r->mesh);
      AddMesh(casters_, *r->mesh);
      AddMaterial(casters_, r->material);
      casters_.Add(d.model);
    }
  }
  for (LineRenderer* l : engine().FindComponents<LineRenderer>()) {
    // A line needs two points to have any length.
    if (!Shows(*l) || !l->material || l->positionCount() < 2) continue;
    DrawItem d;
    d.line = &l->strip();
    d.material = l->material.get();
    d.layer = l->object().layer();
    d.castShadows = false;
    items_.push_back(d);
    const LineStrip& strip = l->strip();
    f.AddAddress(&strip);
    AddMaterial(f, l->material);
    f.Add(d.layer);
    // The strip's address says nothing about its contents, so points, width keys and colours are
    // added by value.
    for (Vec3 p : strip.points) f.Add(p);
    for (const Curve::Key& k : strip.widthCurve.keys()) f.Add(Vec2{k.time, k.value});
    f.Add(strip.widthMultiplier);
    f.Add(strip.startColor);
    f.Add(strip.endColor);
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
    f.Add(t->text);
    AddMesh(f, *d.mesh);
    AddMaterial(f, t->sharedMaterial());
    f.Add(d.model);
    f.Add(d.layer);
  }
}

SceneLighting Renderer::CollectLighting(const std::vector<Camera*>& cameras, Vec3& shadowCentre, float& shadowRadius) {
  SceneLighting lighting;
  lighting.ambient = environment_.ambient;
  // Reflections and background both start from the sky. DrawScene() may later point environment at
  // a probe's cube, while sky stays for the background.
  lighting.environment = environment_.sky.get();
  lighting.reflectionIntensity = environment_.reflectionIntensity;
  lighting.sky = environment_.sky.get();
  lighting.skyIntensity = environment_.reflectionIntensity;

  Light* light = nullptr;
  for (Light* l : engine().FindComponents<Light>())
    if (l->enabled()) {
      light = l;
      // One directional light is supported: the first enabled one found wins and later ones are
      // ignored.
      break;
    }
  lighting.lightOn = light != nullptr;
  shadowRadius = 0;
  // The radius is already 0 here, so the caller gets a defined value even without a light.
  if (!light) return lighting;
  lighting.lightDirection = light->transform().forward();
  lighting.lightColor = light->color;
  lighting.lightIntensity = light->intensity;
  lighting.shadows = light->shadows;
  lighting.shadowStrength = light->shadowStrength;
  // Softness 0 stands for hard shadows, whatever shadowSoftness says.
  lighting.shadowSoftness = light->softShadows ? light->shadowSoftness : 0;
  // Shadows follow the screen camera with the largest view.
  const Camera* main = nullptr;
  // Starting below 0 lets even a camera with an empty rectangle be chosen. The strict comparison
  // keeps the earlier camera when two areas are equal.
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

// beforeUi and afterUi, when not null, receive the picture without and with the overlay. keptView
// allows a capture to reuse the scene already drawn.
void Renderer::DrawFrame(Image* beforeUi, Image* afterUi, bool keptView) {
  if (!gl_) return;
  passTimes_.Begin();
  const Vec2 screen = engine().screen().size();
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  FrameFingerprint scene;
  scene.Add(w);
  scene.Add(h);
  scene.Add(renderScale_);
  std::vector<Camera*> cameras;
  for (Camera* c : engine().FindComponents<Camera>())
    if (Shows(*c)) cameras.push_back(c);
  // Cameras with a target texture come first, so that screen cameras can show what was drawn into
  // it this frame. Within each group lower depth draws first, and the stable sort keeps equal
  // depths in the order found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    if (static_cast<bool>(a->targetTexture) != static_cast<bool>(b->targetTexture)) return a->targetTexture != nullptr;
    return a->depth < b->depth;
  });
  CollectItems(scene);
  std::vector<VegetationLayers*> plants;
  const float time = static_cast<float>(engine().time().time);
  for (VegetationLayers* v : engine().FindComponents<VegetationLayers>())
    if (Shows(*v)) {
      plants.push_back(v);
      AddVegetation(scene, *v, time);
    }
  vegetation_->SetLayers(std::move(plants), time);
  Vec3 centre;
  float radius = 0;
  SceneLighting lighting = CollectLighting(cameras, centre, radius);
  ReflectionProbe* probe = nullptr;
  for (ReflectionProbe* p : engine().FindComponents<ReflectionProbe>())
    if (Shows(*p)) {
      probe = p;
      break;
    }
  scene.Add(environment_.sky);
  // A cube can be filled while its pointer stays the same, so whether it has been rendered counts
  // too.
  if (environment_.sky) scene.Add(environment_.sky->rendered());
  if (probe) {
    scene.Add(probe->cubemap);
    // A pending capture makes the scene differ and so gets it drawn. Once CaptureDone() clears the
    // request the value changes back, so the following frame is drawn as well, now with the
    // finished cube.
    scene.Add(probe->captureScene && probe->captureRequested());
    scene.Add(probe->intensity);
  }
  std::vector<ViewSetup> setups;
  for (Camera* camera : cameras) {
    setups.push_back(SetupFor(*camera, environment_.sky.get()));
    AddView(scene, setups.back());
    scene.Add(std::shared_ptr<const void>(camera->targetTexture));
  }
  AddLighting(scene, lighting, centre, radius);
  FrameFingerprint ui;
  // No overlay counts as a known, empty UI. An overlay that cannot give a fingerprint makes every
  // frame be presented.
  const bool uiKnown = !overlay_ || overlay_->Fingerprint(w, h, ui);
  const bool capture = beforeUi || afterUi;
  // An ordinary capture always draws the scene anew; the normal path and keptView reuse it when
  // the fingerprints agree.
  const bool sceneKept = (!capture || keptView) && sceneShown_ && scene == shownScene_;
  // When the UI alone has changed, sceneKept is true and presented_ too: the kept scene is
  // presented again and the new UI drawn over it, without DrawScene().
  presented_ = capture || !sceneKept || !uiKnown || !uiShown_ || !(ui == shownUi_);
  passTimes_.End("collect");
  // Nothing has been drawn so far, so returning here leaves the window's picture as it is.
  if (!presented_) return;

  if (!sceneKept) DrawScene(cameras, setups, lighting, centre, radius, probe, w, h);
  // Has to come before the reading and the overlay: the kept frame stays free of UI and can serve
  // again under a different one.
  frame_.Present();
  passTimes_.End("present");
  if (beforeUi) *beforeUi = FrameCapture::Read(0, 0, w, h);
  if (overlay_) overlay_->DrawOverlay(w, h);
  passTimes_.End("ui");
  if (afterUi) {
    engine().KeepAlive();
    *afterUi = FrameCapture::Read(0, 0, w, h);
  }
  if (capture) {
    // What the window shows was drawn before the capture.
    SceneChanged();
    return;
  }
  // Recorded after the drawing, so the fingerprints describe what is really on screen.
  shownScene_ = std::move(scene);
  shownUi_ = std::move(ui);
  sceneShown_ = true;
  // A UI without a fingerprint is not recorded as shown, so the next frame cannot match it.
  uiShown_ = uiKnown;
}

// Changes lighting: from the probe step on, environment and reflectionIntensity may be the
// probe's, which the camera views below then use.
void Renderer::DrawScene(const std::vector<Camera*>& cameras, const std::vector<ViewSetup>& setups,
                         SceneLighting& lighting, Vec3 centre, float radius, ReflectionProbe* probe, int w, int h) {
  // Comes first because the probe capture and the camera views use the same lighting.
  gl_->RenderShadows(items_, lighting, centre, radius, &casters_);
  passTimes_.End("shadow map");
  // A first drawing of a scene compiles and uploads what it shows: long.
  engine().KeepAlive();
  if (probe) {
    // captureRequested() is also true while the probe has no cube, so the first capture needs no
    // request.
    if (probe->captureScene && probe->captureRequested()) {
      if (!probe->cubemap || !probe->cubemap->rendered() || probe->cubemap->size() != probe->resolution)
        probe->cubemap = std::make_shared<CubeMap>(probe->resolution);
      // The capture reflects the plain sky, never the cube it is drawing.
      gl_->CaptureCube(items_, lighting, *probe->cubemap, probe->transform().position(), probe->cullingMask,
                       environment_.sky.get(), &passTimes_);
      // Ends the request; without this the scene would be captured again each time it is drawn.
      probe->CaptureDone();
      engine().KeepAlive();
    }
    // A probe without a cube leaves the sky as the reflection.
    if (probe->cubemap) {
      lighting.environment = probe->cubemap.get();
      lighting.reflectionIntensity = probe->intensity;
    }
  }

  frame_.Begin(w, h, renderScale_);
  // Screen areas no camera covers stay black; none is left when the first
  // camera on screen covers it all and paints its background.
  if (!PaintsWholeScreen(cameras, setups, w, h)) {
    // glClear respects the scissor rectangle, so one left over from earlier drawing would leave
    // part of the screen uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  passTimes_.End("clear");
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    const ViewSetup& setup = setups[i];
    if (camera->targetTexture) {
      // The texture becomes the draw target for this view; its viewport is used unscaled, as
      // renderScale_ applies to the screen frame alone.
      camera->targetTexture->Bind();
      gl_->RenderView(items_, lighting, setup, setup.view.viewport);
      // Plants follow the surfaces in the same target, so that RenderView()'s clear does not wipe
      // them out.
      vegetation_->Draw(lighting, setup);
      // Goes back to the screen frame, which Bind() had replaced as draw target. Otherwise the
      // next screen camera would draw into the texture.
      frame_.Begin(w, h, renderScale_);
      passTimes_.End("camera " + camera->object().name());
      engine().KeepAlive();
    } else {
      Rect r = setup.view.viewport;
      // Cuts the camera's rectangle to the screen. With x = -100 and width 400 it runs from 0 to
      // 300.
      float x0 = std::max(r.x, 0.0f), y0 = std::max(r.y, 0.0f);
      float x1 = std::min(r.x + r.width, static_cast<float>(w)), y1 = std::min(r.y + r.height, static_cast<float>(h));
      // Nothing of the rectangle lies on screen, so the view is skipped.
      if (x1 <= x0 || y1 <= y0) continue;
      // The projection keeps the whole rectangle; only what lies on screen is drawn.
      Rect target = frame_.ToTarget(r);
      // In that example target is still 400 wide and clip 300, before scaling. Using clip for both
      // would squeeze the picture instead of cutting it off.
      Rect clip = frame_.ToTarget({x0, y0, x1 - x0, y1 - y0});
      gl_->RenderView(items_, lighting, setup, target, clip);
      vegetation_->Draw(lighting, setup);
      passTimes_.End("camera " + camera->object().name());
      engine().KeepAlive();
    }
  }
}

}  // namespace engine
