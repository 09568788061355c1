/*
 * Runs a tween that feeds its scale values through MyUpdate to the letter's transform, then calls
 * End, which raises the menu's static flag only if the object's name contains "e_1".
 */
#include "menu/scale_text.h"

#include "engine/core/engine.h"
#include "menu/menu_principal.h"

namespace game {

void ScaleText::Scale() {
  engine()
      .tweens()
      .Value(object(), engine::Vec3{}, engine::Vec3::One(), kDuree, [this](engine::Vec3 v) { MyUpdate(v); })
      .SetEase(engine::Ease::OutElastic)
      .OnComplete([this] { End(); });
}

void ScaleText::MyUpdate(engine::Vec3 echelle) { transform().SetLocalScale(echelle); }

void ScaleText::End() {
  if (object().name().find("e_1") != std::string::npos) MenuPrincipal::FinIntro = true;
}

}  // namespace game
