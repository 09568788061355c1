#include "field/capture.h"

#include <filesystem>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "field/photo_decor.h"

namespace game {

void Capture::Awake() {
  const std::optional<std::filesystem::path> chemin = PhotoDecor::Chemin(engine());
  path = chemin ? chemin->string() : std::string();
}

std::shared_ptr<engine::Texture> Capture::LoadPNG(const std::string& filePath) {
  std::error_code ec;
  if (filePath.empty() || !std::filesystem::exists(filePath, ec)) {
    engine::Log::Info("Pas trouvé,  pathf: ", filePath);
    return nullptr;
  }
  std::shared_ptr<engine::Texture> photo = PhotoDecor::Decode(filePath);
  if (!photo) return nullptr;
  engine::Log::Info("Trouvé ", filePath, " dimensions: ", photo->width(), " - ", photo->height());
  ratio = static_cast<float>(photo->height()) / static_cast<float>(photo->width());
  return photo;
}

}  // namespace game
