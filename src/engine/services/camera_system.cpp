/*
 * Picks the source of camera pictures for a mode and drives it through the engine's frames and
 * scene changes. Choose makes the source, the system then owns it, polls it while it plays and
 * stops it when a scene unloads. No source at all is a valid state, so source_ is tested before
 * use.
 */
#include "engine/services/camera_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/pictures_source.h"
#include "engine/services/webcam_source.h"

namespace engine {

CameraSystem::CameraSystem(Engine& engine, std::unique_ptr<CameraSource> source)
    : EngineSystem(engine), source_(std::move(source)) {}

std::optional<CameraMode> CameraSystem::ParseMode(std::string_view text) {
  if (text == "auto") return CameraMode::Auto;
  if (text == "webcam") return CameraMode::Webcam;
  if (text == "pictures") return CameraMode::Pictures;
  if (text == "none") return CameraMode::None;
  return std::nullopt;
}

std::unique_ptr<CameraSource> CameraSystem::Choose(CameraMode mode, const std::filesystem::path& picturesFolder) {
  if (mode == CameraMode::None) {
    Log::Info("camera: none");
    return nullptr;
  }
  // Auto goes on to the pictures when no webcam opens, while Webcam gives up with null.
  if (mode == CameraMode::Webcam || mode == CameraMode::Auto)
    if (std::unique_ptr<WebcamSource> webcam = WebcamSource::Open()) return webcam;
  if (mode == CameraMode::Webcam) return nullptr;
  auto pictures = std::make_unique<PicturesSource>(picturesFolder.empty() ? PicturesSource::DefaultFolder()
                                                                          : picturesFolder);
  // Pictures asked for by name are returned even when there are none yet; Available filters such a
  // source out later.
  if (mode == CameraMode::Auto && !pictures->Available()) {
    Log::Info("camera: no webcam and no picture in ", pictures->folder().string());
    return nullptr;
  }
  Log::Info("camera: the pictures of ", pictures->folder().string());
  return pictures;
}

// The system keeps ownership, so callers must not delete the result.
CameraSource* CameraSystem::Available(const Engine& engine) {
  const CameraSystem* system = engine.GetSystem<CameraSystem>();
  CameraSource* source = system ? system->source() : nullptr;
  return source && source->Available() ? source : nullptr;
}

void CameraSystem::BeginFrame() {
  if (source_ && source_->Playing()) source_->Poll();
}

// Stop is called whether or not the source is playing, so every source has to accept that.
void CameraSystem::SceneUnloading() {
  if (source_) source_->Stop();
}

}  // namespace engine
