// A physics world over Bullet: bodies and colliders, one fixed step at a
// time with sub-steps, trigger and collision reports, and raycasts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/contact_event.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/pair_filter.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/ray_result.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
struct btCollisionAlgorithmCreateFunc;

namespace engine {

class BulletWorld;

class PhysicsScene {
 public:
  explicit PhysicsScene(const PhysicsSettings& settings = {}, const LayerMatrix& layers = {});
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  PhysicsBody& CreateBody(const BodyDesc& desc);
  // Its colliders go with it.
  void DestroyBody(PhysicsBody& body);
  // Attached to a body when one is given, else static.
  PhysicsCollider& CreateCollider(const ColliderDesc& desc, PhysicsBody* body = nullptr);
  void DestroyCollider(PhysicsCollider& collider);
  // Relative to the body when attached, else in the world.
  void SetColliderPose(PhysicsCollider& collider, Vec3 position, Quat rotation);

  // One fixed step; its reports replace the previous step's.
  void Step(float dt);
  const std::vector<ContactEvent>& events() const { return events_; }

  // The first collider hit within maxDistance on the given layers. A ray
  // that starts inside a collider does not see that collider.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, bool includeTriggers,
               RayResult& hit) const;

  void SetLayersCollide(int a, int b, bool collide);
  Vec3 gravity() const { return settings_.gravity; }
  void SetGravity(Vec3 g);
  const PhysicsSettings& settings() const { return settings_; }

  BulletWorld& world() const { return *world_; }

 private:
  friend class PhysicsBody;

  void AddOwnObject(PhysicsCollider& c);
  void RemoveOwnObject(PhysicsCollider& c);
  void RefreshPairs();

  PhysicsSettings settings_;
  LayerMatrix layers_;
  PairFilter filter_;
  // Bullet's exact sphere-box test, which its default set-up leaves to the
  // much slower general convex one: balls on a box ground are most pairs.
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<BulletWorld> world_;
  ContactTracker tracker_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
  std::vector<PhysicsBody*> simulated_;  // dynamic bodies, refreshed each step
  std::vector<ContactEvent> events_;
  std::uint32_t nextId_ = 1;
};

}  // namespace engine
