/*
 * Checks how a mode text becomes a camera source and when that source counts as usable. Parsing
 * and choice go through static calls on temporary folders, while availability is asked of an
 * engine, before and after a system holding a pictures source is added to it. Expectations about
 * the webcam follow what the machine offers, so the choice test holds with or without one.
 */
#include "engine/services/camera_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/services/pictures_source.h"
#include "engine/services/webcam_source.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using testing_support::TempDir;

TEST(CameraSystem, ParsesItsModes) {
  const std::pair<const char*, std::optional<CameraMode>> cases[] = {
      {"auto", CameraMode::Auto},         {"webcam", CameraMode::Webcam}, {"pictures", CameraMode::Pictures},
      {"none", CameraMode::None},         {"", std::nullopt},             {"Auto", std::nullopt},
      {"pictures ", std::nullopt},
  };
  for (const auto& [text, mode] : cases) EXPECT_EQ(CameraSystem::ParseMode(text), mode) << text;
}

TEST(CameraSystem, ChoosesTheSourceByModeAndWhatThereIs) {
  TempDir withPicture, empty;
  ASSERT_TRUE(testing_support::WritePng(withPicture.path() / "p.png", testing_support::Quarters(8, 8)));
  EXPECT_FALSE(CameraSystem::Choose(CameraMode::None, withPicture.path()));
  // Auto takes a webcam first; without one, the pictures when there is one.
  const bool webcam = static_cast<bool>(WebcamSource::Open());
  std::unique_ptr<CameraSource> source = CameraSystem::Choose(CameraMode::Auto, withPicture.path());
  ASSERT_TRUE(source);
  EXPECT_EQ(source->kind(), webcam ? CameraSource::Kind::Webcam : CameraSource::Kind::Pictures);
  // An empty folder leaves only the webcam, so a source comes back exactly when the probe above
  // opened one. The next check shows that asking for the webcam by name does not fall back to the
  // picture that is there.
  EXPECT_EQ(static_cast<bool>(CameraSystem::Choose(CameraMode::Auto, empty.path())), webcam);
  EXPECT_EQ(static_cast<bool>(CameraSystem::Choose(CameraMode::Webcam, withPicture.path())), webcam);
  // Asked for by name, the pictures stay the source even while the folder is empty.
  source = CameraSystem::Choose(CameraMode::Pictures, empty.path());
  ASSERT_TRUE(source);
  EXPECT_FALSE(source->Available());
}

TEST(CameraSystem, AvailableOnlyWithAUsableSource) {
  TempDir dir;
  Engine engine;
  EXPECT_FALSE(CameraSystem::Available(engine));
  auto& system = engine.AddSystem<CameraSystem>(std::make_unique<PicturesSource>(dir.path()));
  // The system has a source by now, but its folder is still empty. The picture written next is
  // noticed without building the source again.
  EXPECT_FALSE(CameraSystem::Available(engine));
  ASSERT_TRUE(testing_support::WritePng(dir.path() / "p.png", testing_support::Quarters(8, 8)));
  EXPECT_EQ(CameraSystem::Available(engine), system.source());
  ASSERT_TRUE(system.source()->Start());
  // Unloading stops the playback but leaves the source attached to the system.
  system.SceneUnloading();
  EXPECT_FALSE(system.source()->Playing());
}

}  // namespace
}  // namespace engine
