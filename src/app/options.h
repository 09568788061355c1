// Command-line options of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  bool simulateGyro = false;
  bool help = false;
};

// The stored "lang" value of fr, en, th and es (0 to 3).
int LanguageNumber(const std::string& code);

// Parses argv; returns the error text when an option is unknown or malformed.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string UsageText();

}  // namespace app
