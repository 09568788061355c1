// Textures of one size and sampling as the layers of one GL array texture,
// so that one draw can use them all. Each layer is filtered, wrapped and
// decoded as its texture would be alone; a layer whose texture's pixels
// change is uploaded again on the next use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class TextureArray {
 public:
  TextureArray() = default;
  ~TextureArray();
  TextureArray(const TextureArray&) = delete;
  TextureArray& operator=(const TextureArray&) = delete;

  // Whether `t` can be a layer beside `first`: same size and sampling.
  static bool Alike(const Texture& first, const Texture& t);

  // The layers, in order; all Alike the first. Kept as they are when the
  // same textures sampled the same way.
  void SetLayers(std::vector<std::shared_ptr<Texture>> layers);
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // GL texture name, uploading what changed. Needs a current context.
  unsigned Handle();

 private:
  void Release();
  void UploadLayer(int layer);

  std::vector<std::shared_ptr<Texture>> layers_;
  // The first layer's sampling as it went to GL.
  TextureWrap wrap_ = TextureWrap::Repeat;
  bool mipmaps_ = true, filter_ = true;
  float anisotropy_ = 1;
  std::vector<std::uint64_t> uploaded_;  // each layer's changes() when it went up
  bool allocated_ = false;
  unsigned handle_ = 0;
  unsigned contextId_ = 0;
};

}  // namespace engine
