/*
 * Turns text commands into mouse frames, input steps or direct calls on the engine. Feed runs
 * before a frame and takes queued lines until one leaves frames or a step to wait for; Play
 * carries out a single line and says whether it could. The frames go to the script shared with the
 * engine's input, and where_ carries the pointer's place from one command to the next.
 */
#include "support/app/device_runner/command_script.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/input_step_player.h"
#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/multi_manager.h"
#include "profile/device_services.h"

namespace runner {

namespace {

engine::InputFrame Mouse(engine::Vec2 p, bool down) {
  engine::InputFrame f;
  f.mousePosition = p;
  f.mouseLeft = down;
  return f;
}

// The pool's objects and the coin where this device shows them, one
// "poses" line: index:x,y,z,qx,qy,qz,qw each (the coin is 13).
void PrintPoses(const engine::Engine& engine) {
  // Without a match manager the line is a bare "poses", so whoever asked still gets an answer.
  const auto* mm = engine.FindComponent<game::MultiManager>();
  const game::BoulesManager* bm = mm ? mm->bm.get() : nullptr;
  std::string line = "poses";
  if (bm) {
    std::vector<const engine::SceneObject*> objects;
    for (const auto& o : bm->Collection) objects.push_back(o.get());
    objects.push_back(bm->Euro.get());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // An empty slot is left out but keeps its number: with slot 2 empty, the line goes from 1 to
      // 3.
      if (!objects[i]) continue;
      const engine::Vec3 p = objects[i]->transform().position();
      const engine::Quat q = objects[i]->transform().rotation();
      char pose[160];
      std::snprintf(pose, sizeof pose, " %zu:%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f", i, p.x, p.y, p.z, q.x, q.y, q.z, q.w);
      line += pose;
    }
  }
  std::cout << line << std::endl;
}

}  // namespace

// Commands that queue nothing, such as poses or reach, let the loop go on, so several can run
// before the same frame. A mouse command fills script_ and holds back the next line until its
// frames are gone.
void CommandScript::Feed() {
  steps_.BeforeFrame();
  while (script_.empty() && steps_.done() && !pending_.empty() && !quit_) {
    // A copy, since the pop destroys the queued string and a click puts its line back at the
    // front.
    const std::string line = pending_.front();
    pending_.pop_front();
    ++played_;
    if (!Play(line)) std::cout << "refused " << line << std::endl;
  }
}

// The runner stops at the end of its input only once this holds, so the last command's frames
// still get played.
bool CommandScript::idle() const { return pending_.empty() && script_.empty() && steps_.done(); }

// False means refused. Arguments are read and checked before anything is queued, so a refused line
// leaves no frames behind, except a click's one frame of waiting.
bool CommandScript::Play(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "screen" || verb == "press" || verb == "type" || verb == "key" || verb == "log" ||
      verb == "screenshot") {
    std::vector<app::InputStep> step;
    if (app::ParseInputSteps(line, step) || step.size() != 1) return false;
    step.front().line = played_;  // a step that gives up names the command
    steps_.Add(std::move(step.front()));
    // Feed has already given the step player its turn for this frame; this second call lets the
    // new step begin now.
    steps_.BeforeFrame();
    return true;
  }
  if (verb == "quit") {
    quit_ = true;
    return true;
  }
  // The window minimised and restored.
  if (verb == "background" || verb == "foreground") {
    engine_.NotifyApplicationPause(verb == "background");
    return true;
  }
  if (verb == "poses") {
    PrintPoses(engine_);
    return true;
  }
  // What the device's internet reachability answers from now on.
  if (verb == "reach") {
    std::string answer;
    in >> answer;
    auto* device = game::DeviceServices::Of(engine_);
    if (!device || (answer != "none" && answer != "network")) return false;
    device->reachability().Set(answer == "none" ? engine::NetworkReach::None : engine::NetworkReach::LocalNetwork);
    return true;
  }
  if (verb == "mouse") {
    float x = 0, y = 0;
    int down = 0, frames = 0;
    if (!(in >> x >> y >> down >> frames) || frames < 1) return false;
    script_.Hold(Mouse({x, y}, down != 0), frames);
    where_ = {x, y};
    return true;
  }
  if (verb == "wait") {
    int frames = 0;
    if (!(in >> frames) || frames < 1) return false;
    // The button is up here whatever came before: after "mouse 640 360 1 12", a wait releases it
    // at (640, 360).
    script_.Hold(Mouse(where_, false), frames);
    return true;
  }
  if (verb == "aim") {
    float x = 0, z = 0;
    int frames = 0;
    engine::SceneObject* o = engine_.Find("Main Camera");
    auto* camera = o ? o->GetComponent<engine::Camera>() : nullptr;
    if (!(in >> x >> z >> frames) || frames < 1 || !camera) return false;
    // Projected once, when the command is taken: the pointer stays on that pixel even if the
    // camera moves during the hold. "aim 0 5 10" takes 12 frames, one up, ten down, one up.
    const engine::Vec3 s = camera->WorldToScreenPoint({x, 0, z});
    script_.Push(Mouse({s.x, s.y}, false));
    script_.Hold(Mouse({s.x, s.y}, true), frames);
    script_.Push(Mouse({s.x, s.y}, false));
    where_ = {s.x, s.y};
    return true;
  }
  if (verb == "drag") {
    engine::Vec2 a, b;
    int frames = 0;
    if (!(in >> a.x >> a.y >> b.x >> b.y >> frames) || frames < 1) return false;
    // Both ends are included: from x 100 to 300 in 4 frames the pressed positions are 100, 150,
    // 200, 250 and 300, followed by the release at 300.
    for (int i = 0; i <= frames; ++i) script_.Push(Mouse(a + (b - a) * (static_cast<float>(i) / frames), true));
    script_.Push(Mouse(b, false));
    where_ = b;
    return true;
  }
  if (verb == "click") {
    std::string name;
    if (!(in >> name)) return false;
    // Aimed a frame later: a widget made during the last frame is laid
    // out only at the start of the next one.
    if (!aimed_) {
      aimed_ = true;
      script_.Push(Mouse(where_, false));
      pending_.push_front(line);
      return true;
    }
    // Cleared before the lookup, so that a click refused for want of its widget does not cost the
    // next click its frame of waiting.
    aimed_ = false;
    engine::SceneObject* o = app::ActiveWidget(engine_, name);
    if (!o) return false;
    const engine::Vec2 c = engine::RectTransform::Of(*o).worldRect().center();
    script_.Push(Mouse(c, false));
    script_.Push(Mouse(c, true));
    script_.Push(Mouse(c, false));
    where_ = c;
    return true;
  }
  return false;
}

}  // namespace runner
