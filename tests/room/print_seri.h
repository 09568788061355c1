// Records printed field by field in test failures.
#pragma once

#include <ostream>

#include "room/codec_seri.h"

namespace game {

template <class R>
  requires requires { R::Entiers(); }
void PrintTo(const R& record, std::ostream* os) {
  *os << "{";
  for (auto field : R::Entiers()) *os << " " << record.*field;
  if constexpr (AvecTexte<R>) *os << " \"" << record.*R::Texte() << "\"";
  *os << " }";
}

}  // namespace game
