/*
 * Draws the scene with one directional light, in forward passes. RenderShadows fills the shadow
 * map first, and later views sample it; RenderView sorts the visible items into opaque and
 * transparent queues, then draws opaque surfaces, sky and transparent surfaces. CaptureCube runs
 * RenderView once per cube face. Each surface gets a shader program chosen by its features, and
 * members remember the program, environment and view last applied so that repeated state is not
 * set again. Those records must be reset whenever other code changes the GL state behind them.
 */
#include "engine/render/forward_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/shader_sources.h"
#include "engine/render/surface_shaders.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Each sampler keeps its own unit in every surface program, so a texture is bound by unit without
// asking which program is in use.
constexpr int kMainUnit = 0, kNormalUnit = 1, kOcclusionUnit = 2, kShadowUnit = 3, kEnvironmentUnit = 4;

// Scale goes in xy and offset in zw.
Vec4 MainST(const Material& m) {
  return {m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y};
}

// Determinant of the upper 3x3 part; a negative one means that the transform mirrors.
float Determinant3(const Mat4& a) {
  return a.m[0][0] * (a.m[1][1] * a.m[2][2] - a.m[2][1] * a.m[1][2]) -
         a.m[1][0] * (a.m[0][1] * a.m[2][2] - a.m[2][1] * a.m[0][2]) +
         a.m[2][0] * (a.m[0][1] * a.m[1][2] - a.m[1][1] * a.m[0][2]);
}

Vec3 Translation(const Mat4& a) { return {a.m[3][0], a.m[3][1], a.m[3][2]}; }

// A power of 2.2 approximates sRGB decoding: 0.5 becomes about 0.22. Components must not be
// negative, or pow gives NaN.
Vec3 ToLinear(Color c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

}  // namespace

ForwardRenderer::ForwardRenderer()
    : shadow_("shadow", shader_sources::kShadowVertex, shader_sources::kShadowFragment),
      sky_("sky", shader_sources::kSkyVertex, shader_sources::kSkyFragment) {
  // White stands in for a missing texture: multiplying by it changes nothing.
  Image white(1, 1);
  white.SetPixel(0, 0, {1, 1, 1, 1});
  white_ = std::make_shared<Texture>(white);
  white_->mipmaps = false;
  // Keeps a complete cube on the environment unit when a scene has no reflection.
  defaultEnvironment_ = std::make_unique<CubeMap>(1, [](Vec3) { return Color{0, 0, 0, 1}; });
  if (!Ok()) return;
  // The samplers' texture units never change: set once per program.
  shadow_.Use();
  shadow_.Set("uMainTex", kMainUnit);
  sky_.Use();
  sky_.Set("uSky", kEnvironmentUnit);
  glUseProgram(0);
}

ForwardRenderer::~ForwardRenderer() {
  // The names are valid only in the context that made them; in another they could belong to
  // something else.
  if (captureFbo_ && captureContext_ == Window::ContextId()) {
    glDeleteFramebuffers(1, &captureFbo_);
    glDeleteRenderbuffers(1, &captureDepth_);
  }
}

