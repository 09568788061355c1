/*
 * Turns SDL events or a scripted frame into the input state the game reads during one frame.
 * BeginFrame clears the per-frame state, reads one source, lets the mouse stand in for a finger if
 * asked, then derives touches and turns the gyroscope. Both sources feed the same fingers_,
 * buttons_ and keys_, so the later steps do not care where input came from. fingers_ holds the
 * current contacts, while tracked_ remembers what the last frame reported; comparing the two gives
 * each touch its phase.
 */
#include "engine/input/input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMouseFinger = -1;  // the left button standing in for a finger
constexpr float kSimulatedDegreesPerSecond = 60;
constexpr float kSimulatedLongestFrame = 1.0f / 30;
constexpr float kSimulatedDegreesPerPixel = 0.2f;

// SDL numbers left, middle and right 1, 2, 3, while the game's buttons 0, 1, 2 are left, right,
// middle. Other buttons map to no bit, so OR-ing them in changes nothing.
unsigned ButtonBit(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1u;
    case SDL_BUTTON_RIGHT: return 2u;
    case SDL_BUTTON_MIDDLE: return 4u;
    default: return 0u;
  }
}

// Window points to drawable pixels from the bottom-left corner.
Vec2 ToPixels(Uint32 windowId, float x, float y, bool normalised) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // An event may name no live window; the one under the mouse is the next best, and without either
  // the point is returned unconverted.
  if (!window) window = SDL_GetMouseFocus();
  if (!window) return {x, y};
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // Touch coordinates run 0..1 from the top: (0.25, 0.25) on a 1920x1080 drawable becomes (480,
  // 810).
  if (normalised) return {x * static_cast<float>(dw), (1 - y) * static_cast<float>(dh)};
  float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  // The flip happens in window points, before scaling: in an 800x600 window with a 1600x1200
  // drawable, (100, 150) becomes (200, 900).
  return {x * sx, (static_cast<float>(wh) - y) * sy};
}

}  // namespace

Input::Input(Engine& engine, InputOptions options) : EngineSystem(engine), options_(options) {
  gyro_.SetSimulated(options_.simulateGyroscope);
  // Leaving here keeps sdlReady_ false, which makes the text input calls and the destructor skip
  // SDL. The simulated gyroscope is set above so that it works without devices too.
  if (!options_.readDevices) return;
  // SDL then also sends mouse events for touches, marked SDL_TOUCH_MOUSEID, which Handle uses to
  // set mouseFromTouch_.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_SENSOR) != 0) {
    Log::Warning("Input: no event or sensor subsystem: ", SDL_GetError());
    return;
  }
  sdlReady_ = true;
  gyro_.OpenSensor();
  SDL_StopTextInput();
  // Starting point for the first frame's dt, which would otherwise cover the whole time since SDL
  // started.
  lastTicks_ = SDL_GetTicks64();
}

Input::~Input() {
  if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_SENSOR);
}

Touch Input::GetTouch(int index) const {
  // An index out of range gives a default Touch.
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) const {
  unsigned bit = button >= 0 && button < 3 ? 1u << button : 0u;
  // A click that went down and up within one frame still reads as held for that frame, in
  // agreement with GetMouseButtonDown.
  return (buttons_ | pressedThisFrame_) & bit;
}
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < 3 && (pressedThisFrame_ & (1u << button));
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < 3 && (releasedThisFrame_ & (1u << button));
}

void Input::StartTextInput() {
  if (sdlReady_) SDL_StartTextInput();
}
void Input::StopTextInput() {
  if (sdlReady_) SDL_StopTextInput();
}

