/*
 * Registers the collider with Physics while enabled; shape edits only raise a flag, so several
 * edits can share one rebuild.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_collider.h"

namespace engine {

void Collider::OnEnable() {
  physics_ = &Physics::Of(engine());
  physics_->AddCollider(*this);
}

void Collider::OnDisable() {
  if (physics_) physics_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& m) {
  material_ = m;
  // Material changes reach an existing handle directly, without a rebuild.
  if (handle_) handle_->SetMaterial(m);
}

void Collider::SetCenter(Vec3 c) {
  center_ = c;
  ShapeChanged();
}

void Collider::ShapeChanged() { rebuild_ = true; }

}  // namespace engine