void ForwardRenderer::CaptureCube(const std::vector<DrawItem>& items, const SceneLighting& lighting, CubeMap& target,
                                  Vec3 position, std::uint32_t cullingMask, CubeMap* sky, PassTimes* times) {
  const int size = target.size();
  // After a context change the old names are dropped and new objects are made below.
  if (captureContext_ != Window::ContextId()) captureFbo_ = captureDepth_ = 0;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (captureFbo_ == 0) {
    captureContext_ = Window::ContextId();
    glGenFramebuffers(1, &captureFbo_);
    glGenRenderbuffers(1, &captureDepth_);
    // Zero matches no cube size, so the new depth buffer gets its storage and attachment below.
    captureSize_ = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, captureFbo_);
  if (captureSize_ != size) {
    glBindRenderbuffer(GL_RENDERBUFFER, captureDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, captureDepth_);
    captureSize_ = size;
  }
  // Creates the texture if needed, so its faces exist before they are attached.
  const unsigned cube = target.Handle();
  static const Vec3 kAxes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int face = 0; face < 6; ++face) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, cube, 0);
    ViewSetup setup;
    setup.view.position = position;
    // Looking straight up or down, the usual up vector would be parallel to the view, so forward
    // replaces it. This pose serves sorting and camera-facing lines; the drawing itself uses
    // faceViewProjection.
    setup.view.rotation = Quat::LookRotation(kAxes[face], face == 2 || face == 3 ? Vec3::Forward() : Vec3::Up());
    // With a square viewport, 90 degrees makes each face span exactly -1..1 at distance 1, so the
    // six faces meet without gaps.
    setup.view.fieldOfView = 90;
    setup.view.nearClip = 0.05f;
    setup.view.viewport = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    setup.clear = ClearMode::Sky;
    setup.sky = sky;
    setup.cullingMask = cullingMask;
    setup.faceViewProjection = setup.view.ProjectionMatrix() * CubeMap::FaceView(face, position);
    RenderView(items, lighting, setup, setup.view.viewport);
    if (times) times->End("probe face " + std::to_string(face));
  }
  // Detached so that the framebuffer does not hold on to a cube that is deleted later.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  // Waits for the sixth face, since the blurred levels are computed from the full-size faces.
  target.FacesDrawn();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Sets culling and winding for one draw. A normal model in a camera view has clockwise front
// faces; either a mirroring model or a cube-face view (unmirrored_) turns them counter-clockwise,
// and both together cancel out.
void ForwardRenderer::ApplyCull(const Material& m, const Mat4& model) {
  if (m.cull == CullMode::Off) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
  // Our front faces read clockwise (left-handed world); a mirroring scale swaps that.
  glFrontFace((Determinant3(model) < 0) != unmirrored_ ? GL_CCW : GL_CW);
}

