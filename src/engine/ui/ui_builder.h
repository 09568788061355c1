// Builds the usual widgets in code with their usual parts, the way screens
// and widget templates are made: a canvas, panels, labels, and buttons,
// toggles, sliders, scrollbars, scroll views, dropdowns and input fields.
// Every widget is centred in its parent at the size given; callers then
// place it. The look comes from a style of sprites (plain quads without).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/sprite.h"

namespace engine {

class Button;
class Dropdown;
class InputField;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class UiImage;

struct UiStyle {
  std::shared_ptr<const Sprite> panel;       // sliced: backgrounds of buttons, fields, lists
  std::shared_ptr<const Sprite> knob;        // slider handles
  std::shared_ptr<const Sprite> checkmark;
  std::shared_ptr<const Sprite> arrow;       // a dropdown's arrow
  Color text{0.2f, 0.2f, 0.2f, 1};
  Color background{1, 1, 1, 1};
  Color fill{0.35f, 0.6f, 0.95f, 1};
  int fontSize = 24;
};

class UiBuilder {
 public:
  explicit UiBuilder(UiStyle style = {}) : style_(std::move(style)) {}
  const UiStyle& style() const { return style_; }

  // A screen-covering canvas (with a scaler) at the root of the scene.
  static SceneObject& Canvas(Engine& engine, const std::string& name = "Canvas");
  // An empty widget: a rect transform of that size centred in its parent.
  static RectTransform& Rect(SceneObject& parent, const std::string& name, Vec2 size);
  // Anchors spanning the whole parent rect, with no size beyond it.
  static void Stretch(RectTransform& r);

  UiImage& Panel(SceneObject& parent, const std::string& name, Vec2 size, Color color);
  Text& Label(SceneObject& parent, const std::string& name, const std::string& text, Vec2 size);
  Button& MakeButton(SceneObject& parent, const std::string& name, const std::string& label, Vec2 size);
  Toggle& MakeToggle(SceneObject& parent, const std::string& name, const std::string& label, Vec2 size);
  Slider& MakeSlider(SceneObject& parent, const std::string& name, Vec2 size);
  Scrollbar& MakeScrollbar(SceneObject& parent, const std::string& name, bool vertical, Vec2 size);
  // Children: 0 "Viewport" (its child 0 "Content"), 1 "Scrollbar Horizontal", 2 "Scrollbar Vertical".
  ScrollRect& MakeScrollView(SceneObject& parent, const std::string& name, Vec2 size, Vec2 contentSize);
  // Children: 0 "Label", 1 "Arrow", 2 "Template" (inactive).
  Dropdown& MakeDropdown(SceneObject& parent, const std::string& name, const std::vector<std::string>& options,
                         Vec2 size);
  // Children: 0 "Placeholder", 1 "Text".
  InputField& MakeInputField(SceneObject& parent, const std::string& name, const std::string& placeholder,
                             Vec2 size);

 private:
  UiImage& Background(SceneObject& object, Color color, const std::shared_ptr<const Sprite>& sprite);

  UiStyle style_;
};

}  // namespace engine
