// The camera source of the run, chosen once at start-up (--camera) and
// polled at the start of every frame.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/services/camera_source.h"

namespace engine {

enum class CameraMode { Auto, Webcam, Pictures, None };

class CameraSystem : public EngineSystem {
 public:
  // None: no camera source at all.
  CameraSystem(Engine& engine, std::unique_ptr<CameraSource> source);

  // "auto", "webcam", "pictures" or "none".
  static std::optional<CameraMode> ParseMode(std::string_view text);
  // Auto takes the webcam when one opens, else the pictures when the folder
  // holds one, else none. An empty folder means the user's Pictures folder.
  static std::unique_ptr<CameraSource> Choose(CameraMode mode, const std::filesystem::path& picturesFolder);

  // The engine's source when it has one and it is available; else null.
  static CameraSource* Available(const Engine& engine);

  CameraSource* source() const { return source_.get(); }

  void BeginFrame() override;
  // A scene's end leaves no camera running.
  void SceneUnloading() override;

 private:
  std::unique_ptr<CameraSource> source_;
};

}  // namespace engine
