/*
 * Pairs a colour texture with a framebuffer and depth buffer that are made on the first Bind(),
 * not in the constructor. Resize() drops them and the next Bind() builds them again at the new
 * size. The remembered context id tells whether the GL names still mean anything.
 */
#include "engine/render/render_texture.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/frame_capture.h"
#include "engine/render/window.h"

namespace engine {

// Sizes below 1 become 1, and a depth other than 16 becomes 24.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits == 16 ? 16 : 24),
      color_(Texture::RenderTarget(width_, height_)) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return;
  Release();
  width_ = width;
  height_ = height;
  // This is a new texture object: whoever kept the pointer from color() still holds the old one.
  color_ = Texture::RenderTarget(width_, height_);
}

void RenderTexture::Bind() {
  // Names made in another context are forgotten without deleting, since here they could belong to
  // other objects.
  if (contextId_ != Window::ContextId()) fbo_ = depth_ = 0;
  if (fbo_ == 0) {
    contextId_ = Window::ContextId();
    unsigned colorHandle = color_->Handle();
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    const GLenum format = depthBits_ == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    glRenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorHandle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("RenderTexture: incomplete framebuffer ", width_, "x", height_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

Image RenderTexture::ReadPixels() {
  // Leaves this target bound, so a caller that goes on drawing elsewhere must bind its own.
  Bind();
  return FrameCapture::Read(0, 0, width_, height_);
}

void RenderTexture::Release() {
  if (fbo_ && contextId_ == Window::ContextId()) {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depth_);
  }
  fbo_ = depth_ = 0;
}

}  // namespace engine
