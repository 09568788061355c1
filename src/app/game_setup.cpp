/*
 * Registers the scenes and adds the systems of a run, with or without a window. AddGameSystems
 * begins with the device services, since the options are applied to them and several later systems
 * take their folder from them. The options and the assembly then decide how the remaining systems
 * are set up.
 */
#include "app/game_setup.h"

#include <memory>
#include <utility>

#include "app/camera_check_scene.h"
#include "app/court_picture_scene.h"
#include "app/court_viewer_scene.h"
#include "app/scene_table.h"
#include "app/text_browser_scene.h"
#include "app/ui_input_bridge.h"
#include "app/ui_test_scene.h"
#include "app/viewer_scene.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/services/camera_system.h"
#include "engine/services/local_games_service.h"
#include "engine/services/realtime/local_server.h"
#include "engine/services/realtime/realtime_client.h"
#include "engine/ui/ui_system.h"
#include "field/photos_courts.h"
#include "profile/device_services.h"

namespace app {

void RegisterEveryScene(engine::Engine& engine) {
  RegisterScenes(engine);
  RegisterViewerScene(engine);
  RegisterUiTestScene(engine);
  RegisterTextBrowserScene(engine);
  RegisterCourtViewerScene(engine);
  RegisterCameraCheckScene(engine);
  RegisterCourtPictureScene(engine);
}

void AddGameSystems(engine::Engine& engine, const Options& options, engine::AppData appData,
                    const Assembly& assembly) {
  // This moves appData away, so the code below reaches the data folder through device.appData().
  auto& device = engine.AddSystem<game::DeviceServices>(std::move(appData));
  ApplyOptions(options, device);
  // Has to come after the device services are added: SetCourtPictureDecor looks them up and
  // returns without storing anything if they are absent.
  if (options.courtPicture) SetCourtPictureDecor(engine, *options.courtPicture);
  // Needs both a cache folder and a painter program; lacking either, the PhotosCourts system is
  // not added at all.
  if (std::optional<std::filesystem::path> cache = engine::AppData::CacheFolder(); cache && assembly.courtPainter)
    engine.AddSystem<game::PhotosCourts>(game::PhotosCourts::Reglages{*assembly.courtPainter, *cache / "courts"});
  engine.AddSystem<engine::LocalGamesService>(device.gamesServiceIds().LocalService(device.appData().DataFolder()));
  engine.AddSystem<engine::Physics>();
  engine::InputOptions inputOptions;
  inputOptions.simulateGyroscope = options.simulateGyro;
  engine.AddSystem<engine::Input>(inputOptions);
  auto& renderer = engine.AddSystem<engine::Renderer>(assembly.window);
  // Without a window there is no size to take from it, so the options give one for the layout to
  // work with.
  if (!assembly.window) renderer.SetScreenSize(options.width, options.height);
  engine.AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<UiInputBridge>(engine));
  // Headless runs keep time with the silent output.
  engine.AddSystem<engine::AudioSystem>(options.headless ? engine::AudioDevice::Silent() : engine::AudioDevice())
      .PrepareBank();
  // Nothing goes online until a connect; the system is here so the address is
  // known and what was sent is flushed when the game ends.
  engine.AddSystem<engine::realtime::RealtimeClient>(engine::realtime::RealtimeConfig{
      .server = ServerAddress(options),
      .localServerFolder = engine::realtime::LocalServer::Folder(device.appData().DataFolder()),
      .serverBinary = engine::realtime::LocalServer::BesideThisProgram()});
  // The camera source is settled once here from the options; scenes then ask
  // CameraSystem::Available, which may give none.
  engine.AddSystem<engine::CameraSystem>(engine::CameraSystem::Choose(options.camera, options.picturesDir));
}

}  // namespace app
