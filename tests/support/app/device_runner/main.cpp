// The device runner: the game put together as the app puts it, headless,
// nothing drawn (with --pictures, only the frames its screenshot commands
// ask for, in an offscreen window of the game's size). Its input comes from the commands on its standard input,
// its state and the room messages it sent and received go to its standard
// output, one line each; the engine's log goes to stderr. Frames keep the
// game's pace. It ends on "quit", at the end of its input, or after
// --limit seconds, with an "end" line: its run time and peak memory.
//
//   device-runner [--online master|client --room NAME --id ID --name NAME
//                  [--places P0,P1,...] [--mode N]] [--limit S] [--pictures] [game options]
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/game_setup.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/app/device_runner/command_script.h"
#include "support/app/device_runner/online_start.h"
#include "support/app/device_runner/state_report.h"

namespace {

constexpr double kStall = 1.0;

struct RunnerOptions {
  std::optional<runner::OnlineStart::Settings> online;
  double limit = 600;
  bool pictures = false;
};

// Takes the runner's own options out of args; the rest are the game's.
std::optional<std::string> TakeRunnerOptions(std::vector<std::string>& args, RunnerOptions& out) {
  runner::OnlineStart::Settings online;
  bool isOnline = false;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--pictures") {
      out.pictures = true;
      continue;
    }
    if (a == "--online" || a == "--room" || a == "--id" || a == "--name" || a == "--places" || a == "--mode" ||
        a == "--limit") {
      const std::optional<std::string> v = value();
      if (!v) return a + " needs a value";
      if (a == "--online") {
        if (*v != "master" && *v != "client") return "--online is master or client";
        online.master = *v == "master";
        isOnline = true;
      } else if (a == "--room") {
        online.room = *v;
      } else if (a == "--id") {
        online.userId = *v;
      } else if (a == "--name") {
        online.nickname = *v;
      } else if (a == "--places") {
        online.places = runner::OnlineStart::ReadPlaces(*v);
        if (online.places.empty()) return "--places: 2, 4 or 6 of a user id, -1 or -2";
      } else if (a == "--mode") {
        online.mode = std::stoi(*v);
      } else {
        out.limit = std::stod(*v);
      }
      continue;
    }
    rest.push_back(a);
  }
  if (isOnline) {
    if (online.room.empty() || online.userId.empty() || online.nickname.empty())
      return "--online needs --room, --id and --name";
    if (online.master && online.places.empty()) return "the master needs --places";
    out.online = std::move(online);
  }
  args = std::move(rest);
  return std::nullopt;
}

// The commands that have come on standard input, whole lines only.
class StdinLines {
 public:
  // False once the input has ended.
  bool Read(std::vector<std::string>& lines) {
    pollfd p{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    while (open_ && poll(&p, 1, 0) > 0) {
      char buffer[4096];
      const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      if (n <= 0) {
        open_ = false;
        break;
      }
      partial_.append(buffer, static_cast<std::size_t>(n));
    }
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      lines.push_back(partial_.substr(0, end));
    return open_;
  }

 private:
  bool open_ = true;
  std::string partial_;
};

// The process's peak resident memory ("VmHWM"), in kB.
long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  RunnerOptions runnerOptions;
  if (auto error = TakeRunnerOptions(args, runnerOptions)) {
    std::cerr << *error << "\n";
    return 2;
  }
  app::Options options;
  if (auto error = app::ParseOptions(args, options)) {
    std::cerr << *error << "\n";
    return 2;
  }
  options.headless = true;
  std::unique_ptr<engine::Window> window;  // outlives the engine, whose renderer draws in it
  if (runnerOptions.pictures) {
    window = std::make_unique<engine::Window>(engine::WindowOptions::Headless(options.width, options.height));
    if (!window->Ok()) return 1;
  }
  engine::Engine engine;
  app::RegisterEveryScene(engine);
  std::optional<engine::AppData> appData = engine::AppData::FromEnvironment(options.dataDir);
  if (!appData) {
    std::cerr << "no data folder\n";
    return 1;
  }
  app::AddGameSystems(engine, options, std::move(*appData), app::Assembly{.window = window.get(), .courtPainter = {}});
  if (window) engine.GetSystem<engine::Renderer>()->SetDrawEveryFrame(false);
  auto script = std::make_shared<engine::InputScript>();
  engine.GetSystem<engine::Input>()->SetScript(script);
  runner::CommandScript commands(engine, script);
  runner::StateReport report(engine, std::cout);
  if (runnerOptions.online) {
    runner::OnlineStart::RegisterScene(engine, *runnerOptions.online);
    runner::OnlineStart::Prepare(engine, *runnerOptions.online);
    engine.LoadSceneNow(runner::OnlineStart::kScene);
  } else {
    engine.LoadSceneNow(options.scene);
  }

  using Clock = std::chrono::steady_clock;
  StdinLines input;
  bool inputOpen = true;
  auto last = Clock::now();
  while (!engine.quitRequested() && !commands.quitAsked() && engine.time().realTime < runnerOptions.limit) {
    std::vector<std::string> lines;
    if (inputOpen) inputOpen = input.Read(lines);
    for (const std::string& line : lines) commands.Add(line);
    if (!inputOpen && commands.idle()) break;
    commands.Feed();
    const auto now = Clock::now();
    const double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    // A stall this long would let the room server take the device as gone.
    if (delta > kStall) std::cerr << "runner: " << delta << " s since the last frame\n";
    engine.RunFrame(delta);
    const auto written = Clock::now();
    report.AfterFrame();
    if (const double blocked = std::chrono::duration<double>(Clock::now() - written).count(); blocked > kStall)
      std::cerr << "runner: " << blocked << " s writing the state\n";
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(1.0 / std::max(1, engine.time().targetFrameRate))));
  }
  engine.NotifyApplicationQuit();
  report.AfterFrame();
  std::cout << "end " << engine.time().realTime << " vmhwm_kb=" << PeakResidentKb() << std::endl;
  return 0;
}
