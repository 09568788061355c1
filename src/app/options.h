// Command-line options of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/camera_system.h"

namespace game {
class DeviceServices;
}

namespace app {

struct Options {
  int scene = 0;
  std::string lang;      // fr, en, th or es; empty: the stored or system language
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool headless = false;
  std::string dataDir;   // empty: the default app data folder
  std::string screenshot;  // write a PNG of the frame here after `after` seconds, then exit
  double after = 1;
  bool afterGiven = false;  // without a screenshot: the run ends after `after` seconds
  bool simulateGyro = false;
  std::optional<std::uint64_t> seed;  // none: a different game each run
  std::string seats;  // owner codes of a multiplayer match started directly
  std::string server;  // HOST:PORT of the realtime service; empty: PETANQUE_SERVER, else a local server
  engine::CameraMode camera = engine::CameraMode::Auto;
  std::string picturesDir;  // empty: the user's Pictures folder
  std::optional<int> courtPicture;  // built-in decor 0 to 4 drawn alone for the level board
  std::string inputScript;  // steps played as the player's input (app/input_steps.h)
  bool help = false;
};

// The stored "lang" value of fr, en, th and es (0 to 3).
int LanguageNumber(const std::string& code);

// Parses argv; returns the error text when an option is unknown or malformed.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string UsageText();

// The realtime service's address: --server, else PETANQUE_SERVER (a malformed
// one is ignored with a warning), else empty for the local server.
std::string ServerAddress(const Options& options);

// What the options change before the first scene: the language (--lang, kept
// as the stored choice; without it, a first launch takes the system's
// language whichever scene it starts with) and the random source's seed.
void ApplyOptions(const Options& options, game::DeviceServices& device);

}  // namespace app
