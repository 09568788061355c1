// The template of the persistent "Sons": the sound manager and one object
// per channel ("Bruitages", "Cigales", ...), each with its audio source, its
// clip, volume and looping. The channels come from the engine's audio system
// and the clips from its sound bank; without an audio system the template
// has no channels (said once in the log) and the game plays no sound.
#pragma once

namespace engine {
class Engine;
class SceneObject;
class SoundBank;
}  // namespace engine

namespace game {

class SonsTemplate {
 public:
  // Registers the real "Sons" over any stand-in: its clips come from the
  // audio system's bank, spoken in the current text language.
  static void Register(engine::Engine& engine);
  // The object tree; clips only when a bank is given. Call it from a
  // template builder (Spawn), so that the manager wakes on the whole tree.
  static engine::SceneObject& Build(engine::Engine& engine, const engine::SoundBank* bank);
};

}  // namespace game
