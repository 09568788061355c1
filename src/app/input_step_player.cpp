/*
 * Plays a list of input steps against the running game by pushing mouse, text and key frames onto
 * an InputScript. BeforeFrame drives it: once the script is empty it plays steps until one must
 * wait or has pushed frames. A waiting step is not a blocking loop; its progress sits in members
 * and Play is called on it again later, with Patiente limiting the wait. A log listener supplies
 * the current screen and the lines that Log steps look for. The first failure ends the run.
 */
#include "app/input_step_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// What follows this prefix is the screen's name: "Afficheur ==> Menu" makes lastScreen_ "Menu".
constexpr std::string_view kScreenLine = "Afficheur ==> ";

engine::InputFrame Mouse(engine::Vec2 p, bool down) {
  engine::InputFrame f;
  f.mousePosition = p;
  f.mouseLeft = down;
  return f;
}

// The active widget at `path` below `o`: its parts are child names, numbers
// for the child at that place (rows and seats share names), or * for the
// first child below which the rest of the path leads to an active widget
// (the one seat of several that shows its arrows).
engine::SceneObject* Below(engine::SceneObject* o, std::string_view path) {
  // Activity is tested where the path ends; activeInHierarchy takes the parents into account too.
  if (!o || path.empty()) return o && o->activeInHierarchy() ? o : nullptr;
  const std::size_t slash = path.find('/');
  const std::string_view part = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  engine::Transform& t = o->transform();
  if (part == "*") {
    // Each child is tried with the whole remaining path, so a child that leads nowhere does not
    // stop the search.
    for (int k = 0; k < t.childCount(); ++k)
      if (engine::SceneObject* found = Below(&t.GetChild(k)->object(), rest)) return found;
    return nullptr;
  }
  int index = -1;
  const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
  // A part counts as an index when all of it parses as a number: "2" is the child at place 2,
  // while "2nd" is looked up by name.
  engine::Transform* child = ec == std::errc() && p == part.data() + part.size() ? t.GetChild(index) : t.Find(part);
  return child ? Below(&child->object(), rest) : nullptr;
}

// Less than this, in pixels, from one frame to the next is standing still:
// a list settling on its place creeps by fractions of a pixel for a while.
constexpr float kStill = 0.5f;

// False when either position is missing, so a widget that is absent twice running does not pass
// for one standing still.
bool Near(const std::optional<engine::Vec2>& a, const std::optional<engine::Vec2>& b) {
  return a && b && std::abs(a->x - b->x) < kStill && std::abs(a->y - b->y) < kStill;
}

}  // namespace

engine::SceneObject* ActiveWidget(const engine::Engine& engine, std::string_view path) {
  const std::size_t slash = path.find('/');
  return Below(engine.Find(path.substr(0, slash)),
               slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1));
}

InputStepPlayer::InputStepPlayer(engine::Engine& engine, std::vector<InputStep> steps,
                                 std::shared_ptr<engine::InputScript> script)
    : engine_(engine),
      steps_(std::move(steps)),
      script_(script ? std::move(script) : std::make_shared<engine::InputScript>()),
      waitsForLogs_(std::any_of(steps_.begin(), steps_.end(),
                                [](const InputStep& s) { return s.kind == InputStep::Kind::Log; })) {
  // The listener captures this, which is why the destructor removes it. The lock covers lines
  // logged from other threads.
  listener_ = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (line.starts_with(kScreenLine)) lastScreen_ = std::string(line.substr(kScreenLine.size()));
    // Lines are kept just when some step will search them; otherwise the list would grow for the
    // whole run for nothing.
    if (waitsForLogs_) logged_.emplace_back(line);
  });
  if (auto* input = engine_.GetSystem<engine::Input>()) input->SetScript(script_);
}

// Adding the first Log step starts the recording, so that step cannot match lines logged earlier.
void InputStepPlayer::Add(InputStep step) {
  if (step.kind == InputStep::Kind::Log) {
    const std::lock_guard lock(mutex_);
    waitsForLogs_ = true;
  }
  steps_.push_back(std::move(step));
}

InputStepPlayer::~InputStepPlayer() { engine::Log::RemoveListener(listener_); }

void InputStepPlayer::BeforeFrame() {
  // Waits for the pushed frames to be used up before judging the next step. Several steps can pass
  // in one call when they push nothing, such as a Screen already reached and then a Log already
  // seen.
  while (!failure_ && script_->empty() && next_ < steps_.size()) {
    if (!Play(steps_[next_])) return;
    // Cleared so that the next step starts its own time limit.
    waiting_ = false;
    ++next_;
  }
}

void InputStepPlayer::RunEnded() {
  if (!failure_ && next_ < steps_.size()) Fail(steps_[next_], "the game ended first, on the screen " + Screen());
}

unsigned long long InputStepPlayer::Clicks() const {
  auto* ui = engine_.GetSystem<engine::UiSystem>();
  return ui ? ui->events().clicks() : 0;
}

std::string InputStepPlayer::Screen() {
  const std::lock_guard lock(mutex_);
  return lastScreen_.empty() ? "none" : lastScreen_;
}

void InputStepPlayer::Fail(const InputStep& step, const std::string& why) {
  failure_ = "input script line " + std::to_string(step.line) + ": " + why;
  engine::Log::Error(*failure_);
  // Moving to the end stops BeforeFrame and keeps RunEnded from replacing this reason with its
  // own.
  next_ = steps_.size();
  waiting_ = false;
  engine_.RequestQuit();
}

