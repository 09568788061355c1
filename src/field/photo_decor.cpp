/*
 * Finds the custom decor's photo and turns it into a texture. Both steps report failure through an
 * empty result, so a caller tests the path first, then the texture.
 */
#include "field/photo_decor.h"

#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"
#include "profile/device_services.h"

namespace game {

std::optional<std::filesystem::path> PhotoDecor::Chemin(const engine::Engine& engine) {
  const DeviceServices* device = DeviceServices::Of(engine);
  return device ? device->appData().Resolve("/photo.png") : std::nullopt;
}

std::shared_ptr<engine::Texture> PhotoDecor::Decode(const std::filesystem::path& path) {
  std::optional<engine::Image> image = engine::PngFile::Read(path);  // logs what it cannot read
  if (!image || image->Empty() || image->width > kPlusGrand || image->height > kPlusGrand) {
    engine::Log::Warning("Photo unusable: ", path.string());
    return nullptr;
  }
  // The pixels are moved out here, so the size tests on the image must come before this line.
  auto texture = std::make_shared<engine::Texture>(std::move(*image));
  texture->wrap = engine::TextureWrap::Clamp;
  return texture;
}

}  // namespace game
