// An engine service that hooks the frame loop (input, physics, renderer,
// audio). Systems are owned by the Engine and looked up by type.
#pragma once

namespace engine {

class Engine;

class EngineSystem {
 public:
  explicit EngineSystem(Engine& engine) : engine_(engine) {}
  virtual ~EngineSystem() = default;
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;

  virtual void BeginFrame() {}          // step 1: read input
  virtual void PhysicsStep(float) {}    // step 2: after each fixed step's FixedUpdate
  virtual void Render() {}              // step 9
  virtual void SceneUnloading() {}      // old scene's objects are gone, new one not built yet
  virtual void SceneLoaded() {}         // new scene built and awake
  // Called between the steps of long work inside a frame (a scene build,
  // pictures drawn in code): what may not wait for the next frame, such as
  // a connection that is dropped when silent. Nothing may reach the game.
  virtual void KeepAlive() {}

  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
};

}  // namespace engine
