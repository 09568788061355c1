/*
 * Keeps a colour both as RGBA and as HSV, and paints the area and hue bar from the HSV form. A
 * press or drag on a part becomes a 0..1 fraction, which Apply turns into a SetHsv call on the
 * picker. Every change redraws at once, while the callback waits for Update. Build creates the
 * parts and hands them over through SetParts; a clone gets its own through MapReferences.
 */
#include "engine/ui/color_picker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/quat.h"
#include "engine/core/scene_object.h"
#include "engine/render/texture.h"
#include "engine/ui/clone_map.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

constexpr int kAreaPixels = 64;
constexpr int kHuePixels = 128;

// Where a screen point falls across a part, 0..1 on each axis.
bool Fraction(const RectTransform& r, Vec2 screen, Vec2& f) {
  Vec2 local;
  if (!r.ScreenToLocal(screen, local)) return false;
  const Rect rect = r.rect();
  // A part without area is refused, as the division below needs a positive size.
  if (rect.width <= 0 || rect.height <= 0) return false;
  // The clamp lets a drag go on outside the part: local x 70 in a rect from -50 with width 100
  // gives 1.2, stored as 1.
  f = {Clamp01((local.x - rect.x) / rect.width), Clamp01((local.y - rect.y) / rect.height)};
  return true;
}

// A marker: a dark frame around a white core, ignored by the pointer.
RectTransform& Marker(SceneObject& parent, Vec2 size) {
  RectTransform& outer = UiBuilder::Rect(parent, "Marque", size);
  auto& frame = outer.object().AddComponent<UiImage>();
  frame.SetColor({0.1f, 0.1f, 0.1f, 1});
  frame.SetRaycastTarget(false);
  RectTransform& inner = UiBuilder::Rect(outer.object(), "Centre", {});
  // Stretched over the frame but 4 units smaller on each axis, so the dark edge stays visible.
  inner.SetAnchors({0, 0}, {1, 1});
  inner.SetSizeDelta({-4, -4});
  auto& core = inner.object().AddComponent<UiImage>();
  core.SetRaycastTarget(false);
  return outer;
}

void PlaceMarker(RectTransform* marker, Vec2 at) {
  // With both anchors on one point the marker keeps its size and sits at that fraction of its
  // parent.
  if (marker) marker->SetAnchors(at, at);
}

}  // namespace

Hsv ColorPicker::ToHsv(Color c) {
  // For {0.2, 0.4, 0.6} the spread d is 0.4 and blue is largest, so h = (4 - 0.5) / 6 = 0.583, s =
  // 0.667 and v = 0.6.
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  Hsv out{0, mx > 0 ? d / mx : 0, mx};
  // A grey returns hue 0 here, before the divisions by d.
  if (d <= 0) return out;
  float h;
  if (mx == c.r)
    h = (c.g - c.b) / d;
  else if (mx == c.g)
    h = 2 + (c.b - c.r) / d;
  else
    h = 4 + (c.r - c.g) / d;
  h /= 6;
  // Reds with more blue than green come out negative: {1, 0, 0.5} gives -0.083, which wraps to
  // 0.917.
  out.h = h < 0 ? h + 1 : h;
  return out;
}

