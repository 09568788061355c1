// A colour picker: a saturation and value area (PickMain) beside a hue
// slider (PickSlider), each a child widget with a marker. Its colour can be
// set and read; the change callback runs once, in the first frame (of the
// picker's own update) in which the colour differs from the one it last
// reported, whether the player moved it or code set it.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RawImage;
class SceneObject;
class Texture;

struct Hsv {
  float h = 0, s = 0, v = 0;  // each 0..1
};

class ColorPicker : public UiBehaviour {
 public:
  static Hsv ToHsv(Color c);
  static Color FromHsv(Hsv hsv, float alpha = 1);

  Color color() const { return color_; }
  // Keeps the hue while the colour is grey, so that the area does not jump.
  void SetColor(Color c);
  Hsv hsv() const { return hsv_; }
  void SetHsv(Hsv hsv);
  UiEvent<Color>& onColorChanged() { return onColorChanged_; }

  // The two parts, made by Build; the picker redraws their pictures and markers.
  void SetParts(RawImage* area, RectTransform* areaMarker, RawImage* hueBar, RectTransform* hueMarker);
  // The picker with its area and slider as children named "PickMain" and
  // "PickSlider", filling the given sizes.
  static ColorPicker& Build(SceneObject& parent, const std::string& name, Vec2 size);

  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  void Update() override;

 private:
  void Redraw();
  void DrawArea();

  Color color_{1, 1, 1, 1};
  Hsv hsv_{0, 0, 1};
  std::optional<Color> reported_;
  float areaHue_ = -1;  // the hue the area's picture was drawn for
  std::shared_ptr<Texture> areaTexture_, hueTexture_;
  Ref<RawImage> area_, hueBar_;
  Ref<RectTransform> areaMarker_, hueMarker_;
  UiEvent<Color> onColorChanged_;
};

// A part of a picker that the player presses or drags over.
class PickPart : public Selectable {
 public:
  void SetPicker(ColorPicker* p) { picker_ = p; }
  unsigned handledEvents() const override { return Selectable::handledEvents() | kDrag; }
  void OnPointerDown(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  // The pointer at `at` across the part, 0..1 on each of its own axes.
  virtual void Apply(ColorPicker& picker, Vec2 at) = 0;
  void CopyPartTo(PickPart& copy) const;

 private:
  void Follow(Vec2 screen);
  Ref<ColorPicker> picker_;
};

// Sets the picker's saturation (left to right) and value (bottom to top).
class PickMain final : public PickPart {
 public:
  UiBehaviour& CloneTo(SceneObject& target) const override;

 protected:
  void Apply(ColorPicker& picker, Vec2 at) override;
};

// Sets the picker's hue, along its own height from the bottom.
class PickSlider final : public PickPart {
 public:
  UiBehaviour& CloneTo(SceneObject& target) const override;

 protected:
  void Apply(ColorPicker& picker, Vec2 at) override;
};

}  // namespace engine