void ForwardRenderer::RenderShadows(const std::vector<DrawItem>& items, const SceneLighting& lighting, Vec3 centre,
                                    float radius, const FrameFingerprint* casters) {
  // Cleared first, so an early return leaves surfaces without shadows rather than with an outdated
  // map.
  shadowsReady_ = shadowsKept_ = false;
  if (!lighting.lightOn || !lighting.shadows || radius <= 0) {
    shadowsDrawn_.reset();
    return;
  }
  // Comes before the comparison, because the fitted box is part of the fingerprint.
  shadowMap_.Fit(lighting.lightDirection, centre, radius);
  std::optional<FrameFingerprint> wanted;
  if (casters) {
    // The box is snapped to whole texels: a camera that moves a little
    // keeps the same map.
    const CameraView& box = shadowMap_.lightView();
    wanted = *casters;
    wanted->Add(box.position);
    wanted->Add(box.rotation);
    wanted->Add(box.orthographicSize);
    // Context and texture are included because a newly made map is empty even if the casters and
    // the box are the same.
    wanted->Add(static_cast<std::uint64_t>(Window::ContextId()));
    wanted->Add(static_cast<std::uint64_t>(shadowMap_.DepthTexture()));
    if (shadowsDrawn_ && *shadowsDrawn_ == *wanted) {
      // The map already holds this picture: it is ready for use, and shadowsKept_ records that
      // nothing was drawn.
      shadowsReady_ = shadowsKept_ = true;
      return;
    }
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  shadowMap_.BeginRender();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // Only depth is wanted from this pass.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
  // themselves through rounding.
  glPolygonOffset(1.0f, 1.0f);
  shadow_.Use();
  shadow_.Set("uViewProjection", shadowMap_.lightView().ViewProjection());
  for (const DrawItem& item : items) {
    // Lines have no mesh here and transparent surfaces cast nothing. Items marked shadowsOnly do
    // pass, as this is the one place they are drawn.
    if (!item.castShadows || !item.mesh || !item.material || item.material->renderMode == RenderMode::Transparent)
      continue;
    const Material& m = *item.material;
    int count = item.mesh->Bind();
    if (count == 0) continue;
    ApplyCull(m, item.model);
    shadow_.Set("uModel", item.model);
    shadow_.Set("uMainST", MainST(m));
    // Cutout surfaces need their texture, alpha and cutoff even in a depth pass, so that holes can
    // let light through.
    shadow_.Set("uCutout", m.renderMode == RenderMode::Cutout ? 1 : 0);
    shadow_.Set("uCutoff", m.alphaCutoff);
    shadow_.Set("uAlpha", m.color.a);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, (m.mainTexture ? m.mainTexture : white_)->Handle());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  // A leftover offset or colour mask would spoil the views drawn next.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  shadowsReady_ = true;
  // Without `casters` this is empty, so the next call cannot match it and draws again.
  shadowsDrawn_ = std::move(wanted);
}

void ForwardRenderer::RenderView(const std::vector<DrawItem>& items, const SceneLighting& lighting,
                                 const ViewSetup& setup, Rect pixels, Rect clip) {
  const CameraView& view = setup.view;
  const int w = static_cast<int>(pixels.width), h = static_cast<int>(pixels.height);
  // A part-pixel clip would be cut to zero by the integer conversion, so there is nothing to draw.
  if (w <= 0 || h <= 0 || clip.width < 1 || clip.height < 1) return;
  glViewport(static_cast<int>(pixels.x), static_cast<int>(pixels.y), w, h);
  // The scissor also confines glClear, which ignores the viewport; without it, clearing one
  // camera's rectangle would wipe its neighbours.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
            static_cast<int>(clip.height));
  // glClear obeys the write masks, so they must be on before it runs.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const bool drawSky = setup.clear == ClearMode::Sky && setup.sky;
  // Sky mode without a sky cube falls back to the clear colour. With one, only depth is cleared,
  // as the sky pass fills the background later.
  if (setup.clear == ClearMode::Color || (setup.clear == ClearMode::Sky && !setup.sky)) {
    glClearColor(setup.clearColor.r, setup.clearColor.g, setup.clearColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (setup.clear != ClearMode::Nothing) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  opaque_.clear();
  transparent_.clear();
  for (const DrawItem& item : items) {
    if (!item.material || (!item.mesh && !item.line) || item.shadowsOnly) continue;
    // The range check comes before the shift, which is undefined outside 0..31. Layer 3 tests mask
    // bit 8.
    if (item.layer < 0 || item.layer > 31 || !(setup.cullingMask & (1u << item.layer))) continue;
    // A line's points are in world coordinates, so its first point stands for its position instead
    // of the model matrix.
    Vec3 at = item.line && !item.line->points.empty() ? item.line->points.front() : Translation(item.model);
    // Measured along the view axis rather than straight to the camera, so it is negative behind
    // it.
    float distance = Vec3::Dot(at - view.position, view.rotation * Vec3::Forward());
    if (item.material->renderMode == RenderMode::Transparent)
      transparent_.push_back({&item, distance});
    else
      opaque_.push_back({&item, distance});
  }
  // Nearest first, so that the depth test can reject hidden pixels before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) { return a.distance < b.distance; });
  // The render queue decides first, then the farthest goes first, as blending needs. The stable
  // sort keeps tied items in their given order, so they do not swap from frame to frame.
  std::stable_sort(transparent_.begin(), transparent_.end(), [](const Queued& a, const Queued& b) {
    if (a.item->material->renderQueue != b.item->material->renderQueue)
      return a.item->material->renderQueue < b.item->material->renderQueue;
    return a.distance > b.distance;
  });

  const Mat4 viewProjection = setup.faceViewProjection ? *setup.faceViewProjection : view.ViewProjection();
  unmirrored_ = setup.faceViewProjection.has_value();
  // A new serial makes each program take this view's uniforms again on its first use.
  ++viewSerial_;
  // The shadow or sky program may be in use, so the first surface must bind its own.
  surface_ = nullptr;
  view_.viewProjection = viewProjection;
  view_.cameraPosition = view.position;
  // Points at the caller's lighting, so it must not be read after this call returns.
  view_.lighting = &lighting;
  probeEnvironment_ = {lighting.environment, lighting.reflectionIntensity};
  // Items that ignore reflection probes reflect the sky; without a sky in the lighting they share
  // the probe environment.
  skyEnvironment_ = lighting.sky ? Reflection{lighting.sky, lighting.skyIntensity} : probeEnvironment_;
  BindEnvironment(probeEnvironment_);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.DepthTexture());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  for (const Queued& q : opaque_) DrawSurface(*q.item, view);

  // Drawn after the opaque surfaces, so that the depth test can skip the pixels they cover.
  if (drawSky) {
    sky_.Use();
    sky_.Set("uInverseViewProjection", viewProjection.Inverse());
    sky_.Set("uSkyEncoded", setup.sky->rendered() ? 1 : 0);
    glActiveTexture(GL_TEXTURE0 + kEnvironmentUnit);
    setup.sky->Handle();
    glDisable(GL_CULL_FACE);
    // The sky must not write depth, which belongs to the real surfaces.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    // The sky pass changed both the program and the cube on the environment unit, so both records
    // are put right before transparent surfaces are drawn.
    surface_ = nullptr;
    BindEnvironment(probeEnvironment_);
  }

  glEnable(GL_BLEND);
  // Alpha stays opaque so captures and the window never turn see-through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not cut
  // each other out.
  glDepthMask(GL_FALSE);
  for (const Queued& q : transparent_) DrawSurface(*q.item, view);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Shadow passes use an ordinary mirrored view, so the flag must not outlast a cube face.
  unmirrored_ = false;
}

void ForwardRenderer::BindEnvironment(const Reflection& reflection) {
  CubeMap* cube = reflection.cube ? reflection.cube : defaultEnvironment_.get();
  // Handle binds to the active unit, so the unit is chosen first.
  glActiveTexture(GL_TEXTURE0 + kEnvironmentUnit);
  cube->Handle();
  boundEnvironment_ = reflection;
}

// Builds the bit set that selects a shader program, leaving out work that would not change the
// result. It reads shadowsReady_, view_ and boundEnvironment_, so these must be current before a
// draw.
unsigned ForwardRenderer::Features(const Material& m, const Mesh& mesh) const {
  using S = SurfaceShaders;
  unsigned f = m.renderMode == RenderMode::Cutout ? S::kCutout : 0u;
  if (mesh.tinted()) f |= S::kVertexColours;
  // An unlit surface needs none of the lighting bits below, so a plain unlit cutout yields kCutout
  // alone.
  if (!m.lit) return f;
  f |= S::kLit;
  if (m.normalMap) f |= S::kNormalMap;
  // mix(1, occlusion, 0) is 1: no map to read.
  if (m.occlusionMap && m.occlusionStrength != 0) f |= S::kOcclusion;
  if (shadowsReady_ && m.receiveShadows) {
    f |= S::kShadows;
    if (view_.lighting->shadowSoftness > 0) f |= S::kSoftShadows;
  }
  // A reflection at intensity 0 adds nothing.
  const Reflection& r = boundEnvironment_;
  if (r.cube && r.intensity != 0) {
    f |= S::kEnvironment;
    // Rendered cubes hold display colours that the GPU does not decode on reading, unlike the sRGB
    // format of computed ones.
    if (r.cube->rendered()) f |= S::kEnvironmentEncoded;
  }
  return f;
}

// Makes the program for `features` current and brings its uniforms up to date. Uniforms stay with
// their program, so sampler units are set once and view values once per view, however many
// surfaces share it.
void ForwardRenderer::UseSurface(unsigned features) {
  Shader& s = surfaces_.For(features);
  if (&s != surface_) {
    s.Use();
    surface_ = &s;
  }
  // Keyed by the shader's address, so a program must stay at the same address while this map is
  // used.
  auto [seen, first] = viewsApplied_.try_emplace(&s, 0);
  if (first) {
    // The samplers' texture units never change: set once per program.
    s.Set("uMainTex", kMainUnit);
    s.Set("uNormalMap", kNormalUnit);
    s.Set("uOcclusionMap", kOcclusionUnit);
    s.Set("uShadowMap", kShadowUnit);
    s.Set("uEnvironment", kEnvironmentUnit);
  }
  if (seen->second == viewSerial_) return;
  seen->second = viewSerial_;
  const SceneLighting& lighting = *view_.lighting;
  s.Set("uViewProjection", view_.viewProjection);
  s.Set("uCameraPosition", view_.cameraPosition);
  s.Set("uLightOn", lighting.lightOn ? 1 : 0);
  // Negated, so the shader receives the direction towards the light.
  s.Set("uLightDirection", -lighting.lightDirection.Normalized());
  s.Set("uLightColor", ToLinear(lighting.lightColor) * lighting.lightIntensity);
  const AmbientLight& ambient = lighting.ambient;
  const bool flat = ambient.mode == AmbientMode::Flat;
  s.Set("uAmbientSky", ToLinear(ambient.sky) * ambient.intensity);
  // In flat mode the three colours are the same, so one shader formula serves both modes.
  s.Set("uAmbientEquator", ToLinear(flat ? ambient.sky : ambient.equator) * ambient.intensity);
  s.Set("uAmbientGround", ToLinear(flat ? ambient.sky : ambient.ground) * ambient.intensity);
  s.Set("uShadowMatrix", shadowMap_.ShadowMatrix());
  s.Set("uShadowStrength", lighting.shadowStrength);
  s.Set("uShadowRadius", lighting.shadowSoftness);
  s.Set("uShadowTexel", shadowMap_.TexelSize());
  // Half a shadow texel, in world units.
  s.Set("uShadowNormalOffset", shadowMap_.WorldTexel() * 0.5f);
}

void ForwardRenderer::BindMaterial(const Material& m, const Mesh& mesh) {
  // Linear once per draw rather than once per pixel.
  UseSurface(Features(m, mesh));
  Shader& s = *surface_;
  const Vec3 linear = ToLinear(m.color);
  // Alpha is a coverage value, not a colour, so it is not converted.
  s.Set("uColor", Vec4{linear.x, linear.y, linear.z, m.color.a});
  s.Set("uMainST", MainST(m));
  s.Set("uNormalScale", m.normalScale);
  s.Set("uOcclusionStrength", m.occlusionStrength);
  s.Set("uMetallic", m.metallic);
  s.Set("uSmoothness", m.smoothness);
  s.Set("uEmission", ToLinear(m.emission));
  s.Set("uCutoff", m.alphaCutoff);
  const Reflection& r = boundEnvironment_;
  s.Set("uEnvironmentIntensity", r.cube ? r.intensity : 0.0f);
  // The number of the blurriest level: a cube of size 128 has 8 levels, so this is 7.
  s.Set("uEnvironmentLods", static_cast<float>((r.cube ? r.cube : defaultEnvironment_.get())->mipLevels() - 1));
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindTexture(GL_TEXTURE_2D, (m.mainTexture ? m.mainTexture : white_)->Handle());
  glActiveTexture(GL_TEXTURE0 + kNormalUnit);
  // White only fills the unit here; without a normal map Features leaves out the code for it.
  glBindTexture(GL_TEXTURE_2D, (m.normalMap ? m.normalMap : white_)->Handle());
  glActiveTexture(GL_TEXTURE0 + kOcclusionUnit);
  glBindTexture(GL_TEXTURE_2D, (m.occlusionMap ? m.occlusionMap : white_)->Handle());
}

void ForwardRenderer::DrawSurface(const DrawItem& item, const CameraView& view) {
  const Material& m = *item.material;
  Mesh* mesh = item.mesh;
  Mat4 model = item.model;
  if (item.line) {
    // A line's mesh is built to face this camera and is already in world coordinates, hence the
    // identity matrix.
    mesh = &item.line->MeshFor(view);
    model = Mat4::Identity();
  }
  int count = mesh->Bind();
  // An empty mesh is skipped before any material state is changed.
  if (count == 0) return;
  const Reflection& reflection = item.reflectionProbes ? probeEnvironment_ : skyEnvironment_;
  // Must come before BindMaterial, which picks the program and intensity from the bound
  // environment.
  if (reflection.cube != boundEnvironment_.cube) BindEnvironment(reflection);
  BindMaterial(m, *mesh);
  ApplyCull(m, model);
  surface_->Set("uModel", model);
  // The inverse transpose keeps normals at right angles to a surface scaled unevenly: a scale of
  // (2, 1, 1) halves a normal's x instead of doubling it.
  surface_->Set("uNormalMatrix", model.Inverse().Transposed());
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
