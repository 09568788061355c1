// A one-line text input. A press selects it and starts text input (which
// also brings up a phone's keyboard); typed text is appended, the
// backspace key removes the last character, Return or Escape or a press
// elsewhere ends the editing and runs the end-of-editing callback with the
// text. The placeholder shows while the text is empty; a caret blinks after
// the text while editing.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* g);
  bool isFocused() const { return focused_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  unsigned handledEvents() const override { return Selectable::handledEvents() | kSelect; }
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8) override;
  void OnKey(UiKey key) override;

  UiBehaviour& CloneTo(SceneObject& target) const override;
  void MapReferences(const UiBehaviour& source, const CloneMap& map) override;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowText();
  void EndEdit();
  void PlaceCaret();
  void RemoveCaret();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Ref<SceneObject> caret_;
  bool focused_ = false;
  double focusTime_ = 0;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