void Input::BeginFrame() {
  pressedKeys_.clear();
  releasedKeys_.clear();
  pressedThisFrame_ = releasedThisFrame_ = 0;
  wheel_ = {};
  text_.clear();
  gyroDrag_ = {};
  // Fingers lifted last frame are gone; those lifted as they came down lift now.
  std::erase_if(fingers_, [](const auto& f) { return !f.second.down; });
  // A tap that fits within one frame is spread over several: Began in the first, lifted here and
  // reported Ended in the second, erased in the third.
  for (auto& [id, f] : fingers_)
    if (f.upLater) {
      f.upLater = false;
      f.down = false;
    }
  float dt = engine().time().unscaledDeltaTime;
  if (script_) {
    ReadScript();
  } else if (sdlReady_) {
    std::uint64_t now = SDL_GetTicks64();
    // Milliseconds to seconds. Device input uses the clock itself, so sensor rates are integrated
    // over the time that really passed between reads.
    dt = static_cast<float>(now - lastTicks_) / 1000.0f;
    lastTicks_ = now;
    ReadDevices();
  }
  // Mouse events that SDL made from a touch are left out, since the real finger is already in
  // fingers_ and would be counted twice.
  if (options_.simulateTouchWithMouse && !mouseFromTouch_) {
    bool held = buttons_ & 1u;
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return f.first == kMouseFinger; });
    bool tracked = it != fingers_.end() && it->second.down;
    if (pressedThisFrame_ & 1u) {
      FingerDown(kMouseFinger, mouse_);
      // Pressed and released between two frames: FingerUp defers the lift, so the game still sees
      // the touch begin.
      if (!held) FingerUp(kMouseFinger, mouse_, false);
    } else if (held && tracked) {
      it->second.position = mouse_;
    } else if (!held && tracked) {
      FingerUp(kMouseFinger, mouse_, false);
    }
  }
  BuildTouches();
  UpdateGyroscope(dt);
}

void Input::ReadScript() {
  InputFrame frame = script_->Next();
  // Fingers: those no longer listed have lifted.
  for (auto& [id, f] : fingers_)
    if (f.down && id != kMouseFinger &&
        std::none_of(frame.fingers.begin(), frame.fingers.end(), [id = id](const auto& g) { return g.id == id; }))
      FingerUp(id, f.position, false);
  for (const InputFrame::Finger& g : frame.fingers) {
    // Only fingers still down match, so an id listed again after its lift starts a new touch.
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.first == g.id && f.second.down; });
    if (it == fingers_.end()) FingerDown(g.id, g.position);
    else it->second.position = g.position;
    if (g.cancelled) FingerUp(g.id, g.position, true);
  }
  mouse_ = frame.mousePosition;
  const unsigned before = buttons_;
  const unsigned now = frame.mouseLeft ? 1u : 0u;
  // Edges come from comparing the frames: before 0 and now 1 sets the pressed bit, the reverse
  // sets the released bit.
  pressedThisFrame_ = now & ~before;
  releasedThisFrame_ = before & ~now;
  buttons_ = now;
  wheel_ = frame.wheel;
  std::set<int> keys(frame.keys.begin(), frame.keys.end());
  for (int k : keys)
    if (!keys_.count(k)) pressedKeys_.insert(k);
  for (int k : keys_)
    if (!keys.count(k)) releasedKeys_.insert(k);
  // Replaced only after both loops, which need the old and the new set side by side.
  keys_ = std::move(keys);
  text_ = frame.text;
  // Supplying an attitude also marks the gyroscope as scripted, and so as supported. Frames
  // without one keep the last attitude.
  if (frame.attitude) gyro_.SetScripted(*frame.attitude);
}

void Input::ReadDevices() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void Input::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine().RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      // Window and app lifecycle events share minimised_, so a platform that sends both kinds
      // still gives the game one pause and one resume.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        engine().NotifyApplicationPause(true);
      } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && minimised_) {
        minimised_ = false;
        engine().NotifyApplicationPause(false);
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!minimised_) engine().NotifyApplicationPause(true);
      minimised_ = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (minimised_) engine().NotifyApplicationPause(false);
      minimised_ = false;
      break;
    case SDL_FINGERDOWN:
      FingerDown(static_cast<int>(e.tfinger.fingerId), ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true));
      break;
    case SDL_FINGERMOTION:
      for (auto& [id, f] : fingers_)
        if (id == static_cast<int>(e.tfinger.fingerId) && f.down)
          f.position = ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true);
      break;
    case SDL_FINGERUP:
      FingerUp(static_cast<int>(e.tfinger.fingerId), ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true), false);
      break;
    case SDL_MOUSEMOTION:
      mouseFromTouch_ = e.motion.which == SDL_TOUCH_MOUSEID;
      mouse_ = ToPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
      // Summed over the frame's motion events, since several can arrive between frames. These are
      // raw window units with y pointing down.
      if (buttons_ & 2u) gyroDrag_ += Vec2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouseFromTouch_ = e.button.which == SDL_TOUCH_MOUSEID;
      mouse_ = ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
      buttons_ |= ButtonBit(e.button.button);
      pressedThisFrame_ |= ButtonBit(e.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      mouseFromTouch_ = e.button.which == SDL_TOUCH_MOUSEID;
      mouse_ = ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
      // Only the held bit is dropped; the bit in pressedThisFrame_ stays so that a quick click is
      // not lost.
      buttons_ &= ~ButtonBit(e.button.button);
      releasedThisFrame_ |= ButtonBit(e.button.button);
      break;
    case SDL_MOUSEWHEEL:
      wheel_ += Vec2{e.wheel.preciseX, e.wheel.preciseY};
      break;
    case SDL_KEYDOWN:
      // Auto-repeat does not count as a new press, though the key stays in the held set.
      if (!e.key.repeat) pressedKeys_.insert(e.key.keysym.sym);
      keys_.insert(e.key.keysym.sym);
      break;
    case SDL_KEYUP:
      releasedKeys_.insert(e.key.keysym.sym);
      keys_.erase(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      text_ += e.text.text;
      break;
    case SDL_SENSORUPDATE:
      // Events from other sensors are ignored. The rates are kept until the next event, and
      // UpdateGyroscope applies them once per frame.
      if (gyro_.sensor() && e.sensor.which == SDL_SensorGetInstanceID(gyro_.sensor()))
        std::copy(e.sensor.data, e.sensor.data + 3, gyroRates_);
      break;
    default:
      break;
  }
}

