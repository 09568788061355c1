// Plays an input script's steps through the engine's input, one step once
// the frames of the one before are played: the game cannot tell it from a
// player. A screen is waited for by the line the lobby logs as it draws one.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/input_steps.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class InputScript;
class SceneObject;
}  // namespace engine

namespace app {

// An active widget by its name, or by a path from one: "Parent/Child/2/*/Arrow",
// a number standing for the child at that place (rows and seats share names),
// * for the first child below which the rest of the path is active.
engine::SceneObject* ActiveWidget(const engine::Engine& engine, std::string_view path);

class InputStepPlayer {
 public:
  // How long a screen is waited for before the script gives up.
  static constexpr double kScreenWait = 60;
  // How long a log line is waited for: other players may take their time.
  static constexpr double kLogWait = 300;
  // How long a widget to press is waited for.
  static constexpr double kWidgetWait = 30;
  // Past any of these times a wait still lasts this many frames: a loaded
  // machine may play only a few frames in the time.
  static constexpr int kFramesWaited = 30;

  // Its frames go to `script` when given (a script the caller also feeds,
  // one step or command at a time), else to a script of its own.
  InputStepPlayer(engine::Engine& engine, std::vector<InputStep> steps,
                  std::shared_ptr<engine::InputScript> script = nullptr);
  ~InputStepPlayer();
  InputStepPlayer(const InputStepPlayer&) = delete;
  InputStepPlayer& operator=(const InputStepPlayer&) = delete;

  // Before each frame: the next steps' frames, once the last ones are played.
  void BeforeFrame();
  // One more step, played after those before it.
  void Add(InputStep step);
  bool done() const { return next_ >= steps_.size() && !waiting_; }
  // Why the script stopped short (a screen never drawn, a widget not there).
  const std::optional<std::string>& failure() const { return failure_; }
  // The game ends with steps still to play: the script failed.
  void RunEnded();

 private:
  // Queues the step's frames; false while it still waits.
  bool Play(const InputStep& step);
  void Fail(const InputStep& step, const std::string& why);
  // One more frame of waiting for the step; past `bound` seconds it fails, saying why. Always false.
  bool Patiente(const InputStep& step, double bound, const std::function<std::string()>& why);
  // The lobby screen drawn last, or "none".
  std::string Screen();
  // The clicks the UI has sent so far.
  unsigned long long Clicks() const;

  engine::Engine& engine_;
  std::vector<InputStep> steps_;
  std::size_t next_ = 0;
  std::shared_ptr<engine::InputScript> script_;
  int listener_ = -1;
  bool waitsForLogs_;
  std::mutex mutex_;        // the log may be written from other threads
  std::string lastScreen_;  // the lobby screen drawn last
  // What the game logged since the line the last log step waited for.
  std::vector<std::string> logged_;
  // Where the widget to press stood before the last frame: it is pressed
  // once it stands still, where the player sees it.
  std::optional<engine::Vec2> aimed_;
  // While a press's frames play: the clicks sent before them.
  std::optional<unsigned long long> clicksBefore_;
  bool waiting_ = false;
  double waitUntil_ = 0;  // real time when a wait or a screen wait ends
  int framesWaited_ = 0;  // frames played past that time
  engine::Vec2 mouse_;
  std::optional<std::string> failure_;
};

}  // namespace app
