/*
 * Runs a scene change as a chain of callbacks. ChangeScene starts the covering fade, whose
 * completion calls end; end starts Wait, which loads the scene and starts the uncovering fade, and
 * that one's completion reaches end again and clears Fading. In tells the two halves apart: it
 * stays true through the pause and the load, when no fade is running. Both fades share tween_, so
 * at most one drives the cover.
 */
#include "profile/fader.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/ui/ui_image.h"
#include "profile/device_services.h"

namespace game {

using engine::Log;

namespace {
constexpr const char* kStartupScene = "lancement";
}  // namespace

template <typename... Args>
void Fader::Trace(const Args&... args) const {
  if (Debog) Log::Info(args...);
}

void Fader::Awake() {
  engine().DontDestroyOnLoad(object());
  // The baseline that Wait compares with to notice the next load.
  recordedLoad_ = engine().activeScene().loadId;
  if (engine().activeScene().name != kStartupScene) {
    Fading = true;
    Fade(false);
  }
  SetApercuCarre(engine());
}

void Fader::OnDestroy() {
  // Nobody else would ever clear the flag of a change that dies half-way.
  if (In || engine().tweens().IsTweening(object())) Fading = false;
}

void Fader::ChangeScene(int sceneLoad) {
  if (In) {
    Log::Warning("ChangeScene ", sceneLoad, " ignored: a change to scene ", SceneAcharger, " is under way");
    return;
  }
  // Checked before any state changes, so an unknown scene cannot leave Fading set with no fade to
  // clear it.
  if (!engine().scenes().Find(sceneLoad)) {
    Log::Error("ChangeScene ", sceneLoad, " ignored: no such scene");
    return;
  }
  SceneAcharger = sceneLoad;
  Fading = true;
  Trace("Fading start");
  Fade(true);
}

void Fader::Fade(bool fadein) {
  // A change asked for during an uncovering takes over from it.
  engine().tweens().Cancel(tween_);
  // Set before the fade starts, because end reads it to choose between loading and finishing.
  In = fadein;
  Trace(fadein ? "Fade in start" : "Fade out start");
  engine::Tween& tween =
      engine()
          .tweens()
          .Value(object(), fadein ? FadeInFrom : FadeOutFrom, fadein ? FadeInTo : FadeOutTo, kFadeSeconds,
                 [this](engine::Color c) { myUpdate(c); })
          .SetEase(fadein ? engine::Ease::InQuad : engine::Ease::OutQuad)
          .OnComplete([this] { end(); });
  tween_ = tween.id();
}

void Fader::myUpdate(engine::Color color) {
  if (engine::UiImage* cover = Fond.get()) cover->SetColor(color);
}

void Fader::end() {
  tween_ = 0;
  if (In) {
    StartRoutine(Wait());
    return;
  }
  Trace("Fading end");
  Fading = false;
}

engine::Routine Fader::Wait() {
  Trace("Fade out end");
  co_await engine::Seconds(kPauseSeconds);
  engine().LoadScene(SceneAcharger);
  Trace("Load scene ", SceneAcharger);
  // Compares load identities and not names, so changing to the scene that is already active still
  // counts as a new load.
  co_await engine::Until([this] { return engine().activeScene().loadId != recordedLoad_; });
  recordedLoad_ = engine().activeScene().loadId;
  Trace("Loaded ! (", engine().activeScene().name, ")");
  Fade(false);
}

std::optional<std::filesystem::path> Fader::CheminApercu(const engine::Engine& engine) {
  const DeviceServices* device = DeviceServices::Of(engine);
  if (!device) return std::nullopt;
  return device->appData().Resolve(kApercuFile);
}

std::optional<engine::Image> Fader::LoadApercu(const engine::Engine& engine) {
  const std::optional<std::filesystem::path> path = CheminApercu(engine);
  if (!path) return std::nullopt;
  std::error_code ec;
  // With the error code this overload does not throw; a failed check reads as a missing file.
  if (!std::filesystem::exists(*path, ec)) {
    Log::Info("Pas trouvé ", path->string());
    return std::nullopt;
  }
  std::optional<engine::Image> picture = engine::PngFile::Read(*path);  // logs what it cannot read
  if (!picture) return std::nullopt;
  if (picture->Empty()) {
    Log::Warning("Apercu vide: ", path->string());
    return std::nullopt;
  }
  Log::Info("Apercu chargé !");
  return picture;
}

void Fader::SetApercuCarre(const engine::Engine& engine) {
  std::optional<engine::Image> picture = LoadApercu(engine);
  if (!picture) {
    Log::Info("Apercu null !");
    return;
  }
  ApercuCarre = TextureTools::ResampleAndCrop(*picture, kApercuSize, kApercuSize);
}

}  // namespace game
