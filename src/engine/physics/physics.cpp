/*
 * Carries scene objects into the physics world and the results back out. In a step, Sync pushes
 * changed transforms into bodies and then colliders, the scene advances, WriteBack copies moved
 * poses out, and Dispatch calls listeners last, so callbacks see finished transforms. Version
 * numbers kept on the components tell a transform set elsewhere from one written here. Colliders
 * are built late: adding or detaching one marks rebuild_, and the next Sync makes its world
 * object. Between calls a component in bodies_ has a live body_, which SyncPose and WriteBack use
 * unchecked.
 */
#include "engine/physics/physics.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// One report of the step, held by handles: a callback may destroy either side.
struct Physics::Report {
  ContactKind kind;
  Ref<Collider> a, b;
  Vec3 relativeVelocity, point, normal;
};

namespace {

bool SamePose(Vec3 p0, Quat q0, Vec3 p1, Quat q1) {
  return (p0 - p1).SqrLength() < 1e-12f && std::fabs(Quat::Dot(q0, q1)) > 1 - 1e-9f;
}

const char* HookName(ContactKind k) {
  switch (k) {
    case ContactKind::TriggerEnter: return "OnTriggerEnter";
    case ContactKind::TriggerStay: return "OnTriggerStay";
    case ContactKind::TriggerExit: return "OnTriggerExit";
    case ContactKind::CollisionEnter: return "OnCollisionEnter";
  }
  return "physics callback";
}

}  // namespace

// The scene is built from settings_ and layers_, so both must stay declared before scene_.
Physics::Physics(Engine& engine, const PhysicsSettings& settings)
    : EngineSystem(engine), settings_(settings), scene_(std::make_unique<PhysicsScene>(settings_, layers_)) {}

Physics::~Physics() = default;

Physics& Physics::Of(Engine& engine) {
  if (Physics* p = engine.GetSystem<Physics>()) return *p;
  return engine.AddSystem<Physics>();
}

// ---- queries and settings ----

bool Physics::Raycast(Engine& engine, Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, bool includeTriggers) {
  // Syncing first lets the ray meet transforms changed since the last step. On a miss, hit is left
  // untouched.
  Physics& p = Of(engine);
  p.Sync();
  RayResult r;
  if (!p.scene_->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, r)) return false;
  hit.point = r.point;
  hit.normal = r.normal;
  hit.distance = r.distance;
  hit.textureCoord = r.uv;
  hit.collider = static_cast<Collider*>(r.collider->user());
  hit.layer = r.collider->layer();
  return true;
}

void Physics::IgnoreLayerCollision(Engine& engine, int a, int b, bool ignore) {
  Physics& p = Of(engine);
  // The change goes to layers_ as well as the live scene, because layers_ is what the next scene's
  // world is built from.
  p.layers_.SetCollides(a, b, !ignore);
  p.scene_->SetLayersCollide(a, b, !ignore);
}

// A layer outside 0..31 reads as ignored, since Collides answers false for it.
bool Physics::GetIgnoreLayerCollision(Engine& engine, int a, int b) { return !Of(engine).layers_.Collides(a, b); }

void Physics::SetGravity(Vec3 g) {
  settings_.gravity = g;
  scene_->SetGravity(g);
}

// ---- membership ----

void Physics::AddBody(Rigidbody& rb) {
  bodies_.push_back(&rb);
  CreateBody(rb);
  // Colliders on this object or below it may now belong to the new body; the next Sync looks
  // again.
  attachmentsDirty_ = true;
}

void Physics::CreateBody(Rigidbody& rb) {
  BodyDesc d;
  d.position = rb.transform().position();
  d.rotation = rb.transform().rotation();
  d.mass = rb.mass_;
  d.useGravity = rb.useGravity_;
  d.kinematic = rb.kinematic_;
  d.layer = rb.object().layer();
  PhysicsBody& b = scene_->CreateBody(d);
  b.SetDrag(rb.drag_);
  b.SetAngularDrag(rb.angularDrag_);
  b.SetMaxAngularVelocity(rb.maxAngularVelocity_);
  b.SetInertiaScale(rb.inertiaScale_);
  b.SetContinuous(rb.detection_ == CollisionDetection::Continuous);
  // The velocities come from the component, so motion saved by KeepMotion carries over into a new
  // body.
  b.SetVelocity(rb.velocity_);
  b.SetAngularVelocity(rb.angularVelocity_);
  rb.body_ = &b;
  // Recording the version keeps the next SyncPose from treating the starting pose as a teleport.
  rb.poseVersion_ = rb.transform().version();
}

void Physics::RemoveBody(Rigidbody& rb) {
  // The body takes its colliders with it; they come back static or on
  // another body at the next sync.
  for (Collider* c : colliders_)
    if (c->attached_ == &rb) Detach(*c);
  if (rb.body_) {
    // The motion must be read before DestroyBody. Clearing body_ afterwards makes BodyFor pass
    // over this component.
    KeepMotion(rb);
    scene_->DestroyBody(*rb.body_);
    rb.body_ = nullptr;
  }
  std::erase(bodies_, &rb);
  attachmentsDirty_ = true;
}

