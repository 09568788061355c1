/*
 * Hooks two stages of a Bullet sub-step. Just before the solver runs, every awake solid contact
 * gets its friction and bounce rewritten from its two colliders; afterwards the solved velocities
 * move the bodies, and a fast body is swept and stopped slightly inside what it hits. That small
 * overlap is what gives the next sub-step a contact to solve.
 */
#include "engine/physics/bullet_world.h"

#include "engine/physics/ccd_sweep.h"
#include "engine/physics/physics_collider.h"

namespace engine {

namespace {

// Bullet wants the offset from the centre of mass, so spin counts too. Anything that is not a
// rigid body is taken as still.
btVector3 PointVelocity(const btCollisionObject* o, const btVector3& worldPoint) {
  const btRigidBody* rb = btRigidBody::upcast(o);
  if (!rb) return {0, 0, 0};
  return rb->getVelocityInLocalPoint(worldPoint - rb->getCenterOfMassPosition());
}

// How far past the time of impact a clamped body moves: beyond the 1 mm a
// sweep may stop short, so the two overlap and the next sub-step's contact
// resolves them.
constexpr btScalar kOvershoot = 0.003f;

}  // namespace

BulletWorld::BulletWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* config, float stickSpeed)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), stickSpeed_(stickSpeed) {}

void BulletWorld::solveConstraints(btContactSolverInfo& info) {
  // Must come first: the solver reads friction and restitution from the contact points, so later
  // changes would miss this sub-step.
  CombineMaterials();
  btDiscreteDynamicsWorld::solveConstraints(info);
}

void BulletWorld::integrateTransforms(btScalar timeStep) {
  btTransform predicted;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    // Reset before the skip below, so no body keeps a shortened fraction from an earlier sub-step.
    body->setHitFraction(1);
    if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
    body->predictIntegratedTransform(timeStep, predicted);
    const btVector3 motion = predicted.getOrigin() - body->getWorldTransform().getOrigin();
    const btScalar threshold = body->getCcdSquareMotionThreshold();
    // A threshold of zero turns the sweep off. Passing this test also means the motion is longer
    // than zero, which the division by its length relies on.
    if (threshold > 0 && threshold < motion.length2()) {
      CcdSweep sweep(*body, body->getWorldTransform().getOrigin(), predicted.getOrigin(),
                     *getBroadphase()->getOverlappingPairCache(), *getDispatcher(),
                     getDispatchInfo().m_allowedCcdPenetration);
      btSphereShape sphere(body->getCcdSweptSphereRadius());
      btTransform to = predicted;
      // Only the translation is swept; the start rotation is kept at both ends.
      to.setBasis(body->getWorldTransform().getBasis());
      convexSweepTest(&sphere, body->getWorldTransform(), to, sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
        // The overshoot is a distance, so it is divided by the path length. With 0.1 of motion and
        // a hit at 0.5, the fraction becomes 0.53; btMin stops it from passing the planned end.
        btScalar fraction = btMin(btScalar(1), sweep.m_closestHitFraction + kOvershoot / motion.length());
        // Predicts again from the start pose with the shorter time, so rotation is cut along with
        // translation. The rest of this sub-step's motion is dropped.
        body->predictIntegratedTransform(timeStep * fraction, predicted);
        body->setHitFraction(fraction);
      }
    }
    body->proceedToTransform(predicted);
  }
}

void BulletWorld::CombineMaterials() {
  btDispatcher* d = getDispatcher();
  const int n = d->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = d->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
    // The solver leaves a pair alone while both of its sides sleep.
    if (!o0->isActive() && !o1->isActive()) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      btManifoldPoint& p = m->getContactPoint(j);
      const PhysicsCollider* c0 = PhysicsCollider::FromObject(o0, p.m_index0);
      const PhysicsCollider* c1 = PhysicsCollider::FromObject(o1, p.m_index1);
      if (!c0 || !c1) continue;
      CombinedMaterial cm = CombinedMaterial::Of(c0->material(), c1->material());
      btVector3 rel = PointVelocity(o0, p.getPositionWorldOnA()) - PointVelocity(o1, p.getPositionWorldOnB());
      btVector3 tangential = rel - p.m_normalWorldOnB * rel.dot(p.m_normalWorldOnB);
      // Compares squares to spare a root. Only sliding along the surface counts, since the closing
      // speed along the normal was removed above.
      const bool sticking = tangential.length2() < stickSpeed_ * stickSpeed_;
      p.m_combinedFriction = sticking ? cm.staticFriction : cm.dynamicFriction;
      p.m_combinedRestitution = cm.bounciness;
      p.m_combinedRollingFriction = 0;
      p.m_combinedSpinningFriction = 0;
    }
  }
}

}  // namespace engine
