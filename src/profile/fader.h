// The scene changer, component of the persistent object "Fade". A change
// covers the screen (0.3 s), pauses (0.3 s), loads the scene, waits until
// the new load is active and uncovers it (0.3 s); `Fading` is set from the
// call to the end of the uncovering. A changer created in any scene but the
// start-up scene opens with the uncovering fade. A change asked for while one
// is covering, pausing or loading is refused with a warning.
//
// It also keeps `ApercuCarre`, the centre of the custom decor's preview
// "/apercu.png" resampled to 1024 x 1024.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class UiImage;
}  // namespace engine

namespace game {

class Fader : public engine::Component {
 public:
  static constexpr int kApercuSize = 1024;
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kPauseSeconds = 0.3f;

  static inline bool Fading = false;
  static inline std::optional<engine::Image> ApercuCarre;

  // The full-screen cover whose colour the fades animate.
  engine::Ref<engine::UiImage> Fond;
  engine::Color FadeInFrom{0, 0, 0, 0};
  engine::Color FadeInTo{0, 0, 0, 1};
  engine::Color FadeOutFrom{0, 0, 0, 1};
  engine::Color FadeOutTo{0, 0, 0, 0};
  bool In = false;
  bool Debog = true;
  int SceneAcharger = 0;

  void ChangeScene(int sceneLoad);
  void Fade(bool fadein);
  void myUpdate(engine::Color color);
  void end();

  static constexpr const char* kApercuFile = "/apercu.png";

  // Where "/apercu.png" lies in the app data folder; none without one.
  static std::optional<std::filesystem::path> CheminApercu(const engine::Engine& engine);
  // The picture of "/apercu.png" in the app data folder, or none (logged).
  static std::optional<engine::Image> LoadApercu(const engine::Engine& engine);
  // Replaces ApercuCarre from the file; keeps it when there is no picture.
  static void SetApercuCarre(const engine::Engine& engine);

  class TextureTools {
   public:
    // The centre of source at the target's shape, resampled bilinearly.
    static engine::Image ResampleAndCrop(const engine::Image& source, int targetWidth, int targetHeight);
  };

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Wait();
  template <typename... Args>
  void Trace(const Args&... args) const;

  std::uint64_t recordedLoad_ = 0;  // load identity of the scene seen last
  std::uint64_t tween_ = 0;         // the running fade
};

}  // namespace game
