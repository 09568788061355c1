// Rigid-body physics for the scene's objects, over Bullet.
//
// Rigidbody and the colliders (SphereCollider, BoxCollider, CapsuleCollider,
// MeshCollider) are components; Physics is the engine system that owns one
// world per scene (a new one at every scene load) and runs it from the
// frame loop's fixed step: it takes poses from transforms that were set
// (a teleport), steps the world with sub-steps and continuous collision for
// fast bodies, writes each simulated body's pose to its transform, then
// calls the trigger and collision callbacks of the components of both
// objects (PhysicsListener, found by dynamic_cast). Raycasts take a layer
// mask and whether triggers count. Layers 0..31 collide as the layer matrix
// says. Drag is v <- v * max(0, 1 - drag * dt) per step; bodies sleep once
// slower than 0.02 m/s and 0.5 rad/s for 0.3 s and wake on any impulse,
// force, velocity, teleport or contact.
//
// Below the components, PhysicsScene is the same world without scene
// objects (bodies, colliders, steps, reports, rays); the components are a
// thin layer over it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class Rigidbody;

class Physics : public EngineSystem {
 public:
  explicit Physics(Engine& engine, const PhysicsSettings& settings = {});
  ~Physics() override;

  // The engine's physics system, added on first use.
  static Physics& Of(Engine& engine);

  // The first collider on the ray within maxDistance. A ray that starts
  // inside a collider does not see that collider.
  static bool Raycast(Engine& engine, Vec3 origin, Vec3 direction, RaycastHit& hit,
                      float maxDistance = kInfiniteDistance, std::uint32_t layerMask = kDefaultRaycastLayers,
                      bool includeTriggers = true);
  static void IgnoreLayerCollision(Engine& engine, int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(Engine& engine, int a, int b);

  Vec3 gravity() const { return settings_.gravity; }
  void SetGravity(Vec3 g);
  // The active scene's world.
  PhysicsScene& scene() { return *scene_; }

  void PhysicsStep(float dt) override;
  void SceneUnloading() override;

 private:
  friend class Rigidbody;
  friend class Collider;

  struct Report;

  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void CreateBody(Rigidbody& rb);
  static void Detach(Collider& c);
  static void KeepMotion(Rigidbody& rb);
  static bool MovedByStep(const PhysicsBody& b);
  void SyncPose(Rigidbody& rb);
  void Sync();
  void SyncCollider(Collider& c);
  void BuildCollider(Collider& c);
  void DropCollider(Collider& c);
  void PoseFor(const Collider& c, Vec3& position, Quat& rotation) const;
  Rigidbody* BodyFor(const Collider& c) const;
  void WriteBack();
  void Dispatch();
  void Deliver(const Report& r, bool sideA);

  PhysicsSettings settings_;
  LayerMatrix layers_;
  std::unique_ptr<PhysicsScene> scene_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  bool attachmentsDirty_ = false;
};

}  // namespace engine
