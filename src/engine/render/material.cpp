/*
 * Maps shader property names onto the material's fields; matching is exact and case-sensitive, and
 * an unknown name changes nothing but logs a warning.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

void Material::SetColor(std::string_view name, Color value) {
  if (name == "_BaseColor" || name == "Color") color = value;
  else Log::Warning("Material: no colour property \"", name, "\"");
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == "_Cutoff") alphaCutoff = value;
  else Log::Warning("Material: no float property \"", name, "\"");
}

}  // namespace engine
