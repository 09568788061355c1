// Base of the widgets that draw: a colour, whether the pointer can hit the
// widget (raycast target), and a fade multiplied into the colour when it is
// drawn (buttons' pressed and disabled tints, a toggle's check mark).
#pragma once

#include "engine/core/vec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic : public UiBehaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  Color fade() const { return fade_; }
  void SetFade(Color c) { fade_ = c; }

  RectTransform& rectTransform() const {
    if (!rect_) rect_ = &RectTransform::Of(object());
    return *rect_;
  }
  // The widget's quads in its rect's own units, and what they sample.
  virtual void Populate(UiMesh& mesh) = 0;
  virtual UiTexture mainTexture() { return {}; }
  // The colour drawn, before group opacity.
  Color drawColor() const {
    return {color_.r * fade_.r, color_.g * fade_.g, color_.b * fade_.b, color_.a * fade_.a};
  }

 protected:
  void CopyGraphicTo(Graphic& copy) const {
    copy.color_ = color_;
    copy.raycastTarget_ = raycastTarget_;
    copy.fade_ = fade_;
  }

 private:
  Color color_{1, 1, 1, 1};
  Color fade_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
