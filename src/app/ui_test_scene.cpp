/*
 * Lays out two halves of a canvas by hand: text samples in a panel on the left, working widgets on
 * the right. Build opens the camera first, as both halves scale from the screen size it returns,
 * then fills them through one UiBuilder. Sizes are worked out once, when the scene is built. The
 * listeners capture Refs to the labels they write and test them before use.
 */
#include "app/ui_test_scene.h"

#include <string>

#include "app/ui_screen.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/vertical_layout_group.h"

namespace app {
namespace {

using namespace engine;

// The scene's values. Sizes and places are fractions of the screen's
// height H (and width W where named), as the game's screens give them.
struct Values {
  static constexpr const char* kFrench = "Ça a été très réussi !";
  static constexpr const char* kEnglish = "What a great end!";
  static constexpr const char* kThai = "ที่นี่มีน้ำใสๆ ไหม";
  static constexpr const char* kSpanish = "¿Qué tal, señor Muñoz?";
  static constexpr const char* kThaiParagraph =
      "เปตองเป็นกีฬาที่เล่นกันทั่วประเทศ ผู้เล่นโยนลูกเหล็กให้เข้าใกล้ลูกเป้ามากที่สุด "
      "ทีมที่ทำคะแนนได้สิบสามแต้มก่อนเป็นฝ่ายชนะ";
  static constexpr const char* kBestFit =
      "Best fit: this long sentence shrinks until it fits its box, and no further.";
  static constexpr float kTextFraction = 0.035f;      // font size of the language lines
  static constexpr float kParagraphFraction = 0.03f;  // the Thai paragraph
  static constexpr float kBestFitFraction = 0.045f;   // the best-fit text's largest size
  static constexpr int kScrollEntries = 14;
};

// Pins both anchors to one point of the parent, so size is the widget's real size and position its
// offset from that point; the widget does not stretch with the parent. With the anchor on the top
// edge, a y of -0.08 H lies below that edge.
RectTransform& At(Component& widget, Vec2 anchor, Vec2 position, Vec2 size) {
  RectTransform& r = RectTransform::Of(widget.object());
  r.SetAnchors(anchor, anchor);
  r.SetAnchoredPosition(position);
  r.SetSizeDelta(size);
  return r;
}

void BuildLeftPanel(UiBuilder& build, SceneObject& canvas, Vec2 s) {
  const float W = s.x, H = s.y;
  UiImage& panel = build.Panel(canvas, "PanneauTextes", {0.46f * W, 0.92f * H}, {1, 1, 1, 0.88f});
  At(panel, {0, 0.5f}, {0.25f * W, 0}, {0.46f * W, 0.92f * H});
  SceneObject& p = panel.object();

  RectTransform& lines = UiBuilder::Rect(p, "Langues", {0.42f * W, 0.3f * H});
  // Anchor and pivot are both the top middle, so the column hangs 0.03 H under the panel's top
  // edge whatever its height. Its four lines of 0.065 H and three gaps of 0.01 H take 0.29 H of
  // the 0.3 H given.
  lines.SetAnchors({0.5f, 1}, {0.5f, 1});
  lines.SetPivot({0.5f, 1});
  lines.SetAnchoredPosition({0, -0.03f * H});
  auto& column = lines.object().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(0.01f * H);
  column.SetChildControlSize(true, false);
  column.SetChildForceExpand(false, false);
  for (const char* text : {Values::kFrench, Values::kEnglish, Values::kThai, Values::kSpanish}) {
    Text& t = build.Label(lines.object(), "Texte", text, {0.42f * W, 0.065f * H});
    t.SetFontSize(UiScreen::FontSize(s, Values::kTextFraction));
    t.SetAlignment(TextAnchor::MiddleLeft);
  }

  Text& paragraph = build.Label(p, "ParagrapheThai", Values::kThaiParagraph, {0.42f * W, 0.3f * H});
  paragraph.SetFontSize(UiScreen::FontSize(s, Values::kParagraphFraction));
  paragraph.SetAlignment(TextAnchor::UpperLeft);
  paragraph.SetLineSpacing(1.1f);
  At(paragraph, {0.5f, 0.5f}, {0, -0.08f * H}, {0.42f * W, 0.3f * H});

  UiImage& box = build.Panel(p, "CadreBestFit", {0.3f * W, 0.11f * H}, {0.85f, 0.9f, 1, 1});
  At(box, {0.5f, 0}, {0, 0.1f * H}, {0.3f * W, 0.11f * H});
  Text& fit = build.Label(box.object(), "BestFit", Values::kBestFit, {0.3f * W - 0.02f * H, 0.1f * H});
  fit.SetBestFit(true);
  // The cap is deliberately more than the box can hold: at 1600 x 900 it is 1250 * 0.045, cut to
  // 56, for a long sentence in a space 90 high, so the fit has to shrink it.
  fit.SetBestFitMaxSize(UiScreen::FontSize(s, Values::kBestFitFraction));
}

void BuildRightPanel(UiBuilder& build, SceneObject& canvas, Vec2 s) {
  const float W = s.x, H = s.y;
  const int fontSize = UiScreen::FontSize(s, Values::kTextFraction);
  const Vec2 right{0.75f, 1};  // widgets hang from the top, centred on the right half

  Button& button = build.MakeButton(canvas, "BoutonJouer", "Jouer", {0.2f * W, 0.08f * H});
  At(button, right, {-0.06f * W, -0.08f * H}, {0.2f * W, 0.08f * H});
  Text& count = build.Label(canvas, "Clics", "0 clic", {0.12f * W, 0.08f * H});
  At(count, right, {0.12f * W, -0.08f * H}, {0.12f * W, 0.08f * H});
  // The count lives in the lambda itself, hence mutable. French keeps the singular for 0 and 1, so
  // the plural starts at 2.
  button.onClick().AddListener([c = Ref<Text>(&count), n = 0]() mutable {
    ++n;
    if (c) c->SetText(std::to_string(n) + (n > 1 ? " clics" : " clic"));
  });

  Slider& slider = build.MakeSlider(canvas, "Volume", {0.3f * W, 0.04f * H});
  At(slider, right, {-0.03f * W, -0.19f * H}, {0.3f * W, 0.04f * H});
  Text& value = build.Label(canvas, "ValeurVolume", "", {0.1f * W, 0.06f * H});
  At(value, right, {0.16f * W, -0.19f * H}, {0.1f * W, 0.06f * H});
  slider.onValueChanged().AddListener([v = Ref<Text>(&value)](float x) {
    // Adding 0.5 before the cut rounds to the nearest percent: 0.65 gives 65, and 0.999 gives 100
    // rather than 99.
    if (v) v->SetText(std::to_string(static_cast<int>(x * 100 + 0.5f)) + " %");
  });
  // The label starts empty and only the listener writes it, so the value is set after the listener
  // is added.
  slider.SetValue(0.65f);

  Toggle& toggle = build.MakeToggle(canvas, "Vibrations", "Vibrations", {0.3f * W, 0.06f * H});
  At(toggle, right, {-0.03f * W, -0.28f * H}, {0.3f * W, 0.06f * H});

  Dropdown& languages = build.MakeDropdown(canvas, "DropLangues", {"Français", "English", "ไทย", "Español"},
                                           {0.3f * W, 0.065f * H});
  At(languages, right, {-0.03f * W, -0.37f * H}, {0.3f * W, 0.065f * H});
  languages.SetValueWithoutNotify(2);

  ScrollRect& scroll = build.MakeScrollView(canvas, "Liste", {0.3f * W, 0.3f * H}, {0.3f * W - 20, 0});
  At(scroll, right, {-0.03f * W, -0.57f * H}, {0.3f * W, 0.3f * H});
  scroll.SetAxes(false, true);
  scroll.horizontalScrollbar()->object().SetActive(false);
  RectTransform& content = *scroll.content();
  auto& grid = content.object().AddComponent<GridLayoutGroup>();
  const float cell = 0.06f * H;
  grid.SetCellSize({0.3f * W - 30, cell});
  grid.SetSpacing({0, 0.005f * H});
  grid.SetPadding({5, 5, 5, 5});
  // Room for one column of entries: at H = 1000 this is 14 * 65 + 10 = 920, against 915 for 14
  // cells, 13 gaps and the padding. The view is 300 high, so the list has to scroll. If the cell,
  // spacing or padding above changes, this sum must follow.
  content.SetSizeDelta({0.3f * W - 20, Values::kScrollEntries * (cell + 0.005f * H) + 10});
  for (int i = 1; i <= Values::kScrollEntries; ++i) {
    Button& entry = build.MakeButton(content.object(), "Entree", "Entrée " + std::to_string(i), {0, cell});
    entry.targetGraphic()->SetColor({0.88f, 0.92f, 1, 1});
    // Relies on MakeButton making the label the button's first child. The multiplication comes
    // first because 3 / 4 alone is 0 in integers; a fontSize of 43 gives 32.
    entry.object().transform().GetChild(0)->object().GetComponent<Text>()->SetFontSize(fontSize * 3 / 4);
  }

  InputField& name = build.MakeInputField(canvas, "Surnom", "Votre surnom", {0.3f * W, 0.07f * H});
  At(name, right, {-0.03f * W, -0.78f * H}, {0.3f * W, 0.07f * H});
  // This field holds accented text; the next one stays empty to show its placeholder.
  name.SetText("Joueur Ñandú");
  InputField& empty = build.MakeInputField(canvas, "SurnomVide", "Votre surnom", {0.3f * W, 0.07f * H});
  At(empty, right, {-0.03f * W, -0.87f * H}, {0.3f * W, 0.07f * H});
}

void Build(Engine& engine) {
  const Vec2 screen = UiScreen::Open(engine);
  UiBuilder build(UiSprites::Style());
  SceneObject& canvas = UiBuilder::Canvas(engine);
  BuildLeftPanel(build, canvas, screen);
  BuildRightPanel(build, canvas, screen);
}

}  // namespace

void RegisterUiTestScene(Engine& engine) { engine.scenes().Register(kUiTestScene, "ui", Build); }

}  // namespace app
