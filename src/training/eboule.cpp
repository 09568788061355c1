#include "training/eboule.h"

#include "engine/physics/rigidbody.h"

namespace game {

void Eboule::Awake() { rb = GetComponent<engine::Rigidbody>(); }

}  // namespace game
