// Draws the canvases over the window after the 3D: the draw list's quads,
// textured and tinted by their colour, in order, each batch cut to its clip
// rectangle by the scissor. Text pictures become textures the first time
// they are drawn and are let go with them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/ui_overlay.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {

class UiSystem;

class UiRenderer : public UiOverlay {
 public:
  explicit UiRenderer(UiSystem& ui) : ui_(ui) {}
  ~UiRenderer() override;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void DrawOverlay(int width, int height) override;
  bool Fingerprint(int width, int height, FrameFingerprint& f) override;

 private:
  struct TextTexture {
    std::weak_ptr<const TextBitmap> bitmap;
    std::shared_ptr<Texture> texture;
    std::optional<std::uint64_t> hash;  // of the picture, once asked for
  };
  bool Prepare();
  void BuildList();
  // Binds a batch's texture on the active unit; true when it samples
  // display colours as stored.
  bool Bind(const UiTexture& t);
  void Upload(std::size_t quads);
  std::uint64_t TextHash(const std::shared_ptr<const TextBitmap>& bitmap);

  UiSystem& ui_;
  UiDrawList list_;
  std::unique_ptr<Shader> shader_;
  std::shared_ptr<Texture> white_;
  std::unordered_map<const TextBitmap*, TextTexture> texts_;
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, contextId_ = 0;
  std::size_t indexedQuads_ = 0;
  bool failed_ = false;
  bool listBuilt_ = false;  // by Fingerprint, for the next DrawOverlay
};

}  // namespace engine
