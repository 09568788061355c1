/*
 * Aims an orthographic light view at a sphere and owns the depth texture and framebuffer that the
 * view is rendered into. Fit() sets the view, BeginRender() binds and clears the target for the
 * casters, and ShadowMatrix() and DepthTexture() then serve the pass that reads the shadows. The
 * GL objects are made on first use and again whenever the current context differs from the one
 * they were made in.
 */
#include "engine/render/shadow_map.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/render/window.h"

namespace engine {

ShadowMap::ShadowMap(int size) : size_(size) {}

// GL names mean something only in the context that made them, so under another context they are
// dropped without a delete.
ShadowMap::~ShadowMap() {
  if (fbo_ && contextId_ == Window::ContextId()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
  }
}

void ShadowMap::Fit(Vec3 lightDirection, Vec3 centre, float radius) {
  Vec3 d = lightDirection.Normalized();
  if (d.SqrLength() == 0) d = -Vec3::Up();
  // The up hint must not be parallel to the view direction, so a nearly vertical light takes
  // Forward instead.
  Quat rotation = Quat::LookRotation(d, std::fabs(d.y) > 0.99f ? Vec3::Forward() : Vec3::Up());
  // With radius 20 and size 2048 a texel is 40 / 2048, about 0.02 world units. Snapping happens in
  // light space, where x and y run along the map's texels; depth needs none.
  float texel = radius * 2 / static_cast<float>(size_);
  Vec3 local = rotation.Inverse() * centre;
  local = {std::round(local.x / texel) * texel, std::round(local.y / texel) * texel, local.z};
  lightView_.rotation = rotation;
  // The eye sits two radii before the centre, so the sphere fills depths from one to three radii,
  // inside the far plane at four.
  lightView_.position = rotation * local - d * (radius * 2);
  lightView_.orthographic = true;
  lightView_.orthographicSize = radius;
  lightView_.nearClip = 0.01f;
  lightView_.farClip = radius * 4;
  lightView_.viewport = {0, 0, static_cast<float>(size_), static_cast<float>(size_)};
}

Mat4 ShadowMap::ShadowMatrix() const {
  // Clip coordinates run from -1 to 1: halving and then adding 0.5 takes -1 to 0 and 1 to 1.
  Mat4 bias = Mat4::Translation({0.5f, 0.5f, 0.5f}) * Mat4::Scale({0.5f, 0.5f, 0.5f});
  return bias * lightView_.ViewProjection();
}

void ShadowMap::Create() {
  contextId_ = Window::ContextId();
  GLint previous = 0;
  // Creation can happen in the middle of another pass through DepthTexture(), so the caller's
  // framebuffer is bound again at the end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Makes sampling return the result of the depth comparison rather than the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void ShadowMap::BeginRender() {
  if (contextId_ != Window::ContextId() || fbo_ == 0) Create();
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  // glClear honours the depth mask, so a mask left off by an earlier draw would keep the old
  // depths.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

unsigned ShadowMap::DepthTexture() {
  if (contextId_ != Window::ContextId() || fbo_ == 0) Create();
  return depth_;
}

}  // namespace engine
