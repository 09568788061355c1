/*
 * Assembles widgets from scene objects: each method makes a root with Rect, adds child objects for
 * the parts, places them with anchors and insets, and finally passes pointers to those parts to
 * the widget's component. Parts are made in a fixed order because the header documents children by
 * index, so a new part belongs after the existing ones. Sizes passed to Rect are size deltas,
 * which are true sizes only while the two anchors coincide. The builder keeps nothing but its
 * style between calls.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace engine {

namespace {
// Thickness of the scrollbars in scroll views and dropdowns, and of the strip their viewports
// leave free for them.
constexpr float kBarWidth = 20;
constexpr Color kTrack{0.85f, 0.85f, 0.85f, 1};

// Anchors spanning the parent, inset by the given margins.
void Inset(RectTransform& r, float left, float right, float bottom, float top) {
  // The size delta is what the rect has beyond its anchors, so margins make it negative, and the
  // position moves the centre by half their difference. In a parent 200 wide, left and right
  // margins of 10 and 40 give a delta of -50 and a shift of -15: the rect spans 10 to 160. This
  // counts on a centred pivot.
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({-(left + right), -(bottom + top)});
  r.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
}
}  // namespace

SceneObject& UiBuilder::Canvas(Engine& engine, const std::string& name) {
  SceneObject& o = engine.CreateObject(name);
  RectTransform::Of(o);
  // Qualified because inside this class plain Canvas names this method, not the component.
  o.AddComponent<engine::Canvas>();
  o.AddComponent<CanvasScaler>();
  return o;
}

RectTransform& UiBuilder::Rect(SceneObject& parent, const std::string& name, Vec2 size) {
  RectTransform& r = RectTransform::Of(parent.engine().CreateObject(name, &parent));
  r.SetSizeDelta(size);
  return r;
}

void UiBuilder::Stretch(RectTransform& r) { Inset(r, 0, 0, 0, 0); }

UiImage& UiBuilder::Background(SceneObject& object, Color color, const std::shared_ptr<const Sprite>& sprite) {
  auto& image = object.AddComponent<UiImage>();
  image.SetColor(color);
  image.SetSprite(sprite);
  // Slicing needs at least one border; a sprite without any keeps the image's default type,
  // Simple, and stretches whole.
  if (sprite && (sprite->border.x > 0 || sprite->border.y > 0 || sprite->border.z > 0 || sprite->border.w > 0))
    image.SetType(UiImage::Type::Sliced);
  return image;
}

UiImage& UiBuilder::Panel(SceneObject& parent, const std::string& name, Vec2 size, Color color) {
  return Background(Rect(parent, name, size).object(), color, style_.panel);
}

Text& UiBuilder::Label(SceneObject& parent, const std::string& name, const std::string& text, Vec2 size) {
  auto& t = Rect(parent, name, size).object().AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(style_.fontSize);
  t.SetColor(style_.text);
  t.SetAlignment(TextAnchor::MiddleCenter);
  return t;
}

Button& UiBuilder::MakeButton(SceneObject& parent, const std::string& name, const std::string& label, Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  UiImage& bg = Background(o, style_.background, style_.panel);
  auto& b = o.AddComponent<Button>();
  b.SetTargetGraphic(&bg);
  Stretch(Label(o, "Text", label, size).rectTransform());
  return b;
}

// All parts scale with the height. At 200 by 30 the box is 24 square and centred 15 from the left
// edge, so it spans 3 to 27; the check mark is 19.2 square and the label starts at 36.
Toggle& UiBuilder::MakeToggle(SceneObject& parent, const std::string& name, const std::string& label, Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  auto& t = o.AddComponent<Toggle>();
  const float box = size.y * 0.8f;
  RectTransform& back = Rect(o, "Background", {box, box});
  back.SetAnchors({0, 0.5f}, {0, 0.5f});
  back.SetAnchoredPosition({size.y / 2, 0});
  UiImage& bg = Background(back.object(), style_.background, style_.panel);
  RectTransform& check = Rect(back.object(), "Checkmark", {box * 0.8f, box * 0.8f});
  UiImage& mark = Background(check.object(), style_.fill, style_.checkmark);
  Text& text = Label(o, "Label", label, size);
  text.SetAlignment(TextAnchor::MiddleLeft);
  Inset(text.rectTransform(), size.y * 1.2f, 0, 0, 0);
  t.SetTargetGraphic(&bg);
  t.SetGraphic(&mark);
  return t;
}

Slider& UiBuilder::MakeSlider(SceneObject& parent, const std::string& name, Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  auto& s = o.AddComponent<Slider>();
  const float h = size.y;
  RectTransform& back = Rect(o, "Background", {});
  Inset(back, 0, 0, h * 0.3f, h * 0.3f);
  Background(back.object(), kTrack, style_.panel);
  RectTransform& area = Rect(o, "Fill Area", {});
  // Half a height stays free at both ends, here and in the handle's area below, so that a handle
  // as wide as the height, centred on an end of the range, stays inside the widget. At 160 by 20
  // the range runs from 10 to 150, and a handle centred at 150 ends at 160.
  Inset(area, h / 2, h / 2, h * 0.3f, h * 0.3f);
  RectTransform& fill = Rect(area.object(), "Fill", {});
  Stretch(fill);
  Background(fill.object(), style_.fill, style_.panel);
  RectTransform& slide = Rect(o, "Handle Slide Area", {});
  Inset(slide, h / 2, h / 2, 0, 0);
  RectTransform& handle = Rect(slide.object(), "Handle", {h, 0});
  UiImage& knob = Background(handle.object(), style_.background, style_.knob);
  s.SetFillRect(&fill);
  s.SetHandleRect(&handle);
  s.SetTargetGraphic(&knob);
  return s;
}

Scrollbar& UiBuilder::MakeScrollbar(SceneObject& parent, const std::string& name, bool vertical, Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  Background(o, kTrack, style_.panel);
  auto& bar = o.AddComponent<Scrollbar>();
  RectTransform& area = Rect(o, "Sliding Area", {});
  // The margin keeps a rim of track visible round the handle even when it fills the area.
  Inset(area, 2, 2, 2, 2);
  RectTransform& handle = Rect(area.object(), "Handle", {});
  Stretch(handle);
  UiImage& h = Background(handle.object(), Color{0.6f, 0.6f, 0.6f, 1}, style_.panel);
  bar.SetDirection(vertical ? SlideDirection::BottomToTop : SlideDirection::LeftToRight);
  bar.SetHandleRect(&handle);
  bar.SetTargetGraphic(&h);
  return bar;
}

ScrollRect& UiBuilder::MakeScrollView(SceneObject& parent, const std::string& name, Vec2 size, Vec2 contentSize) {
  SceneObject& o = Rect(parent, name, size).object();
  Background(o, style_.background, style_.panel);
  auto& scroll = o.AddComponent<ScrollRect>();
  RectTransform& view = Rect(o, "Viewport", {});
  // Room at the right and bottom for the two bars: a view of 300 by 200 has a viewport of 280 by
  // 180.
  Inset(view, 0, kBarWidth, kBarWidth, 0);
  view.object().AddComponent<RectMask>();
  // Invisible, but it takes drags that start between the items.
  view.object().AddComponent<UiImage>().SetColor({1, 1, 1, 0});
  RectTransform& content = Rect(view.object(), "Content", contentSize);
  // Anchors and pivot meet at the top-left corner, so the content keeps its given size, starts at
  // the viewport's top left and grows right and down.
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  // The negative length is a delta for the stretched anchors set below: in a view 300 wide the bar
  // is 280 long, and with its pivot at the left it leaves the bottom-right corner free. The
  // vertical bar does the same from the top.
  Scrollbar& h = MakeScrollbar(o, "Scrollbar Horizontal", false, {-kBarWidth, kBarWidth});
  RectTransform& hr = RectTransform::Of(h.object());
  hr.SetAnchors({0, 0}, {1, 0});
  hr.SetPivot({0, 0});
  Scrollbar& v = MakeScrollbar(o, "Scrollbar Vertical", true, {kBarWidth, -kBarWidth});
  RectTransform& vr = RectTransform::Of(v.object());
  vr.SetAnchors({1, 0}, {1, 1});
  vr.SetPivot({1, 1});
  scroll.SetViewport(&view);
  scroll.SetContent(&content);
  scroll.SetHorizontalScrollbar(&h);
  scroll.SetVerticalScrollbar(&v);
  return scroll;
}

Dropdown& UiBuilder::MakeDropdown(SceneObject& parent, const std::string& name,
                                  const std::vector<std::string>& options, Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  UiImage& bg = Background(o, style_.background, style_.panel);
  auto& d = o.AddComponent<Dropdown>();
  const float h = size.y;
  Text& caption = Label(o, "Label", "", size);
  caption.SetAlignment(TextAnchor::MiddleLeft);
  // The right margin of one height is the arrow's place: at a height of 30 the arrow is 15 wide
  // and centred 15 from the right edge.
  Inset(caption.rectTransform(), 10, h, 0, 0);
  RectTransform& arrow = Rect(o, "Arrow", {h * 0.5f, h * 0.5f});
  arrow.SetAnchors({1, 0.5f}, {1, 0.5f});
  arrow.SetAnchoredPosition({-h / 2, 0});
  Background(arrow.object(), style_.text, style_.arrow);

  // The list is as wide as the dropdown and four rows high. With its pivot at the top and its
  // anchors on the dropdown's bottom edge it hangs 2 units below; a height of 30 puts it from -2
  // to -122.
  RectTransform& tmpl = Rect(o, "Template", {0, h * 4});
  tmpl.SetAnchors({0, 0}, {1, 0});
  tmpl.SetPivot({0.5f, 1});
  tmpl.SetAnchoredPosition({0, -2});
  Background(tmpl.object(), style_.background, style_.panel);
  auto& scroll = tmpl.object().AddComponent<ScrollRect>();
  scroll.SetAxes(false, true);
  scroll.SetMovementType(ScrollRect::Movement::Clamped);
  RectTransform& view = Rect(tmpl.object(), "Viewport", {});
  Inset(view, 0, kBarWidth, 0, 0);
  view.object().AddComponent<RectMask>();
  view.object().AddComponent<UiImage>().SetColor({1, 1, 1, 0});
  // One row high to begin with; hung from the viewport's top edge, so added height extends
  // downward.
  RectTransform& content = Rect(view.object(), "Content", {0, h});
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  RectTransform& item = Rect(content.object(), "Item", {0, h});
  item.SetAnchors({0, 0.5f}, {1, 0.5f});
  auto& toggle = item.object().AddComponent<Toggle>();
  RectTransform& itemBack = Rect(item.object(), "Item Background", {});
  Stretch(itemBack);
  UiImage& itemBg = Background(itemBack.object(), style_.background, nullptr);
  RectTransform& check = Rect(item.object(), "Item Checkmark", {h * 0.6f, h * 0.6f});
  check.SetAnchors({0, 0.5f}, {0, 0.5f});
  check.SetAnchoredPosition({h / 2, 0});
  UiImage& mark = Background(check.object(), style_.fill, style_.checkmark);
  Text& itemLabel = Label(item.object(), "Item Label", "", size);
  itemLabel.SetAlignment(TextAnchor::MiddleLeft);
  Inset(itemLabel.rectTransform(), h, 10, 0, 0);
  toggle.SetTargetGraphic(&itemBg);
  toggle.SetGraphic(&mark);
  // There is no horizontal bar here, so this one takes the full height and leaves no corner free.
  Scrollbar& bar = MakeScrollbar(tmpl.object(), "Scrollbar", true, {kBarWidth, 0});
  RectTransform& br = RectTransform::Of(bar.object());
  br.SetAnchors({1, 0}, {1, 1});
  br.SetPivot({1, 1});
  scroll.SetViewport(&view);
  scroll.SetContent(&content);
  scroll.SetVerticalScrollbar(&bar);
  // Switched off once complete: the template is a pattern for the list and must not show in its
  // own place.
  tmpl.object().SetActive(false);

  d.SetTargetGraphic(&bg);
  d.SetTemplate(&tmpl);
  d.SetCaptionText(&caption);
  d.SetItemText(&itemLabel);
  d.AddOptions(options);
  return d;
}

InputField& UiBuilder::MakeInputField(SceneObject& parent, const std::string& name, const std::string& placeholder,
                                      Vec2 size) {
  SceneObject& o = Rect(parent, name, size).object();
  UiImage& bg = Background(o, style_.background, style_.panel);
  // Cuts off typed text that runs past the field, since that text is set to overflow its rect.
  o.AddComponent<RectMask>();
  auto& field = o.AddComponent<InputField>();
  Text& hint = Label(o, "Placeholder", placeholder, size);
  hint.SetColor({style_.text.r, style_.text.g, style_.text.b, 0.5f});
  hint.SetAlignment(TextAnchor::MiddleLeft);
  Inset(hint.rectTransform(), 10, 10, 0, 0);
  Text& typed = Label(o, "Text", "", size);
  typed.SetAlignment(TextAnchor::MiddleLeft);
  typed.SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
  Inset(typed.rectTransform(), 10, 10, 0, 0);
  field.SetTargetGraphic(&bg);
  field.SetPlaceholder(&hint);
  field.SetTextComponent(&typed);
  return field;
}

}  // namespace engine
