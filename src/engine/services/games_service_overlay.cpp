/*
 * Builds the whole UI tree of a service screen in one call: canvas, backdrop, panel, title, scroll
 * view with a row per line, and close button. Sizes come from the screen size read at the start of
 * the call, so they are fixed for that overlay's life. No state is kept here: the caller holds the
 * returned root and ends it through the onClose it passed.
 */
#include "engine/services/games_service_overlay.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// Sizes as fractions of the screen height.
constexpr float kLine = 0.07f;
constexpr float kMargin = 0.03f;
constexpr float kFont = 0.032f;
constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kPanel{0.96f, 0.96f, 0.94f, 1};
constexpr Color kAchieved{0.1f, 0.45f, 0.2f, 1};
constexpr Color kLocked{0.55f, 0.55f, 0.55f, 1};

// A text filling its row but for a margin, aligned to one side.
Text& RowText(UiBuilder& build, SceneObject& row, const char* name, const std::string& text, TextAnchor alignment,
              Color color, float margin) {
  Text& t = build.Label(row, name, text, {});
  UiBuilder::Stretch(t.rectTransform());
  // Relative to the stretched anchors, so the text is one margin narrower than its row on either
  // side.
  t.rectTransform().SetSizeDelta({-2 * margin, 0});
  t.SetAlignment(alignment);
  t.SetColor(color);
  return t;
}

}  // namespace

SceneObject& GamesServiceOverlay::Build(Engine& engine, const GamesServiceScreen& screen,
                                        std::function<void()> onClose) {
  const Vec2 screenSize = engine.screen().size();
  const float h = screenSize.y;
  const float line = kLine * h, margin = kMargin * h;
  UiStyle style = UiSprites::Style();
  // At a height of 1080, 34.56 is cut to 34; below a height of 250 the floor of 8 holds.
  style.fontSize = std::max(8, static_cast<int>(kFont * h));
  UiBuilder build(style);

  SceneObject& root = UiBuilder::Canvas(engine, kName);
  engine.DontDestroyOnLoad(root);
  Canvas& canvas = *root.GetComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSortingOrder);
  UiBuilder::Stretch(build.Panel(root, "Backdrop", {}, kBackdrop).rectTransform());

  // On 1920x1080 the margin is 32.4 and the width is min(1855.2, 1512) = 1512; on a narrow screen
  // the first term wins and keeps the panel inside it.
  const Vec2 panelSize{std::min(screenSize.x - 2 * margin, 1.4f * h), h - 2 * margin};
  SceneObject& panel = build.Panel(root, "Panel", panelSize, kPanel).object();

  Text& title = build.Label(panel, "Title", screen.title, {panelSize.x - 2 * margin, line});
  title.rectTransform().SetAnchoredPosition({0, panelSize.y / 2 - margin - line / 2});

  // Takes off the title's and the button's lines and four margins: above the title, around the
  // view and below the button. At a height of 1000 that is 940 - 140 - 120 = 680.
  const Vec2 viewSize{panelSize.x - 2 * margin, panelSize.y - 2 * line - 4 * margin};
  const float rows = static_cast<float>(screen.lines.size());
  ScrollRect& scroll = build.MakeScrollView(panel, "Lines", viewSize, {0, line * rows});
  // Lines scroll up and down only, as wide as the view.
  scroll.SetAxes(false, true);
  if (Scrollbar* across = scroll.horizontalScrollbar()) {
    scroll.SetHorizontalScrollbar(nullptr);
    across->object().SetActive(false);
  }
  RectTransform& content = *scroll.content();
  content.SetAnchors({0, 1}, {1, 1});
  for (std::size_t i = 0; i < screen.lines.size(); ++i) {
    const GamesServiceScreen::Line& l = screen.lines[i];
    RectTransform& row = UiBuilder::Rect(content.object(), "Line", {0, line});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    // With the pivot on its top edge, row 2 starts two lines below the content's top.
    row.SetAnchoredPosition({0, -line * static_cast<float>(i)});
    const Color color = l.achieved ? kAchieved : kLocked;
    RowText(build, row.object(), "Label", l.label, TextAnchor::MiddleLeft, l.achieved ? style.text : kLocked, margin);
    RowText(build, row.object(), "Value", l.value, TextAnchor::MiddleRight, color, margin);
  }

  Button& close = build.MakeButton(panel, "Close", "Close", {std::min(panelSize.x, 8 * line), line});
  RectTransform::Of(close.object()).SetAnchoredPosition({0, -panelSize.y / 2 + margin + line / 2});
  close.onClick().AddListener(std::move(onClose));
  return root;
}

}  // namespace engine
