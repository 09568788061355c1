// Bullet's dynamics world with our contact rules: each contact takes the
// combined material of its two colliders (static friction while the
// surfaces stick, dynamic while they slide); continuous collision clamps a
// fast body's motion just past where it meets something (Bullet's own stops
// short, where some pairs make no contact and the body would hang there),
// without speculative contacts, so a contact is first solved with the
// velocities the bodies met with.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletWorld : public btDiscreteDynamicsWorld {
 public:
  BulletWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* config, float stickSpeed);

  void solveConstraints(btContactSolverInfo& info) override;

 protected:
  void createPredictiveContacts(btScalar) override {}
  void integrateTransforms(btScalar timeStep) override;

 private:
  void CombineMaterials();
  float stickSpeed_;
};

}  // namespace engine
