// The tutorial's reticle: its steps fix the mark's place (`PosFixe`) and the
// circle's size (`ScaleFixe`); the pointing arrow is as long as the white
// ball rolls, and the control chosen at the chapter's start says whether the
// player aims by tilting.
#pragma once

#include "play/viseur_base.h"
#include "tutorial/principal_tuto.h"

namespace game {

class ViseurTuto final : public ViseurBase<PrincipalTuto> {
 public:
  static constexpr const char* kTir = "tuto/ViseurTir";
  static constexpr const char* kPointe = "tuto/ViseurPointe";

  ViseurTuto() {
    PrefabTire = kTir;
    PrefabPointe = kPointe;
  }

 protected:
  float LongueurFleche() const override { return PrincipalTuto::longFlecheJ1; }
  bool ParInclinaison() const override { return PrincipalTuto::UseGyro; }
};

}  // namespace game
