/*
 * Keeps each node's pose relative to its parent and works out world values by walking up the
 * parent chain at every call. World setters convert their input to local values first. Each change
 * raises the version of the node and all its descendants, whose world poses depend on it. Parent
 * and child links are raw pointers, kept in step by SetParent and Detach.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

namespace {
Vec3 SafeDivide(Vec3 v, Vec3 s) {
  // An axis with zero scale can't be undone, so it gives 0 rather than infinity or NaN.
  auto d = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

void Transform::Changed() {
  ++version_;
  for (Transform* c : children_) c->Changed();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  Changed();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Changed();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotation, so it is inexact when a parent with uneven scale
  // has a rotated child.
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
  // World is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  if (parent_) {
    localPosition_ = parent_->InverseTransformPoint(p);
    localRotation_ = (parent_->rotation().Inverse() * q).Normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q.Normalized();
  }
  // One call for both values, so the subtree is walked once rather than twice.
  Changed();
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target at the object's own position gives no direction; the rotation stays as it is.
  if (dir.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::Translate(Vec3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 euler, Space space) {
  Quat r = Quat::Euler(euler);
  // r on the right turns about the object's own axes, r on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  // Scale, then rotate, then move: with scale 2, position (1, 0, 0) and no rotation, (1, 0, 0)
  // becomes (3, 0, 0). The inverse undoes these in reverse order, after the ancestors' own.
  Vec3 local = localPosition_ + localRotation_ * Vec3::Scale(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::Detach() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read the world pose before the links change, while the old parent still counts.
  Vec3 p = position();
  Quat q = rotation();
  Vec3 s = lossyScale();
  Detach();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q;
    // A world scale of 3 under a parent of 2 becomes a local 1.5.
    localScale_ = parent_ ? SafeDivide(s, parent_->lossyScale()) : s;
  }
  Changed();
  // A new parent can change whether the object is active in the hierarchy.
  object_.HierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->object_.name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name: if "a/b" fails in the first "a", the next "a" is tried.
    if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

}  // namespace engine
