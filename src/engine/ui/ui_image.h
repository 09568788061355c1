// An image widget: a sprite (or plain colour without one) tinted by its
// colour, stretched over the rect, or sliced: the sprite's borders keep
// their size and only the middle stretches, the centre drawn or left out.
// A filled image draws only the part its fill amount sweeps, clockwise from
// the top round the rect's centre, as a countdown's hand would.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }
  bool filled() const { return filled_; }
  void SetFilled(bool on) { filled_ = on; }
  // 0 draws nothing, 1 or more the whole image.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount; }

  void Populate(UiMesh& mesh) override;
  UiTexture mainTexture() override { return {sprite_ ? sprite_->texture : nullptr, nullptr}; }
  UiBehaviour& CloneTo(SceneObject& target) const override;

 private:
  float BorderScale() const;
  void PopulateQuads(UiMesh& mesh);

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  bool fillCenter_ = true;
  bool filled_ = false;
  float fillAmount_ = 1;
};

}  // namespace engine
