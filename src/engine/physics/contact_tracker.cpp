/*
 * Turns Bullet's manifolds into enter, stay and exit events by comparing two lists of touching
 * pairs. Gather fills current_ with pairs keyed by collider ids; Finish sorts it, walks it beside
 * previous_ to emit events, then makes it the new previous_. The distance limits depend on
 * previous_, so Gather must run before the Finish that reports its touches.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_collider.h"

namespace engine {

namespace {
// Contacts begin when the surfaces meet and end once they are clearly apart,
// so a resting contact does not flicker.
constexpr float kTouchStart = 0.001f;
// A gap of 0.005 is too wide to start a solid touch but keeps an existing one.
constexpr float kTouchKeep = 0.01f;
constexpr float kOverlapStart = 0.0f;
constexpr float kOverlapKeep = 0.001f;

// A collider without a body counts as standing still.
Vec3 VelocityOf(const PhysicsCollider& c) { return c.body() ? c.body()->contactVelocity() : Vec3{}; }

bool Awake(const PhysicsCollider& c) {
  const btCollisionObject* o = c.ownObject() ? c.ownObject() : &c.body()->bullet();
  return o->isActive();
}
}  // namespace

bool ContactTracker::WasTouching(std::uint32_t first, std::uint32_t second) const {
  // The binary search needs previous_ in Before order. Finish leaves it so, and Forget removes
  // entries without disturbing the rest.
  Touch key{first, second, nullptr, nullptr, false, {}, {}, {}};
  return std::binary_search(previous_.begin(), previous_.end(), key, Before);
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const bool t0 = !o0->hasContactResponse(), t1 = !o1->hasContactResponse();
    // Two triggers never report each other.
    if (t0 && t1) continue;
    ReadManifold(*m, t0, t1);
    // Bullet keeps old points while they get deeper, which a trigger pair
    // never stops doing; fresh ones come with the next sub-step. A pair
    // that sleeps is not looked at again, so it keeps what it has.
    if ((t0 || t1) && (o0->isActive() || o1->isActive())) m->clearManifold();
  }
}

void ContactTracker::ReadManifold(const btPersistentManifold& m, bool t0, bool t1) {
  const btCollisionObject* o0 = m.getBody0();
  const btCollisionObject* o1 = m.getBody1();
  for (int j = 0; j < m.getNumContacts(); ++j) {
    const btManifoldPoint& p = m.getContactPoint(j);
    PhysicsCollider* c0 = PhysicsCollider::FromObject(o0, p.m_index0);
    PhysicsCollider* c1 = PhysicsCollider::FromObject(o1, p.m_index1);
    if (!c0 || !c1) continue;
    if (t0 || t1) {
      // The trigger's id goes first whatever Bullet's order, so the pair keeps one key between
      // steps.
      PhysicsCollider* trig = t0 ? c0 : c1;
      PhysicsCollider* other = t0 ? c1 : c0;
      float limit = WasTouching(trig->id(), other->id()) ? kOverlapKeep : kOverlapStart;
      if (p.getDistance() <= limit) AddTriggerTouch(*trig, *other);
      continue;
    }
    // Solid pairs put the smaller id first, because Bullet may list the two objects either way
    // round.
    const bool swap = c1->id() < c0->id();
    PhysicsCollider* a = swap ? c1 : c0;
    PhysicsCollider* b = swap ? c0 : c1;
    float limit = WasTouching(a->id(), b->id()) ? kTouchKeep : kTouchStart;
    if (p.getDistance() > limit) continue;
    Vec3 normal = ToVec(p.m_normalWorldOnB);  // from object 1 toward object 0
    // Velocity and normal must both follow the swap. With ids 7 and 3, the second collider becomes
    // a, and the normal is negated to point from b toward a.
    current_.push_back({a->id(), b->id(), a, b, false, VelocityOf(*a) - VelocityOf(*b),
                        ToVec(p.getPositionWorldOnB()), swap ? -normal : normal});
  }
}

void ContactTracker::AddTriggerTouch(PhysicsCollider& trigger, PhysicsCollider& other) {
  current_.push_back({trigger.id(), other.id(), &trigger, &other, true, {}, {}, {}});
}

void ContactTracker::Finish(std::vector<ContactEvent>& out) {
  auto same = [](const Touch& x, const Touch& y) { return x.first == y.first && x.second == y.second; };
  // One pair can add a touch for each contact point. The stable sort keeps them in gathering
  // order, so unique retains the first one's velocity, point and normal.
  std::stable_sort(current_.begin(), current_.end(), Before);
  current_.erase(std::unique(current_.begin(), current_.end(), same), current_.end());
  // A trigger pair whose objects all sleep was not looked at: it stays.
  const std::size_t gathered = current_.size();
  // Searches only the gathered part, which is sorted; carried pairs are appended behind it.
  // Positions are recomputed from begin() each time because push_back may move the storage.
  for (const Touch& t : previous_)
    if (t.trigger && !Awake(*t.a) && !Awake(*t.b) &&
        !std::binary_search(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(gathered), t, Before))
      current_.push_back(t);
  // The carried pairs come from the sorted previous_, so both runs are in order and a merge is
  // enough.
  std::inplace_merge(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(gathered), current_.end(),
                     Before);
  auto cur = current_.begin();
  auto prev = previous_.begin();
  // Walks both sorted lists in step. For triggers, previous {A, B} against current {B, C} gives
  // exit A, stay B, enter C.
  while (cur != current_.end() || prev != previous_.end()) {
    if (prev == previous_.end() || (cur != current_.end() && Before(*cur, *prev))) {
      out.push_back({cur->trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter, cur->a, cur->b,
                     cur->relativeVelocity, cur->point, cur->normal});
      ++cur;
    } else if (cur == current_.end() || Before(*prev, *cur)) {
      // Solid contacts end silently; only triggers report an exit.
      if (prev->trigger) out.push_back({ContactKind::TriggerExit, prev->a, prev->b, {}, {}, {}});
      ++prev;
    } else {
      if (cur->trigger) out.push_back({ContactKind::TriggerStay, cur->a, cur->b, {}, {}, {}});
      ++cur;
      ++prev;
    }
  }
  // The sorted list becomes the reference for the next step's limits and events.
  previous_.swap(current_);
  current_.clear();
}

void ContactTracker::Forget(const PhysicsCollider& c) {
  auto involves = [id = c.id()](const Touch& t) { return t.first == id || t.second == id; };
  // Entries hold raw collider pointers that Finish dereferences, so they must go before the
  // collider does. A pair dropped here gets no exit event.
  std::erase_if(previous_, involves);
  std::erase_if(current_, involves);
}

// Pairs still touching afterwards are reported as new.
void ContactTracker::Clear() {
  previous_.clear();
  current_.clear();
}

}  // namespace engine
