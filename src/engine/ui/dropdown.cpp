/*
 * Shows the chosen option in a caption and builds a temporary list from the template when opened.
 * Show clones the template, makes one item per option, fits the list to them and puts a blocker
 * behind it. An item's toggle leads to Choose, which sets the value and then hides the list; a
 * click on the blocker only hides it. The list_ and blocker_ references hold the open state and
 * are cleared together in Hide.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clone_map.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_cloner.h"

namespace engine {

namespace {
// True for a component on the root object itself or anywhere below it; false for null.
bool Within(const Component* c, const SceneObject& root) {
  return c && (&c->object() == &root || c->transform().IsChildOf(root.transform()));
}
}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  // Resets the choice without running the change callback.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
  captionText_ = t;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The index can lie past the end after SetOptions takes a shorter list; the caption is then
  // emptied and its image disabled.
  const bool valid = value_ >= 0 && value_ < static_cast<int>(options_.size());
  if (Text* caption = captionText_.get()) caption->SetText(valid ? options_[static_cast<std::size_t>(value_)].text : "");
  if (UiImage* image = captionImage_.get()) {
    image->SetSprite(valid ? options_[static_cast<std::size_t>(value_)].image : nullptr);
    image->SetEnabled(valid && image->sprite());
  }
}

void Dropdown::Set(int v, bool notify) {
  // The clamp below needs at least one option, or its upper bound would be -1. With three options,
  // 7 becomes 2.
  if (options_.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (v == value_) return;
  value_ = v;
  // The caption is updated first, so listeners already see the new text.
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(v);
}

void Dropdown::OnPointerClick(PointerEvent&) {
  if (!IsInteractable()) return;
  // Listeners run before the list is built, so options they change here appear in it; Show checks
  // again whether it may open.
  onClick_.Invoke();
  Show();
}

void Dropdown::Show() {
  if (list_ || !IsInteractable() || !template_) return;
  CloneMap map;
  SceneObject& list = UiCloner::Clone(template_->object(), &object(), &map);
  list.SetName(kListName);
  list.SetActive(true);
  // Stored before the item is looked up, so that Hide can destroy the list if the template turns
  // out unusable.
  list_ = &list;
  Canvas* canvas = list.GetComponent<Canvas>();
  if (!canvas) canvas = &list.AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);

  Toggle* itemToggle = list.GetComponentInChildren<Toggle>(true);
  Transform* contentTransform = itemToggle ? itemToggle->transform().parent() : nullptr;
  if (!contentTransform) {
    Log::Error("dropdown ", object().name(), ": its template holds no item with a toggle");
    Hide();
    return;
  }
  SceneObject& item = itemToggle->object();
  // The item is active while it is copied and is switched off after the loop, leaving just the
  // copies showing.
  item.SetActive(true);
  Text* label = map.Map(itemText_).get();
  UiImage* picture = map.Map(itemImage_).get();
  // Map returns the original reference for anything outside the cloned tree; this check keeps the
  // loop from writing into such a widget.
  if (!Within(label, item)) label = nullptr;
  if (!Within(picture, item)) picture = nullptr;

  RectTransform& itemRect = RectTransform::Of(item);
  const float itemHeight = itemRect.rect().height;
  const int count = static_cast<int>(options_.size());
  for (int i = 0; i < count; ++i) {
    const Option& option = options_[static_cast<std::size_t>(i)];
    if (label) label->SetText(option.text);
    if (picture) {
      picture->SetSprite(option.image);
      picture->SetEnabled(option.image != nullptr);
    }
    SceneObject& copy = UiCloner::Clone(item, &contentTransform->object());
    copy.SetName("Item " + std::to_string(i) + ": " + option.text);
    RectTransform& r = RectTransform::Of(copy);
    // With both vertical anchors on the content's top edge, the size delta's y is the item's
    // height.
    r.SetAnchors({r.anchorMin().x, 1}, {r.anchorMax().x, 1});
    r.SetSizeDelta({r.sizeDelta().x, itemHeight});
    // The pivot term places the item's top edge: with height 20, pivot 0.5 and index 2, y is -50,
    // so the item spans 40 to 60 below the top.
    r.SetAnchoredPosition({r.anchoredPosition().x, -itemHeight * static_cast<float>(i) - itemHeight * (1 - r.pivot().y)});
    if (auto* t = copy.GetComponent<Toggle>()) {
      // Set silently, so that marking the current option does not count as a choice.
      t->SetIsOnWithoutNotify(i == value_);
      // The toggle's new state is ignored: a change either way chooses the item. The Ref covers a
      // dropdown destroyed before its listener runs.
      t->onValueChanged().AddListener([self = Ref<Dropdown>(this), i](bool) {
        if (Dropdown* d = self.get()) d->Choose(i);
      });
    }
  }
  item.SetActive(false);

  // The content holds the items; the list shrinks when they need less room.
  RectTransform& content = RectTransform::Of(contentTransform->object());
  content.SetSizeDelta({content.sizeDelta().x, itemHeight * static_cast<float>(count)});
  RectTransform& listRect = RectTransform::Of(list);
  // Three items of 20 in a list 150 tall leave 90 spare, which is cut off; longer content leaves
  // the list's size alone.
  const float extra = listRect.rect().height - content.rect().height;
  if (extra > 0) listRect.SetSizeDelta({listRect.sizeDelta().x, listRect.sizeDelta().y - extra});
  // Must follow the shrinking, since the final height decides whether the list fits below.
  KeepOnScreen(listRect);
  MakeBlocker();
}

void Dropdown::KeepOnScreen(RectTransform& list) {
  const Rect r = list.worldRect();
  if (r.y >= 0) return;
  // Below the screen's bottom: open upward, mirrored about the dropdown.
  const Vec2 lo = list.anchorMin(), hi = list.anchorMax(), pivot = list.pivot(), pos = list.anchoredPosition();
  // Anchors at 0, pivot 1 and position -2 become anchors at 1, pivot 0 and position 2.
  list.SetAnchors({lo.x, 1 - hi.y}, {hi.x, 1 - lo.y});
  list.SetPivot({pivot.x, 1 - pivot.y});
  list.SetAnchoredPosition({pos.x, -pos.y});
}

void Dropdown::MakeBlocker() {
  const Canvas* canvas = object().GetComponentInParent<Canvas>();
  if (!canvas) return;
  // Placed under the root canvas, so the stretched anchors cover all of it rather than just the
  // dropdown.
  SceneObject& blocker = engine().CreateObject("Blocker", &canvas->rootCanvas()->object());
  RectTransform& r = RectTransform::Of(blocker);
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
  auto& c = blocker.AddComponent<Canvas>();
  c.SetOverrideSorting(true);
  // One below the list: over the page, yet under the items.
  c.SetSortingOrder(kListSortingOrder - 1);
  blocker.AddComponent<UiImage>().SetColor({0, 0, 0, 0});
  blocker.AddComponent<Button>().onClick().AddListener([self = Ref<Dropdown>(this)] {
    if (Dropdown* d = self.get()) d->Hide();
  });
  blocker_ = &blocker;
}

void Dropdown::Choose(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::Hide() {
  // Read before the references are cleared, so that hiding a closed dropdown runs no callback.
  // They are cleared before the callback, so a listener can open the list again.
  const bool open = list_.get() != nullptr;
  if (SceneObject* l = list_.get()) engine().Destroy(*l);
  if (SceneObject* b = blocker_.get()) engine().Destroy(*b);
  list_.reset();
  blocker_.reset();
  if (open) onHide_.Invoke();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker is not a child of the dropdown, so it would stay over the page if it were not
  // removed here.
  Hide();
}

UiBehaviour& Dropdown::CloneTo(SceneObject& target) const {
  // The open list, the blocker and the listeners are not copied; a clone starts closed.
  auto& c = target.AddComponent<Dropdown>();
  CopySelectableTo(c);
  c.options_ = options_;
  c.value_ = value_;
  c.template_ = template_;
  c.captionText_ = captionText_;
  c.itemText_ = itemText_;
  c.captionImage_ = captionImage_;
  c.itemImage_ = itemImage_;
  return c;
}

void Dropdown::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  template_ = map.Map(template_);
  captionText_ = map.Map(captionText_);
  itemText_ = map.Map(itemText_);
  captionImage_ = map.Map(captionImage_);
  itemImage_ = map.Map(itemImage_);
}

}  // namespace engine
