/*
 * Shares an object's pose through the realtime client, under the view id it is registered with.
 * Each observation either writes the pose through Ecrit, which skips one that has not changed
 * since the last sending, or reads one, checks it and lets Suit move the object toward it.
 */
#include "multiplayer/transform_boules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/services/realtime/realtime_client.h"

namespace game {

namespace {

using engine::Quat;
using engine::Vec3;

// Resting on the court the speed makes a reading take the pose at once.
constexpr float kHauteurRepos = 0.175f;
constexpr float kPente = 5000, kBase = 2000;

bool Fini(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Fini(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

Quat Nlerp(Quat a, Quat b, float t) {
  // The shorter way round.
  if (Quat::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  // Blending component by component shortens the quaternion, so the result is brought back to unit
  // length.
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

}  // namespace

void TransformBoules::Enregistre() {
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  if (!client) return;
  // Runs at enable and again at start, when vue may have changed; without this removal the
  // component would stay observed under the old id as well.
  if (inscrite_ >= 0) client->RemoveObserved(inscrite_, this);
  client->AddObserved(vue, this);
  inscrite_ = vue;
}

void TransformBoules::OnDisable() {
  auto* client = engine().GetSystem<engine::realtime::RealtimeClient>();
  if (client && inscrite_ >= 0) client->RemoveObserved(inscrite_, this);
  inscrite_ = -1;
}

void TransformBoules::FixeMaster() {
  const Vec3 up = transform().up();
  // With up at (0, 1, 0) this adds a full turn to y and the orientation stays the same; a tilted
  // up of (0.6, 0.8, 0) adds 216 and 288 degrees to x and y, which does change it.
  transform().SetEulerAngles(transform().eulerAngles() + up * 360.0f);
  // A mark of the ranking, not a move: the rest watch must not see it wake.
  if (auto* rb = GetComponent<engine::Rigidbody>()) rb->TakePoseAsIs();
}

void TransformBoules::OnObservation(engine::realtime::ObservationStream& stream) {
  if (stream.IsWriting()) {
    Ecrit(stream);
    return;
  }
  const auto p = stream.ReceiveVec3();
  const auto q = stream.ReceiveQuat();
  // A quaternion of almost zero length has no direction to normalise, so it is refused along with
  // missing or non-finite values.
  if (!p || !q || !Fini(*p) || !Fini(*q) || Quat::Dot(*q, *q) < 1e-12f) {
    engine::Log::Warning("TransformBoules ", object().name(), ": echantillon illisible, ignore");
    return;
  }
  Suit(*p, q->Normalized(), engine().time().deltaTime);
}

void TransformBoules::Ecrit(engine::realtime::ObservationStream& stream) {
  const Vec3 p = transform().position();
  const Quat q = transform().rotation();
  const double maintenant = engine().time().realTime;
  // The threshold is on the squared distance, so it stands for 0.00001 units. The comparison is
  // with the last pose sent, not the last frame's, so a slow drift adds up until it is sent.
  const bool bouge = !envoye_ || (p - position_).SqrLength() >= 1e-10f || !(q == rotation_);
  if (!bouge && maintenant - envoi_ < kRappel) return;
  stream.SendNext(p);
  stream.SendNext(q);
  envoye_ = true;
  position_ = p;
  rotation_ = q;
  envoi_ = maintenant;
}

void TransformBoules::Suit(Vec3 position, Quat rotation, float dt) {
  const Vec3 ici = transform().position();
  // At y = 0.175 the speed is 2000, and a 0.016 s frame gives 32, clamped to 1: the pose is taken
  // whole. At y = -0.223 the speed is about 10 and the same frame covers about 0.16 of the way.
  LerpSpeed = (ici.y - kHauteurRepos) * kPente + kBase;
  const float f = std::clamp(dt * LerpSpeed, 0.0f, 1.0f);
  if (f <= 0) return;
  transform().SetPosition(ici + (position - ici) * f);
  transform().SetRotation(Nlerp(transform().rotation(), rotation, f));
}

}  // namespace game
