#include "app/text_browser_scene.h"

#include <string>

#include "app/text_browser.h"
#include "app/ui_screen.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"

namespace app {
namespace {

using namespace engine;

// Places are fractions of the parent's rect; font sizes fractions of the
// screen's mean side, as the game's screens give them.
constexpr float kBarFont = 0.026f;
constexpr float kCellFont = 0.024f;      // largest size of a cell's text
constexpr int kCellMinFont = 8;          // a very long row shrinks no further
constexpr float kColumnsTop = 0.86f;     // the four columns, under the bar
constexpr float kColumnsBottom = 0.03f;
constexpr float kMargin = 0.015f;        // between columns, and at the screen's sides
constexpr const char* kLanguageNames[] = {"Français", "English", "ไทย", "Español"};

// Spans a widget over the part [min, max] of its parent.
void Span(Component& widget, Vec2 min, Vec2 max) {
  RectTransform& r = RectTransform::Of(widget.object());
  r.SetAnchors(min, max);
  r.SetSizeDelta({0, 0});
  r.SetAnchoredPosition({0, 0});
}

// The size in pixels of the part [min, max] of the screen.
Vec2 SizeOf(Vec2 screen, Vec2 min, Vec2 max) { return {(max.x - min.x) * screen.x, (max.y - min.y) * screen.y}; }

// One language's column: its name on top, the row's text under it.
Text& BuildColumn(UiBuilder& build, SceneObject& canvas, Vec2 screen, int language) {
  const float width = (1 - kMargin) / 4;
  const Vec2 min{kMargin + width * static_cast<float>(language), kColumnsBottom};
  const Vec2 max{min.x + width - kMargin, kColumnsTop};
  const Vec2 size = SizeOf(screen, min, max);
  UiImage& panel = build.Panel(canvas, std::string("Colonne") + kLanguageNames[language], size, {1, 1, 1, 0.92f});
  Span(panel, min, max);

  const float headerShare = 0.07f * screen.y / size.y;
  Text& header = build.Label(panel.object(), "Langue", kLanguageNames[language], size);
  header.SetColor({0.2f, 0.35f, 0.7f, 1});
  Span(header, {0, 1 - headerShare}, {1, 1});

  const float side = 0.012f * screen.x / size.x, bottom = 0.012f * screen.y / size.y;
  Text& cell = build.Label(panel.object(), "Texte", "", size);
  cell.SetAlignment(TextAnchor::UpperLeft);
  cell.SetLineSpacing(1.15f);  // room for Thai marks above and below
  cell.SetBestFit(true);
  cell.SetBestFitMaxSize(UiScreen::FontSize(screen, kCellFont));
  cell.SetBestFitMinSize(kCellMinFont);
  cell.SetVerticalOverflow(Text::VerticalOverflow::Truncate);
  Span(cell, {side, bottom}, {1 - side, 1 - headerShare});
  return cell;
}

void Build(Engine& engine) {
  const Vec2 s = UiScreen::Open(engine);
  UiStyle style = UiSprites::Style();
  style.fontSize = UiScreen::FontSize(s, kBarFont);
  UiBuilder build(style);
  SceneObject& canvas = UiBuilder::Canvas(engine);

  // The bar: table, previous, row number, next, then what is shown.
  const float low = 0.89f, high = 0.97f;
  auto place = [&](Component& widget, float left, float right) { Span(widget, {left, low}, {right, high}); };
  auto size = [&](float left, float right) { return SizeOf(s, {left, low}, {right, high}); };
  Dropdown& tables = build.MakeDropdown(canvas, "DropTables", {}, size(0.015f, 0.23f));
  place(tables, 0.015f, 0.23f);
  Button& previous = build.MakeButton(canvas, "Precedente", "<", size(0.245f, 0.295f));
  place(previous, 0.245f, 0.295f);
  InputField& rowField = build.MakeInputField(canvas, "NumeroLigne", "ligne", size(0.305f, 0.375f));
  place(rowField, 0.305f, 0.375f);
  Button& next = build.MakeButton(canvas, "Suivante", ">", size(0.385f, 0.435f));
  place(next, 0.385f, 0.435f);
  Text& caption = build.Label(canvas, "Legende", "", size(0.45f, 0.985f));
  caption.SetAlignment(TextAnchor::MiddleLeft);
  caption.SetColor({1, 1, 1, 1});
  place(caption, 0.45f, 0.985f);

  TextBrowser::View view;
  for (int language = 0; language < game::TextTable::kLanguages; ++language)
    view.cells[language] = &BuildColumn(build, canvas, s, language);
  view.caption = &caption;
  view.rowField = &rowField;
  view.tables = &tables;
  auto& browser = canvas.AddComponent<TextBrowser>();
  browser.Open(TextBrowser::EmbeddedTables(), view);
  browser.ShowRow(kTextBrowserStartRow);

  const Ref<TextBrowser> self(browser);
  previous.onClick().AddListener([self] {
    if (self) self->Step(-1);
  });
  next.onClick().AddListener([self] {
    if (self) self->Step(1);
  });
}

}  // namespace

void RegisterTextBrowserScene(Engine& engine) { engine.scenes().Register(kTextBrowserScene, "textes", Build); }

}  // namespace app
