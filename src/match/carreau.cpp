#include "match/carreau.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "match/boule.h"
#include "match/principal.h"

namespace game {

void Carreau::OnTriggerEnter(engine::Collider& other) {
  engine::SceneObject* bec = Principal::bec.get();
  if (&other.object() != bec) return;
  const bool droite = transform().position().x >= bec->transform().position().x;
  engine::Log::Info("Carreau de ", bec->name(), " sur ", object().name(), " vers la droite ", droite ? "True" : "False");
  if (Boule* boule = bec->GetComponent<Boule>()) boule->Carreau(droite);
}

}  // namespace game
