// The runner's commands, one a line, each played as input frames through
// the input layer once the frames of the one before have been played:
//   mouse X Y BUTTON FRAMES   the mouse at pixel (X, Y), the left button 0/1
//   aim X Z FRAMES            pressed where the main camera shows the court
//                             point (X, 0, Z), held, then released
//   drag X1 Y1 X2 Y2 FRAMES   the button held from one pixel to the other, then released
//   click NAME                a click on the middle of the active widget NAME,
//                             or of one found by a path from it: NAME/CHILD/2
//   poses                     a "poses" line: the pool's objects and the coin
//                             where this device shows them
//   reach none|network        what the internet reachability answers from now on
//   wait FRAMES               the mouse up, still
//   background | foreground   the window minimised, then restored
//   quit                      the run ends
// and the game's input-script steps screen, press, type, key, log and
// screenshot (with --pictures), played by the game's own step player (a
// screen or a logged line waited for, a widget pressed by name, the frame
// written between two frames).
// A command that cannot be played prints "refused" and the line; a step
// that gives up ends the run.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "app/input_step_player.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class InputScript;
}  // namespace engine

namespace runner {

class CommandScript {
 public:
  CommandScript(engine::Engine& engine, const std::shared_ptr<engine::InputScript>& script)
      : engine_(engine), script_(*script), steps_(engine, {}, script) {}

  void Add(const std::string& line) { pending_.push_back(line); }
  // Before a frame: the next command's frames, once the last ones are played.
  void Feed();
  bool idle() const;
  bool quitAsked() const { return quit_; }

 private:
  bool Play(const std::string& line);

  engine::Engine& engine_;
  engine::InputScript& script_;
  app::InputStepPlayer steps_;
  std::deque<std::string> pending_;
  int played_ = 0;  // commands taken so far
  engine::Vec2 where_;  // the mouse after the last command
  bool aimed_ = false;  // a click's frame of waiting is played
  bool quit_ = false;
};

}  // namespace runner
