// engine/input: the player's devices, read once per frame at the start of
// the frame (the Input system's BeginFrame).
//
// Touches carry a finger id, a position in pixels from the bottom-left of
// the window, the movement since the last frame and a phase (began, moved,
// stationary, ended, cancelled), in the order the fingers came down. The
// mouse gives the single pointer (position, left button down/held/up, wheel)
// that stands in for one finger on the desktop; optionally the left button
// also makes touch 0. Keys are SDL keycodes. The gyroscope is a Gyroscope.
// Window events reach the engine as notices: minimise and restore as the
// app's pause and resume, closing as a quit request.
//
// An InputScript replaces the devices frame by frame for tests.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/gyroscope.h"
#include "engine/input/input_script.h"
#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

struct InputOptions {
  bool readDevices = true;             // false: only a script feeds input (tests)
  bool simulateTouchWithMouse = false; // the left button is also finger 0
  bool simulateGyroscope = false;      // keys or mouse turn a pretend gyroscope
};

class Input : public EngineSystem {
 public:
  Input(Engine& engine, InputOptions options = {});
  ~Input() override;

  void BeginFrame() override;

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th touch of this frame; a default touch when out of range.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  Vec2 mousePosition() const { return mouse_; }
  Vec2 mouseScrollDelta() const { return wheel_; }
  // Button 0 is the left button, 1 the right, 2 the middle.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  // A key pressed and released within one frame reads as down and up in it.
  bool GetKey(int keycode) const { return keys_.count(keycode) > 0 || pressedKeys_.count(keycode) > 0; }
  bool GetKeyDown(int keycode) const { return pressedKeys_.count(keycode) > 0; }
  bool GetKeyUp(int keycode) const { return releasedKeys_.count(keycode) > 0; }
  // Text typed this frame, UTF-8.
  const std::string& inputString() const { return text_; }
  void StartTextInput();
  void StopTextInput();

  Gyroscope& gyro() { return gyro_; }

  // From now on input comes from this script instead of the devices.
  void SetScript(std::shared_ptr<InputScript> script) { script_ = std::move(script); }

 private:
  struct Finger {
    Vec2 position;
    bool down = true;       // still touching
    bool cancelled = false;
    bool upLater = false;   // lifted in the same frame it came down
  };
  struct Tracked {
    int id;
    Vec2 lastPosition;
    bool ended;
  };

  void ReadDevices();
  void ReadScript();
  void Handle(const SDL_Event& e);
  void FingerDown(int id, Vec2 position);
  void FingerUp(int id, Vec2 position, bool cancelled);
  void BuildTouches();
  void UpdateGyroscope(float dt);

  InputOptions options_;
  std::shared_ptr<InputScript> script_;
  bool sdlReady_ = false;
  bool minimised_ = false;
  std::uint64_t lastTicks_ = 0;

  std::vector<std::pair<int, Finger>> fingers_;  // raw finger state, in order of arrival
  std::vector<Tracked> tracked_;
  std::vector<Touch> touches_;
  Vec2 mouse_, wheel_;
  unsigned buttons_ = 0, pressedThisFrame_ = 0, releasedThisFrame_ = 0;
  bool mouseFromTouch_ = false;  // the last mouse event was made by SDL from a finger
  std::set<int> keys_, pressedKeys_, releasedKeys_;
  std::string text_;
  Gyroscope gyro_;
  Vec2 gyroDrag_;  // simulated gyroscope: mouse drag this frame
  float gyroRates_[3] = {0, 0, 0};
};

}  // namespace engine