// Forgets the collider's world object, gone with its body or its world; it
// is built again at the next sync.
void Physics::Detach(Collider& c) {
  c.handle_ = nullptr;
  c.attached_ = nullptr;
  c.rebuild_ = true;
}

// The body's motion, kept on the component while it has no body.
void Physics::KeepMotion(Rigidbody& rb) {
  rb.velocity_ = rb.body_->velocity();
  rb.angularVelocity_ = rb.body_->angularVelocity();
}

void Physics::AddCollider(Collider& c) {
  colliders_.push_back(&c);
  c.rebuild_ = true;
  attachmentsDirty_ = true;
}

void Physics::RemoveCollider(Collider& c) {
  DropCollider(c);
  c.attached_ = nullptr;
  std::erase(colliders_, &c);
}

// ---- transforms to the world ----

void Physics::SyncPose(Rigidbody& rb) {
  Transform& t = rb.transform();
  // An unchanged version means the body's own pose stands; setting it again would wake the body at
  // every sync.
  if (t.version() != rb.poseVersion_) {
    rb.body_->SetPose(t.position(), t.rotation());
    rb.poseVersion_ = t.version();
  }
  if (rb.object().layer() != rb.body_->layer()) rb.body_->SetLayer(rb.object().layer());
}

Rigidbody* Physics::BodyFor(const Collider& c) const {
  // The search starts at the collider's own object and climbs, so the nearest live body wins. Null
  // means the collider is static.
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody* rb : t->object().GetComponents<Rigidbody>())
      if (rb->body_) return rb;
  return nullptr;
}

void Physics::PoseFor(const Collider& c, Vec3& position, Quat& rotation) const {
  const Transform& t = c.transform();
  position = t.TransformPoint(c.center_);
  rotation = t.rotation();
  // With a body, the world pose is turned into the body's axes: an unrotated body at (10, 0, 0)
  // and a collider center at (12, 0, 0) give (2, 0, 0). Scale is not undone, as positions stay in
  // world units. The body's pose must already be current.
  if (const Rigidbody* rb = c.attached_) {
    Quat inv = rb->body_->rotation().Inverse();
    position = inv * (position - rb->body_->position());
    rotation = inv * rotation;
  }
}

void Physics::Sync() {
  // Bodies go first, because PoseFor measures colliders against their body's pose.
  for (Rigidbody* rb : bodies_) SyncPose(*rb);
  if (attachmentsDirty_) {
    // Adding or removing a body can change a collider's owner without touching its transform, so
    // versions alone would miss it.
    for (Collider* c : colliders_)
      if (BodyFor(*c) != c->attached_) c->rebuild_ = true;
    attachmentsDirty_ = false;
  }
  for (Collider* c : colliders_) SyncCollider(*c);
}

void Physics::SyncCollider(Collider& c) {
  Transform& t = c.transform();
  // When rebuild_ is clear the collider has a live handle_, which the pose update below relies on.
  // A pending rebuild skips this, since BuildCollider reads the whole pose anyway.
  if (!c.rebuild_ && t.version() != c.poseVersion_) {
    c.poseVersion_ = t.version();
    // A new owner or a new scale cannot be handled by moving the old object: the shape is built
    // for one scale and the object for one body.
    if (BodyFor(c) != c.attached_ || !(t.lossyScale() == c.builtScale_)) {
      c.rebuild_ = true;
    } else {
      Vec3 p;
      Quat q;
      PoseFor(c, p, q);
      if (!SamePose(p, q, c.handle_->localPosition(), c.handle_->localRotation()))
        scene_->SetColliderPose(*c.handle_, p, q);
    }
  }
  if (!c.rebuild_ && c.object().layer() != c.builtLayer_) c.rebuild_ = true;
  if (c.rebuild_) BuildCollider(c);
}

void Physics::BuildCollider(Collider& c) {
  // The old world object goes first, while handle_ still points to it.
  DropCollider(c);
  Transform& t = c.transform();
  c.rebuild_ = false;
  // PoseFor reads attached_, so the owner must be settled before the pose is computed.
  c.attached_ = BodyFor(c);
  c.poseVersion_ = t.version();
  c.builtScale_ = t.lossyScale();
  c.builtLayer_ = c.object().layer();
  ColliderDesc d;
  d.shape = c.WorldShape(c.builtScale_);
  PoseFor(c, d.position, d.rotation);
  d.material = c.material_;
  d.layer = c.builtLayer_;
  d.trigger = c.trigger_;
  // Raycast and Dispatch cast this pointer back to a Collider.
  d.user = &c;
  c.handle_ = &scene_->CreateCollider(d, c.attached_ ? c.attached_->body_ : nullptr);
}

