/*
 * Edits a string and shows it through a Text component, a placeholder and a caret object.
 * Selection drives it: OnSelect takes the focus and starts text input, OnTextInput and OnKey
 * change the string while focused, and EndEdit stops the input, removes the caret and reports the
 * text. Changes to the string reach the screen through ShowText.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/clone_map.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/core/utf8.h"

namespace engine {

namespace {
constexpr double kBlinkPeriod = 1.0;  // seconds, on then off
constexpr float kCaretWidth = 2;
}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  ShowText();
}

void InputField::ShowText() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
  if (caret_) PlaceCaret();
}

void InputField::OnSelect() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  focusTime_ = time().realTime;
  if (UiInputSource* input = UiSystem::Of(engine()).inputSource())
    input->StartTextInput(RectTransform::Of(object()).worldRect());
  PlaceCaret();
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the callback runs, so a callback that leads back here does nothing and the end
  // is reported once.
  focused_ = false;
  if (UiInputSource* input = UiSystem::Of(engine()).inputSource()) input->StopTextInput();
  RemoveCaret();
  onEndEdit_.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_ || !IsInteractable()) return;
  // One line: control characters (line breaks, tabs) are not text here.
  for (char32_t c : Utf8::Decode(utf8))
    if (c >= 0x20 && c != 0x7F) Utf8::Append(text_, c);
  // Restarts the blink so that the caret is visible right after typing.
  focusTime_ = time().realTime;
  ShowText();
}

void InputField::OnKey(UiKey key) {
  if (!focused_) return;
  if (key == UiKey::Backspace && !text_.empty() && IsInteractable()) {
    // Decoded first so that a whole code point goes, not one byte: "é" takes two in UTF-8.
    std::u32string chars = Utf8::Decode(text_);
    chars.pop_back();
    text_ = Utf8::Encode(chars);
    focusTime_ = time().realTime;
    ShowText();
  } else if (key == UiKey::Return || key == UiKey::Escape) {
    // Leaving the selection ends the editing through OnDeselect.
    EventSystem& events = UiSystem::Of(engine()).events();
    if (events.selected() == &object()) events.SetSelected(nullptr);
    else EndEdit();
  }
}

void InputField::PlaceCaret() {
  Text* t = textComponent_.get();
  if (!t || !focused_) return;
  if (!caret_) {
    SceneObject& c = engine().CreateObject("Caret", &t->object());
    auto& image = c.AddComponent<UiImage>();
    image.SetColor(t->color());
    // Otherwise the caret could take presses meant for the field.
    image.SetRaycastTarget(false);
    caret_ = &c;
    RectTransform& rt = RectTransform::Of(c);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0, 0});
  }
  const Rect end = t->endOfText();
  const Rect r = t->rectTransform().rect();
  RectTransform& rt = RectTransform::Of(*caret_);
  rt.SetSizeDelta({kCaretWidth, end.height});
  // The anchors are at the centre of the text's rect, so the centre is subtracted. The limit keeps
  // the caret inside the right edge: in a rect from 0 to 200, a text ending at 205 puts it at 198,
  // which is 98 from the centre.
  rt.SetAnchoredPosition(Vec2{std::min(end.x, r.x + r.width - kCaretWidth), end.y} - r.center());
}

void InputField::RemoveCaret() {
  if (SceneObject* c = caret_.get()) engine().Destroy(*c);
  caret_.reset();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  PlaceCaret();
  if (SceneObject* c = caret_.get()) {
    // Time since the last edit, wrapped to one period: after 2.6 s the phase is 0.6 and the caret
    // is hidden.
    const double phase = std::fmod(time().realTime - focusTime_, kBlinkPeriod);
    if (auto* image = c->GetComponent<UiImage>()) image->SetEnabled(phase < kBlinkPeriod / 2);
  }
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

// Unlike EndEdit, this runs no callback.
void InputField::OnDestroy() {
  if (!focused_) return;
  focused_ = false;
  if (UiInputSource* input = UiSystem::Of(engine()).inputSource()) input->StopTextInput();
}

UiBehaviour& InputField::CloneTo(SceneObject& target) const {
  auto& c = target.AddComponent<InputField>();
  CopySelectableTo(c);
  c.text_ = text_;
  c.textComponent_ = textComponent_;
  c.placeholder_ = placeholder_;
  return c;
}

// Until this runs, a clone's references are still those of its source; the text is shown only once
// they are mapped.
void InputField::MapReferences(const UiBehaviour& source, const CloneMap& map) {
  Selectable::MapReferences(source, map);
  textComponent_ = map.Map(textComponent_);
  placeholder_ = map.Map(placeholder_);
  ShowText();
}

}  // namespace engine
