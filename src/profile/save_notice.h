// The red band across the top of every scene while the player's progress
// cannot be written (the settings store or the games service's database
// holds changes in memory, or the stored profile could not be read), in the
// player's language. It goes once everything is written.
#pragma once

#include "engine/core/ref.h"
#include "engine/platform/sqlite_file.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace game {

class SaveNotice {
 public:
  static constexpr const char* kName = "SaveNotice";
  // Rows of the notices table.
  static constexpr int kTextHeld = 0;      // saved as soon as possible
  static constexpr int kTextNotSaved = 1;  // this session is not saved

  // Shows, updates or removes the band for this state; called every frame.
  void Show(engine::Engine& engine, engine::SaveState state);

 private:
  engine::Ref<engine::SceneObject> band_;
  engine::SaveState shown_ = engine::SaveState::Saved;
  int language_ = -1;
};

}  // namespace game
