/*
 * Keeps a text band at the top of the screen in step with the save state. Show returns early while
 * the band it holds matches the state and language; otherwise it destroys that band and, unless
 * the state is Saved, builds a new one on its own canvas, which outlives scene changes.
 */
#include "profile/save_notice.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "profile/embedded_texts.h"
#include "profile/text_table.h"
#include "profile/traductions.h"

namespace game {

namespace {

constexpr float kHeight = 0.06f;  // of the screen height
constexpr float kFont = 0.032f;
constexpr int kSortingOrder = 2000;  // over everything, the games service's screens included
constexpr engine::Color kRed{0.75f, 0.08f, 0.08f, 0.92f};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void SaveNotice::Show(engine::Engine& engine, engine::SaveState state) {
  engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>();
  const int language = Traductions::Langue();
  // In the Saved state there is no band, so this test fails and the code runs on to the second
  // return with nothing to destroy.
  if (band_ && state == shown_ && language == language_) return;
  if (engine::SceneObject* old = band_.get()) engine.DestroyImmediate(*old);
  band_.reset();
  shown_ = state;
  language_ = language;
  if (state == engine::SaveState::Saved || !ui) return;

  // Parsed once, when the first band is built; if parsing fails the band appears without text.
  static const std::optional<TextTable> kTexts = TextTable::Parse("notices", EmbeddedTexts::Notices());
  const int row = state == engine::SaveState::Held ? kTextHeld : kTextNotSaved;
  const std::string text = kTexts ? kTexts->Text(row, language) : std::string();

  const engine::Vec2 screen = engine.screen().size();
  engine::SceneObject& root = engine::UiBuilder::Canvas(engine, kName);
  engine.DontDestroyOnLoad(root);
  engine::Canvas& canvas = *root.GetComponent<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSortingOrder);
  engine::UiStyle style;
  // Never under 8: a height of 1080 gives 34.56, cut to 34, and a height of 200 gives 8.
  style.fontSize = std::max(8, static_cast<int>(kFont * screen.y));
  style.text = kWhite;
  engine::UiBuilder build(style);
  const float height = kHeight * screen.y;
  engine::UiImage& strip = build.Panel(root, "Band", {0, height}, kRed);
  strip.SetRaycastTarget(false);  // the game under it stays playable
  engine::RectTransform& r = strip.rectTransform();
  // Anchored along the whole top edge with the pivot on it, so the strip spans the width and hangs
  // down.
  r.SetAnchors({0, 1}, {1, 1});
  r.SetPivot({0.5f, 1});
  r.SetAnchoredPosition({0, 0});
  engine::Text& label = build.Label(strip.object(), "Text", text, {});
  engine::UiBuilder::Stretch(label.rectTransform());
  label.rectTransform().SetSizeDelta({-height, 0});
  label.SetRaycastTarget(false);
  band_ = engine::Ref<engine::SceneObject>(root);
}

}  // namespace game