void Physics::DropCollider(Collider& c) {
  if (!c.handle_) return;
  scene_->DestroyCollider(*c.handle_);
  c.handle_ = nullptr;
}

// ---- the step ----

void Physics::PhysicsStep(float dt) {
  Sync();
  scene_->Step(dt);
  WriteBack();
  Dispatch();
}

// A body the step moved, whose pose goes to its transform.
bool Physics::MovedByStep(const PhysicsBody& b) { return !b.isKinematic() && b.MovedLastStep(); }

void Physics::WriteBack() {
  bool anyMoved = false;
  for (Rigidbody* rb : bodies_) {
    PhysicsBody& b = *rb->body_;
    if (!MovedByStep(b)) continue;
    Transform& t = rb->transform();
    t.SetPositionAndRotation(b.position(), b.rotation());
    // Writing the pose counts as a transform change; storing the version afterwards keeps the next
    // Sync from sending it back as a teleport.
    rb->poseVersion_ = t.version();
    anyMoved = true;
  }
  if (!anyMoved) return;
  // Their colliders moved with them: nothing to take from those transforms.
  // An attached collider's body is always live: a body leaves only after
  // its colliders are detached.
  for (Collider* c : colliders_)
    if (c->attached_ && MovedByStep(*c->attached_->body_)) c->poseVersion_ = c->transform().version();
}

void Physics::Dispatch() {
  const std::vector<ContactEvent>& events = scene_->events();
  if (events.empty()) return;
  // All events are copied before the first callback, because a callback may change the scene that
  // owns the list.
  std::vector<Report> reports;
  reports.reserve(events.size());
  for (const ContactEvent& e : events)
    reports.push_back({e.kind, Ref<Collider>(static_cast<Collider*>(e.a->user())),
                       Ref<Collider>(static_cast<Collider*>(e.b->user())), e.relativeVelocity, e.point, e.normal});
  for (const Report& r : reports) {
    Deliver(r, true);
    Deliver(r, false);
  }
}

// Calls the listeners on one side: the collider's object, and its body's
// object when that is another one.
void Physics::Deliver(const Report& r, bool sideA) {
  Collider* self = (sideA ? r.a : r.b).get();
  Collider* other = (sideA ? r.b : r.a).get();
  // A side destroyed by an earlier callback silences the report for both.
  if (!self || !other) return;
  SceneObject* targets[2] = {&self->object(), nullptr};
  // When collider and body share one object, the second slot stays null and its listeners are
  // called once.
  if (self->attached_ && &self->attached_->object() != targets[0]) targets[1] = &self->attached_->object();
  // Side b gets the mirrored view: a normal of (0, 1, 0) for a becomes (0, -1, 0) for b. The
  // contact point is shared.
  const float sign = sideA ? 1.0f : -1.0f;
  const Collision collision{*other, r.relativeVelocity * sign, r.point, r.normal * sign};
  for (SceneObject* target : targets) {
    if (!target) continue;
    // Listeners are gathered first, so a callback that adds or removes components does not disturb
    // the loop over them.
    std::vector<Component*> listeners;
    for (const auto& comp : target->components())
      if (dynamic_cast<PhysicsListener*>(comp.get())) listeners.push_back(comp.get());
    for (Component* comp : listeners) {
      // Checked again before each call, since the previous listener may have destroyed a collider
      // that other refers to.
      if (!r.a || !r.b) return;
      if (comp->destroyed() || !comp->isActiveAndEnabled()) continue;
      auto* l = dynamic_cast<PhysicsListener*>(comp);
      // An exception is logged and ends only that listener's call; the remaining listeners and
      // reports still run.
      try {
        switch (r.kind) {
          case ContactKind::TriggerEnter: l->OnTriggerEnter(*other); break;
          case ContactKind::TriggerStay: l->OnTriggerStay(*other); break;
          case ContactKind::TriggerExit: l->OnTriggerExit(*other); break;
          case ContactKind::CollisionEnter: l->OnCollisionEnter(collision); break;
        }
      } catch (const std::exception& e) {
        Log::Error(HookName(r.kind), " failed on ", comp->object().name(), ": ", e.what());
      } catch (...) {
        Log::Error(HookName(r.kind), " failed on ", comp->object().name());
      }
    }
  }
}

// ---- scenes ----

void Physics::SceneUnloading() {
  // Only persistent objects are left; they move into the new scene's world.
  for (Collider* c : colliders_) Detach(*c);
  // Velocities are saved while the old bodies still exist. The colliders need no separate
  // destruction, as their whole world is replaced below.
  for (Rigidbody* rb : bodies_) {
    KeepMotion(*rb);
    rb->body_ = nullptr;
  }
  scene_ = std::make_unique<PhysicsScene>(settings_, layers_);
  // The new bodies start from current transforms and the saved velocities; the detached colliders
  // follow at the next Sync.
  for (Rigidbody* rb : bodies_) CreateBody(*rb);
  attachmentsDirty_ = true;
}

}  // namespace engine
