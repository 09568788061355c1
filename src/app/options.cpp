/*
 * Fills Options from the command line, then puts some of them to work. ParseOptions checks the
 * form of each value as it meets it and stops at the first bad one, returning its error text.
 * ServerAddress and ApplyOptions read the filled Options later: one settles which realtime address
 * to use, the other sets the language, the random seed and the seats before a scene loads.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>

#include "app/court_picture_scene.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/realtime/protocol/endpoint.h"
#include "profile/device_services.h"
#include "multiplayer/scene_multi.h"
#include "multiplayer/sieges_directs.h"
#include "profile/lancement.h"

namespace app {

namespace {
// The whole text must be the number: "12a", an empty text and a number too large for an int are
// refused. A minus sign is accepted, so a caller with a lower bound tests it itself.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Parsed into a local first, so a refused text leaves the option unset. The type is unsigned, so
// from_chars refuses a minus sign.
bool ParseSeed(const std::string& s, std::optional<std::uint64_t>& out) {
  std::uint64_t seed = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return false;
  out = seed;
  return true;
}

bool ParseSeconds(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The comparisons also refuse a NaN, which from_chars can read.
  return ec == std::errc() && p == s.data() + s.size() && out >= 0 && out <= 3600;
}

// Cuts at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for the
// height, which ParseInt refuses. The width may already be written when the height fails.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 &&
         h <= 16384;
}
}  // namespace

int LanguageNumber(const std::string& code) { return game::Lancement::LanguageNumber(code); }

// Written by hand apart from ParseOptions, so a new option or a changed limit has to be entered in
// both.
std::string UsageText() {
  return "Usage: ./play [options]\n"
         "  --scene N          start scene N directly: 0 start-up, 2 menu, 3 solo match, 5 tutorial,\n"
         "                     6 lobby, 7 the multiplayer match's court and pool (with --seats),\n"
         "                     9 training, 4 terrain editor;\n"
         "                     100 a court to try the renderer,\n"
         "                     101 the UI widgets, 102 the sounds, 103 the text tables,\n"
         "                     104 the courts of every mode, 105 a built-in court alone, 106 the camera check\n"
         "  --lang fr|en|th|es the language of the texts (kept as the stored choice)\n"
         "  --windowed WxH     a window of that size (default 1280x720)\n"
         "  --fullscreen       full screen\n"
         "  --data-dir DIR     the folder of the stored settings and files\n"
         "  --headless         no window (offscreen video driver)\n"
         "  --screenshot FILE  write a PNG of the frame to FILE and exit\n"
         "  --after SECONDS    how long the scene runs before the screenshot (default 1);\n"
         "                     without --screenshot, the game ends after that time\n"
         "  --simulate-gyro    a pretend gyroscope turned by the arrow keys or a right-button drag\n"
         "  --seed N           seed the game's random source, to play a run again\n"
         "  --seats CODES      with --scene 7: the seats' owners in order, 1 you, -1 another\n"
         "                     person here, -2 the computer (2, 4 or 6 of them, e.g. 1,-2 or\n"
         "                     1,-1,-2,-2); teams alternate white and black, played offline\n"
         "  --server HOST:PORT the realtime service to go online with (else PETANQUE_SERVER; without\n"
         "                     either, a local server is started beside the game and shared)\n"
         "  --camera MODE      where the editor's photo comes from: auto (the webcam when one opens,\n"
         "                     else the pictures when the folder holds one), webcam, pictures or none\n"
         "  --pictures-dir DIR the folder of pictures to pick from (default: your Pictures folder)\n"
         "  --court-picture D  built-in decor D (0 to 4) alone, as the level board shows it (scene 105)\n"
         "  --input-script FILE play FILE's steps as the player's input: screen NAME, press NAME,\n"
         "                     type TEXT, key NAME, wait SECONDS, screenshot FILE, log TEXT (a line\n"
         "                     the game logs), one a line\n"
         "  --help             this text\n";
}

// Reads from left to right, so an option given twice keeps its last value. On an error, out holds
// what was read up to there; main then exits without using it. A --help does not end the reading:
// a bad option after it is still an error.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so that the loop does not read it as an option.
    // It may begin with a dash, as the seats "-1,-2" do; the checks on the value come after. False
    // means the command line ended first.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--fullscreen") {
      out.fullscreen = true;
    } else if (a == "--scene") {
      // Only the form of the number is checked here; main looks the scene up once the scenes are
      // registered.
      if (!value(v) || !ParseInt(v, out.scene)) return "--scene needs a scene number";
    } else if (a == "--lang") {
      if (!value(v) || (v != "fr" && v != "en" && v != "th" && v != "es")) return "--lang takes fr, en, th or es";
      out.lang = v;
    } else if (a == "--windowed") {
      if (!value(v) || !ParseSize(v, out.width, out.height)) return "--windowed takes WxH, e.g. 1280x720";
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot needs a file name";
      out.screenshot = v;
    } else if (a == "--after") {
      if (!value(v) || !ParseSeconds(v, out.after)) return "--after takes seconds, 0 to 3600";
      // Tells a typed "--after 1" from the default of 1: without a screenshot, main limits the
      // run's time only when this is set.
      out.afterGiven = true;
    } else if (a == "--seed") {
      if (!value(v) || !ParseSeed(v, out.seed)) return "--seed takes a whole number, 0 or more";
    } else if (a == "--simulate-gyro") {
      out.simulateGyro = true;
    } else if (a == "--seats") {
      // Lit serves only as a check here: the text itself is kept, and ApplyOptions reads it again
      // to fill the seats.
      if (!value(v) || !game::SiegesDirects::Lit(v))
        return "--seats takes 2, 4 or 6 owner codes among 1, -1 and -2, e.g. 1,-2";
      out.seats = v;
    } else if (a == "--server") {
      if (!value(v) || !engine::realtime::Endpoint::Parse(v)) return "--server takes HOST:PORT";
      out.server = v;
    } else if (a == "--camera") {
      // A missing value and an unknown mode both end as nullopt, so one test below covers the two.
      const std::optional<engine::CameraMode> mode = value(v) ? engine::CameraSystem::ParseMode(v) : std::nullopt;
      if (!mode) return "--camera takes auto, webcam, pictures or none";
      out.camera = *mode;
    } else if (a == "--pictures-dir") {
      if (!value(v) || v.empty()) return "--pictures-dir needs a folder";
      out.picturesDir = v;
    } else if (a == "--court-picture") {
      int decor = -1;
      if (!value(v) || !ParseInt(v, decor) || decor < 0 || decor > 4) return "--court-picture takes a decor, 0 to 4";
      out.courtPicture = decor;
      // Picks the scene as well, so of --scene and --court-picture the later one decides which
      // scene runs.
      out.scene = kCourtPictureScene;
    } else if (a == "--input-script") {
      if (!value(v) || v.empty()) return "--input-script needs a file";
      out.inputScript = v;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return "--data-dir needs a folder";
      out.dataDir = v;
    } else {
      return "unknown option: " + a;
    }
  }
  // Checked after the loop, so --seats may come before or after --scene.
  if (!out.seats.empty() && out.scene != game::SceneMulti::kNumero) return "--seats goes with --scene 7";
  return std::nullopt;
}

std::string ServerAddress(const Options& options) {
  // Already checked by ParseOptions, so it is returned as it is; the environment's value has to be
  // checked below.
  if (!options.server.empty()) return options.server;
  const char* env = std::getenv("PETANQUE_SERVER");
  // A variable set to nothing counts as not set, and gives no warning.
  if (!env || !*env) return {};
  if (engine::realtime::Endpoint::Parse(env)) return env;
  engine::Log::Warning("PETANQUE_SERVER is not HOST:PORT: ignored");
  return {};
}

void ApplyOptions(const Options& options, game::DeviceServices& device) {
  // Stored before ChooseFirstLanguage runs, so that a language given on the command line is
  // already in the store by then.
  if (!options.lang.empty()) device.store().SetInt("lang", LanguageNumber(options.lang));
  game::Lancement::ChooseFirstLanguage(device);
  // Tests whether a seed was given, not its value: "--seed 0" seeds with 0.
  if (options.seed) engine::Random::Seed(*options.seed);
  // The seats are filled only when Lit makes owners out of the text.
  if (const auto owners = game::SiegesDirects::Lit(options.seats)) game::SiegesDirects::Remplit(*owners);
}

}  // namespace app