Color ColorPicker::FromHsv(Hsv hsv, float alpha) {
  // Hue 1 is the same red as hue 0; folding it back keeps the sector within 0..5, and the default
  // case takes 5.
  const float h = (hsv.h >= 1 ? 0 : hsv.h) * 6;
  const int sector = static_cast<int>(std::floor(h));
  const float f = h - static_cast<float>(sector);
  const float v = hsv.v, p = v * (1 - hsv.s), q = v * (1 - hsv.s * f), t = v * (1 - hsv.s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

void ColorPicker::SetColor(Color c) {
  // The exact colour is stored, not one rebuilt from HSV, so color() returns what was set, alpha
  // included.
  color_ = c;
  const Hsv h = ToHsv(c);
  // A grey has no hue of its own, and black no saturation: keep the ones shown.
  hsv_ = {h.s > 0 ? h.h : hsv_.h, h.v > 0 ? h.s : hsv_.s, h.v};
  Redraw();
}

void ColorPicker::SetHsv(Hsv hsv) {
  hsv_ = {Clamp01(hsv.h), Clamp01(hsv.s), Clamp01(hsv.v)};
  // HSV carries no alpha, so the current one is passed on.
  color_ = FromHsv(hsv_, color_.a);
  Redraw();
}

void ColorPicker::Update() {
  // reported_ starts empty, so the first update reports the initial colour. Several changes
  // between two updates give one call, with the last colour.
  if (reported_ && *reported_ == color_) return;
  // Recorded before the call: if a listener sets another colour, the next update sees the
  // difference and reports it.
  reported_ = color_;
  onColorChanged_.Invoke(color_);
}

void ColorPicker::SetParts(RawImage* area, RectTransform* areaMarker, RawImage* hueBar, RectTransform* hueMarker) {
  area_ = area;
  areaMarker_ = areaMarker;
  hueBar_ = hueBar;
  hueMarker_ = hueMarker;
  // No hue equals -1, so the new area is painted even if the hue is unchanged.
  areaHue_ = -1;
  Redraw();
}

void ColorPicker::Redraw() {
  DrawArea();
  // A bar that already has a texture keeps it. The strip does not depend on the chosen colour, so
  // it is made once.
  if (RawImage* bar = hueBar_.get(); bar && !bar->texture()) {
    if (!hueTexture_) {
      // Rows are sampled at their centres: row 0 gets hue 0.996 and row 127 gets 0.004.
      Image strip(1, kHuePixels);
      // Row 0 is the top: the hue rises from the bottom.
      for (int y = 0; y < kHuePixels; ++y)
        strip.SetPixel(0, y, FromHsv({1 - (static_cast<float>(y) + 0.5f) / kHuePixels, 1, 1}));
      hueTexture_ = std::make_shared<Texture>(std::move(strip));
      hueTexture_->wrap = TextureWrap::Clamp;
      hueTexture_->mipmaps = false;
    }
    bar->SetTexture(hueTexture_);
  }
  PlaceMarker(areaMarker_.get(), {hsv_.s, hsv_.v});
  PlaceMarker(hueMarker_.get(), {0.5f, hsv_.h});
}

void ColorPicker::DrawArea() {
  RawImage* area = area_.get();
  // The picture depends on the hue alone, so moving within the area skips repainting its 4096
  // pixels.
  if (!area || areaHue_ == hsv_.h) return;
  areaHue_ = hsv_.h;
  Image pixels(kAreaPixels, kAreaPixels);
  for (int y = 0; y < kAreaPixels; ++y)
    for (int x = 0; x < kAreaPixels; ++x) {
      // Dividing by 63 makes the first column exactly 0 and the last exactly 1; likewise row 0 has
      // value 1 and the bottom row 0.
      const float s = static_cast<float>(x) / (kAreaPixels - 1);
      const float v = 1 - static_cast<float>(y) / (kAreaPixels - 1);
      pixels.SetPixel(x, y, FromHsv({hsv_.h, s, v}));
    }
  if (areaTexture_ && areaTexture_->width() == kAreaPixels) {
    areaTexture_->SetPixels(0, 0, pixels);
  } else {
    areaTexture_ = std::make_shared<Texture>(std::move(pixels));
    areaTexture_->wrap = TextureWrap::Clamp;
    areaTexture_->mipmaps = false;
  }
  area->SetTexture(areaTexture_);
}

ColorPicker& ColorPicker::Build(SceneObject& parent, const std::string& name, Vec2 size) {
  RectTransform& root = UiBuilder::Rect(parent, name, size);
  auto& picker = root.object().AddComponent<ColorPicker>();
  // A size of 120 by 120 gives an area of 120 by 60 and a slider 20 wide and 120 tall before its
  // turn.
  const float bar = size.y / 6;
  RectTransform& main = UiBuilder::Rect(root.object(), "PickMain", {size.x, size.y / 2});
  auto& area = main.object().AddComponent<RawImage>();
  main.object().AddComponent<PickMain>().SetPicker(&picker);
  // The hue runs up the slider's own height; it lies turned a quarter
  // clockwise, so on screen it runs from left to right under the area.
  RectTransform& slider = UiBuilder::Rect(root.object(), "PickSlider", {bar, size.x});
  slider.SetAnchors({1, 0.5f}, {1, 0.5f});
  slider.transform().SetLocalRotation(Quat::Euler({0, 0, -90}));
  auto& hue = slider.object().AddComponent<RawImage>();
  slider.object().AddComponent<PickSlider>().SetPicker(&picker);
  RectTransform& areaMarker = Marker(main.object(), {bar / 2, bar / 2});
  RectTransform& hueMarker = Marker(slider.object(), {bar * 1.2f, bar / 3});
  // Comes last because it draws at once and needs the parts to exist.
  picker.SetParts(&area, &areaMarker, &hue, &hueMarker);
  return picker;
}

UiBehaviour& ColorPicker::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<ColorPicker>();
  c.color_ = color_;
  c.hsv_ = hsv_;
  // These still point at the source's parts until MapReferences runs. The textures are left out,
  // so that the clone makes its own area picture instead of painting over the source's.
  c.area_ = area_;
  c.hueBar_ = hueBar_;
  c.areaMarker_ = areaMarker_;
  c.hueMarker_ = hueMarker_;
  return c;
}

void ColorPicker::MapReferences(const UiBehaviour& /*source*/, const CloneMap& map) {
  area_ = map.Map(area_);
  hueBar_ = map.Map(hueBar_);
  areaMarker_ = map.Map(areaMarker_);
  hueMarker_ = map.Map(hueMarker_);
  areaHue_ = -1;
  Redraw();
}

void PickPart::Follow(Vec2 screen) {
  Vec2 f;
  // Does nothing once the picker is gone or when the point cannot be placed on the part.
  if (ColorPicker* p = picker_.get(); p && Fraction(RectTransform::Of(object()), screen, f)) Apply(*p, f);
}

void PickPart::OnPointerDown(PointerEvent& e) {
  if (!IsInteractable()) return;
  Selectable::OnPointerDown(e);
  Follow(e.position);
}

void PickPart::OnDrag(PointerEvent& e) {
  if (IsInteractable()) Follow(e.position);
}

void PickPart::CopyPartTo(PickPart& copy) const {
  CopySelectableTo(copy);
  copy.picker_ = picker_;
}

void PickPart::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  picker_ = map.Map(picker_);
}

// The hue is taken from the stored HSV, not from the colour, so it survives a drag through grey or
// black.
void PickMain::Apply(ColorPicker& picker, Vec2 at) { picker.SetHsv({picker.hsv().h, at.x, at.y}); }

UiBehaviour& PickMain::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<PickMain>();
  CopyPartTo(c);
  return c;
}

void PickSlider::Apply(ColorPicker& picker, Vec2 at) {
  const Hsv h = picker.hsv();
  // The top of the slider stores hue 1, not 0, so the marker stays there although both give red.
  picker.SetHsv({at.y, h.s, h.v});
}

UiBehaviour& PickSlider::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<PickSlider>();
  CopyPartTo(c);
  return c;
}

}  // namespace engine