// Returns false in every case, so Play can return its result directly. The first call sets the
// limit and later ones keep it. `why` is a function so that the message describes the state at the
// moment of failure.
bool InputStepPlayer::Patiente(const InputStep& step, double bound, const std::function<std::string()>& why) {
  const double now = engine_.time().realTime;
  if (!waiting_) {
    waiting_ = true;
    waitUntil_ = now + bound;
    framesWaited_ = 0;
  } else if (now >= waitUntil_ && ++framesWaited_ >= kFramesWaited) {
    Fail(step, why());
  }
  script_->Push(Mouse(mouse_, false));
  return false;
}

bool InputStepPlayer::Play(const InputStep& step) {
  const double now = engine_.time().realTime;
  using K = InputStep::Kind;
  switch (step.kind) {
    case K::Screen:
      // Compares with the last screen drawn, so one that has already been replaced no longer
      // counts.
      if (Screen() == step.text) return true;
      return Patiente(step, kScreenWait,
                      [&] { return "the screen " + step.text + " was not drawn; the last one was " + Screen(); });
    case K::Wait:
      // Has its own timer because here reaching the time is success, whereas in Patiente it leads
      // to failure.
      if (!waiting_) {
        waiting_ = true;
        waitUntil_ = now + step.seconds;
      }
      if (now >= waitUntil_) return true;
      script_->Push(Mouse(mouse_, false));
      return false;
    // A clickable widget takes at least three calls: one notes its centre, the next finds it in
    // the same place and presses, and the third checks that the click count moved.
    case K::Press: {
      if (clicksBefore_) {
        // Its frames are played: a widget rebuilt under the mouse between
        // press and release took no click, and a player would press again.
        const bool clicked = Clicks() != *clicksBefore_;
        // Emptied before the outcome is judged, so that a missed click starts again from aiming.
        // The time limit runs on across these attempts.
        clicksBefore_.reset();
        if (clicked) return true;
        engine::Log::Info("Pressed again, script line ", step.line, ": ", step.text, " took no click");
        return Patiente(step, kWidgetWait, [&] { return "the widget " + step.text + " took no click"; });
      }
      // A screen's widgets may come a few frames after its log line, and
      // are laid out in the frame after they are placed.
      engine::SceneObject* o = ActiveWidget(engine_, step.text);
      const std::optional<engine::Vec2> aim =
          o ? std::optional(engine::RectTransform::Of(*o).worldRect().center()) : std::nullopt;
      if (!Near(aim, aimed_)) {
        aimed_ = aim;
        return Patiente(step, kWidgetWait, [&] {
          return (o ? "the widget " + step.text + " never stood still" : "no active widget " + step.text) +
                 " on the screen " + Screen();
        });
      }
      aimed_.reset();
      // The dereference relies on Near, which is true just when both positions exist.
      mouse_ = *aim;
      // Move, press and release are separate frames, so the pointer is over the widget before the
      // button goes down.
      script_->Push(Mouse(mouse_, false));
      script_->Push(Mouse(mouse_, true));
      script_->Push(Mouse(mouse_, false));
      // With no click handler on the widget or above it there may be no click to count, so the
      // step is done once its frames are pushed.
      if (!engine::EventSystem::FindHandler(o, engine::UiEventHandler::kPointerClick)) return true;
      clicksBefore_ = Clicks();
      return false;
    }
    case K::Type: {
      engine::InputFrame f = Mouse(mouse_, false);
      f.text = step.text;
      script_->Push(f);
      script_->Push(Mouse(mouse_, false));
      return true;
    }
    case K::Key: {
      engine::InputFrame f = Mouse(mouse_, false);
      f.keys = {step.key};
      script_->Push(f);
      // A frame without the key releases it, so two steps with the same key are two presses.
      script_->Push(Mouse(mouse_, false));
      return true;
    }
    case K::Log: {
      std::unique_lock lock(mutex_);
      const auto seen = std::find_if(logged_.begin(), logged_.end(),
                                     [&](const std::string& l) { return l.find(step.text) != std::string::npos; });
      if (seen != logged_.end()) {
        // Everything up to the match is dropped, so one line cannot serve two steps and order
        // matters: after a, b, c, a step that finds b leaves just c.
        logged_.erase(logged_.begin(), seen + 1);
        return true;
      }
      // Released first because a failure in Patiente calls Screen and writes to the log, and both
      // paths take this mutex.
      lock.unlock();
      return Patiente(step, kLogWait,
                      [&] { return "nothing logged with \"" + step.text + "\" on the screen " + Screen(); });
    }
    case K::Screenshot: {
      auto* renderer = engine_.GetSystem<engine::Renderer>();
      // Without a renderer the image is empty, and the test below fails the step before trying to
      // write it.
      const engine::Image frame = renderer ? renderer->RenderAndCapture(true) : engine::Image();
      engine_.KeepAlive();  // the frame's PNG takes a while to write
      if (!renderer || !engine::PngFile::Write(step.text, frame)) {
        Fail(step, "the screenshot " + step.text + " could not be written");
        return false;
      }
      engine::Log::Info("Screenshot ", step.text);
      return true;
    }
  }
  return true;
}

}  // namespace app