void Input::FingerDown(int id, Vec2 position) {
  // Appending keeps touches in the order the fingers came down, so a held finger keeps its place
  // ahead of later ones.
  fingers_.push_back({id, Finger{position}});
}

void Input::FingerUp(int id, Vec2 position, bool cancelled) {
  for (auto& [fid, f] : fingers_) {
    // Skips entries already lifted or waiting to lift, so a second lift changes nothing; an
    // unknown id falls through without effect.
    if (fid != id || !f.down || f.upLater) continue;
    f.position = position;
    f.cancelled = cancelled;
    // A finger seen going down this frame must first show as began.
    bool isNew = std::none_of(tracked_.begin(), tracked_.end(), [id](const Tracked& t) { return t.id == id && !t.ended; });
    if (isNew) f.upLater = true;
    else f.down = false;
    return;
  }
}

void Input::BuildTouches() {
  touches_.clear();
  std::vector<Tracked> next;
  for (const auto& [id, f] : fingers_) {
    // A touch that ended last frame does not match, so a reused id reports Began instead of
    // continuing the old touch.
    auto was = std::find_if(tracked_.begin(), tracked_.end(), [id = id](const Tracked& t) { return t.id == id && !t.ended; });
    Touch t;
    t.fingerId = id == kMouseFinger ? 0 : id;
    t.position = f.position;
    if (was == tracked_.end()) {
      t.phase = TouchPhase::Began;
    } else {
      // From (100, 200) to (104, 200) gives a delta of (4, 0) and the phase Moved. A touch that
      // just began keeps its default delta, having no earlier position.
      t.deltaPosition = f.position - was->lastPosition;
      if (!f.down) t.phase = f.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
      else t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    touches_.push_back(t);
    next.push_back({id, f.position, !f.down});
  }
  tracked_ = std::move(next);
}

void Input::UpdateGyroscope(float dt) {
  // While switched off the attitude stays put, and any drag is dropped because BeginFrame clears
  // it each frame.
  if (!gyro_.enabled()) return;
  if (gyro_.sensor()) {
    gyro_.Integrate(gyroRates_[0], gyroRates_[1], gyroRates_[2], dt);
  } else if (gyro_.simulated()) {
    // A slow frame turns it no more than a frame at 30 a second: an aim drops
    // whole a step that would carry it past its limits, so long frames would
    // leave it still however long a key is held.
    const float pas = kSimulatedDegreesPerSecond * std::min(dt, kSimulatedLongestFrame);
    // At 60 frames a second a held key turns 1 degree per frame, and the cap limits that to 2.
    // Opposite keys cancel out.
    float pitch = 0, yaw = 0;
    if (GetKey(SDLK_UP)) pitch += pas;
    if (GetKey(SDLK_DOWN)) pitch -= pas;
    if (GetKey(SDLK_LEFT)) yaw += pas;
    if (GetKey(SDLK_RIGHT)) yaw -= pas;
    // Dragging follows the arrow keys: down lowers pitch like the down key, and 10 units to the
    // right turn yaw by -2 degrees. The frame cap does not apply to it, as a drag is a distance
    // and not a rate.
    pitch -= gyroDrag_.y * kSimulatedDegreesPerPixel;
    yaw -= gyroDrag_.x * kSimulatedDegreesPerPixel;
    if (pitch != 0 || yaw != 0) gyro_.Simulate(pitch, yaw);
  }
}

}  // namespace engine
