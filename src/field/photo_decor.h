// The custom decor's photo file, "/photo.png" in the app data folder, as the
// courts and the editor read it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class Engine;
class Texture;
}  // namespace engine

namespace game {

class PhotoDecor {
 public:
  PhotoDecor() = delete;

  static constexpr int kPlusGrand = 8192;  // pixels on a side

  // None when the engine has no app data folder.
  static std::optional<std::filesystem::path> Chemin(const engine::Engine& engine);
  // The picture of an existing file, clamped at its edges; none, with a
  // warning, when it does not decode, is empty or is over 8192 pixels on a side.
  static std::shared_ptr<engine::Texture> Decode(const std::filesystem::path& path);
};

}  // namespace game
