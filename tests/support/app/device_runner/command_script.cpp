#include "support/app/device_runner/command_script.h"

#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace runner {

namespace {

engine::InputFrame Mouse(engine::Vec2 p, bool down) {
  engine::InputFrame f;
  f.mousePosition = p;
  f.mouseLeft = down;
  return f;
}

}  // namespace

void CommandScript::Feed() {
  while (script_.empty() && !pending_.empty() && !quit_) {
    const std::string line = pending_.front();
    pending_.pop_front();
    if (!Play(line)) std::cout << "refused " << line << std::endl;
  }
}

bool CommandScript::idle() const { return pending_.empty() && script_.empty(); }

bool CommandScript::Play(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  if (verb == "quit") {
    quit_ = true;
    return true;
  }
  // The window minimised and restored.
  if (verb == "background" || verb == "foreground") {
    engine_.NotifyApplicationPause(verb == "background");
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
    script_.Hold(Mouse(where_, false), frames);
    return true;
  }
  if (verb == "aim") {
    float x = 0, z = 0;
    int frames = 0;
    engine::SceneObject* o = engine_.Find("Main Camera");
    auto* camera = o ? o->GetComponent<engine::Camera>() : nullptr;
    if (!(in >> x >> z >> frames) || frames < 1 || !camera) return false;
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
    for (int i = 0; i <= frames; ++i) script_.Push(Mouse(a + (b - a) * (static_cast<float>(i) / frames), true));
    script_.Push(Mouse(b, false));
    where_ = b;
    return true;
  }
  if (verb == "click") {
    std::string name;
    if (!(in >> name)) return false;
    engine::SceneObject* o = engine_.Find(name);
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
