// A dropdown: a caption showing the chosen option and, on a click, a list
// of the options built from its template (an inactive child holding a
// viewport, a content and an item with a toggle, a check mark and a label).
// The open list is an object of its own named "Dropdown List", a child of
// the dropdown drawn over everything; its content's first child is the
// item template, kept inactive, then one item per option. Choosing an item
// or touching outside the list closes it. The change callback runs when the
// value changes, by a choice or from code.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_image.h"

namespace engine {

class Dropdown : public Selectable {
 public:
  static constexpr const char* kListName = "Dropdown List";
  static constexpr int kListSortingOrder = 30000;

  struct Option {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  const std::vector<Option>& options() const { return options_; }
  void SetOptions(std::vector<Option> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // Writes the chosen option into the caption.
  void RefreshShownValue();
  UiEvent<int>& onValueChanged() { return onValueChanged_; }
  // A press on the dropdown, just before its list opens.
  UiEvent<>& onClick() { return onClick_; }
  // The list closed, after the change callback of a new choice if any.
  UiEvent<>& onHide() { return onHide_; }

  RectTransform* listTemplate() const { return template_.get(); }
  void SetTemplate(RectTransform* t) { template_ = t; }
  Text* captionText() const { return captionText_.get(); }
  void SetCaptionText(Text* t);
  void SetCaptionImage(UiImage* i) { captionImage_ = i; }
  // The label and picture of the template's item.
  void SetItemText(Text* t) { itemText_ = t; }
  void SetItemImage(UiImage* i) { itemImage_ = i; }

  void Show();
  void Hide();

  unsigned handledEvents() const override { return Selectable::handledEvents() | kPointerClick; }
  void OnPointerClick(PointerEvent& e) override;
  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  void Choose(int index);
  void MakeBlocker();
  void KeepOnScreen(RectTransform& list);

  std::vector<Option> options_;
  int value_ = 0;
  Ref<RectTransform> template_;
  Ref<Text> captionText_, itemText_;
  Ref<UiImage> captionImage_, itemImage_;
  Ref<SceneObject> list_, blocker_;
  UiEvent<int> onValueChanged_;
  UiEvent<> onClick_, onHide_;
};

}  // namespace engine
