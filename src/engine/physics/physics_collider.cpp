/*
 * Turns a collider description into a Bullet shape and, for a collider that stands alone, a Bullet
 * collision object carrying that shape. The constructor builds the shape first because the object
 * points to it, then places the object through SyncObject, which has to run again when the local
 * or body pose changes. Contains and InnerRadius work from the description, not from Bullet.
 * FromObject goes the other way, from a Bullet object back to its collider, by the tag and pointer
 * stored on the object.
 */
#include "engine/physics/physics_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "engine/core/log.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_body.h"

namespace engine {

namespace {

// Bullet rounds boxes by their margin; small boxes need a smaller one.
constexpr float kBoxMargin = 0.04f;

// Bullet's capsule height covers only the stretch between the cap centres, so both caps come off
// first: radius 0.5 and height 2 leave 1. A height under twice the radius leaves 0, which is a
// sphere.
std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis) {
  float cylinder = std::max(0.0f, height - 2 * radius);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
  }
}

}  // namespace

PhysicsCollider::PhysicsCollider(std::uint32_t id, const ColliderDesc& desc, PhysicsBody* body)
    : id_(id),
      desc_(desc.shape),
      body_(body),
      localPosition_(desc.position),
      localRotation_(desc.rotation.Normalized()),
      material_(desc.material),
      layer_(desc.layer),
      trigger_(desc.trigger),
      user_(desc.user) {
  BuildShape();
  // A solid on a body leaves object_ null, which SyncObject and the scene test for.
  if (!standsAlone()) return;
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape_.get());
  object_->setUserPointer(this);
  object_->setUserIndex(kColliderObjectTag);
  int flags = body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds contacts for such an object but does not push anything away from it.
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object_->setCollisionFlags(flags);
  // Still colliders sleep, like Bullet's static bodies, so resting bodies
  // near them cost nothing; followers take their body's state.
  object_->setActivationState(body_ && !body_->IsSleeping() ? ACTIVE_TAG : ISLAND_SLEEPING);
  SyncObject();
}

// Members go in reverse order of declaration: the object before its shape, the shape before the
// mesh arrays it points to.
PhysicsCollider::~PhysicsCollider() = default;

void PhysicsCollider::BuildShape() {
  switch (desc_.kind) {
    case ShapeKind::Sphere:
      // The floor keeps the Bullet shape from vanishing at size zero; desc_ keeps the figure as
      // given.
      shape_ = std::make_unique<btSphereShape>(std::max(desc_.radius, 1e-5f));
      break;
    case ShapeKind::Box: {
      Vec3 h{std::max(desc_.halfExtents.x, 1e-5f), std::max(desc_.halfExtents.y, 1e-5f),
             std::max(desc_.halfExtents.z, 1e-5f)};
      auto box = std::make_unique<btBoxShape>(ToBt(h));
      // Half extents 0.5, 0.5 and 0.1 give a margin of 0.025; a box with all three at 0.5 stops at
      // 0.04.
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({h.x, h.y, h.z})));
      shape_ = std::move(box);
      break;
    }
    case ShapeKind::Capsule:
      shape_ = MakeCapsule(std::max(desc_.radius, 1e-5f), desc_.height, desc_.axis);
      break;
    case ShapeKind::Mesh: {
      if (!desc_.mesh || !desc_.mesh->Valid()) {
        Log::Warning("mesh collider without a valid mesh: it collides with nothing");
        // An empty shape keeps shape_ non-null, since bulletShape dereferences it unchecked.
        shape_ = std::make_unique<btEmptyShape>();
        break;
      }
      const CollisionMesh& m = *desc_.mesh;
      // Bullet's index array points into these buffers without copying them, so they are members
      // and must not be resized while the shape lives. The scale is baked into the vertices here.
      meshVertices_.clear();
      meshVertices_.reserve(m.vertices.size() * 3);
      for (Vec3 v : m.vertices) {
        Vec3 s = Vec3::Scale(v, desc_.meshScale);
        meshVertices_.insert(meshVertices_.end(), {s.x, s.y, s.z});
      }
      meshIndices_.assign(m.indices.begin(), m.indices.end());
      meshArray_ = std::make_unique<btTriangleIndexVertexArray>(
          m.triangleCount(), meshIndices_.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(m.vertices.size()), meshVertices_.data(), static_cast<int>(3 * sizeof(float)));
      shape_ = std::make_unique<btBvhTriangleMeshShape>(meshArray_.get(), true);
      break;
    }
  }
}

void PhysicsCollider::WorldPose(Vec3& position, Quat& rotation) const {
  if (!body_) {
    position = localPosition_;
    rotation = localRotation_;
    return;
  }
  // The body's rotation also turns the offset: a body at (10, 0, 0) turned 180 degrees about Y
  // puts a local (1, 0, 0) at (9, 0, 0).
  Quat bq = body_->rotation();
  position = body_->position() + bq * localPosition_;
  rotation = bq * localRotation_;
}

// Does not refresh the broadphase box; SetColliderPose does that itself afterwards.
void PhysicsCollider::SyncObject() {
  if (!object_) return;
  Vec3 p;
  Quat q;
  WorldPose(p, q);
  object_->setWorldTransform(ToBt(p, q));
  object_->setInterpolationWorldTransform(object_->getWorldTransform());
}

Vec3 PhysicsCollider::WorldToLocal(Vec3 worldPoint) const {
  Vec3 p;
  Quat q;
  WorldPose(p, q);
  return q.Inverse() * (worldPoint - p);
}

// The comparisons are strict, so a point exactly on the surface counts as outside.
bool PhysicsCollider::Contains(Vec3 worldPoint) const {
  Vec3 l = WorldToLocal(worldPoint);
  switch (desc_.kind) {
    case ShapeKind::Sphere: return l.SqrLength() < desc_.radius * desc_.radius;
    case ShapeKind::Box:
      return std::fabs(l.x) < desc_.halfExtents.x && std::fabs(l.y) < desc_.halfExtents.y &&
             std::fabs(l.z) < desc_.halfExtents.z;
    case ShapeKind::Capsule: {
      // Distance from the centre to each cap centre. Radius 0.5 and height 2 give 0.5, so a point
      // 0.8 along the axis is measured from 0.5 and lies inside.
      float half = std::max(0.0f, desc_.height * 0.5f - desc_.radius);
      float along = desc_.axis == 0 ? l.x : desc_.axis == 2 ? l.z : l.y;
      Vec3 axis = desc_.axis == 0 ? Vec3::Right() : desc_.axis == 2 ? Vec3::Forward() : Vec3::Up();
      Vec3 nearest = axis * Clamp(along, -half, half);
      return (l - nearest).SqrLength() < desc_.radius * desc_.radius;
    }
    case ShapeKind::Mesh: return false;
  }
  return false;
}

float PhysicsCollider::InnerRadius() const {
  switch (desc_.kind) {
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: return desc_.radius;
    case ShapeKind::Box: return std::min({desc_.halfExtents.x, desc_.halfExtents.y, desc_.halfExtents.z});
    case ShapeKind::Mesh: return 0;
  }
  return 0;
}

PhysicsCollider* PhysicsCollider::FromObject(const btCollisionObject* object, int childIndex) {
  // An own object holds a single collider, so childIndex matters only for bodies.
  if (object->getUserIndex() == kColliderObjectTag) return static_cast<PhysicsCollider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyObjectTag)
    return static_cast<PhysicsBody*>(object->getUserPointer())->SolidAt(childIndex);
  return nullptr;
}

}  // namespace engine
