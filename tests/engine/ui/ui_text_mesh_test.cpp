/*
 * Checks the quads a text mesh adds to a UI draw list and the place it takes among its siblings in
 * the draw order. A stub font with two glyphs keeps the expected corners computable by hand, and
 * one helper puts the same text widget under whichever parent a test passes. The first test builds
 * geometry from the UI, the second reads the layer's items.
 */
#include "engine/ui/ui_text_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Two glyphs side by side in a 2 x 1 texture, each as wide as half a line.
class DeuxChiffres : public Font {
 public:
  std::shared_ptr<Texture> texture() override { return texture_; }
  bool Find(char32_t c, Glyph& g) override {
    if (c != U'1' && c != U'2') return false;
    // The second glyph starts at u 0.5, so its window runs from {0.5, 0} to {1, 1}.
    const float x = c == U'1' ? 0.0f : 0.5f;
    g = {{x, 0}, {x + 0.5f, 1}, 0.5f, 0.5f};
    return true;
  }

 private:
  std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(Image(2, 1));
};

class UiTextMeshTest : public UiFixture, public ::testing::Test {
 protected:
  std::shared_ptr<Font> font = std::make_shared<DeuxChiffres>();

  UiTextMesh& Numero(SceneObject& parent, float z) {
    SceneObject& o = t.engine().CreateObject("Numero", &parent);
    RectTransform::Of(o).SetSizeDelta({100, 100});
    UiTextMesh& texte = o.AddComponent<UiTextMesh>();
    texte.font = font;
    texte.text = "12";
    texte.layout.lineHeight = 40;
    texte.layout.anchor = TextAnchor::MiddleCenter;
    texte.layout.alignment = TextAlignment::Center;
    o.transform().SetLocalPosition({0, 0, z});
    return texte;
  }
};

TEST_F(UiTextMeshTest, GlyphQuadsCentredOnTheWidgetWithTheirTextureWindows) {
  Numero(canvas, 0);
  UiDrawList list;
  list.Build(ui);
  ASSERT_EQ(list.vertices().size(), 8u) << "one quad per glyph";
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].texture.texture, font->texture());
  // Two glyphs of 20 x 40 around the screen's centre (640, 360).
  const auto& v = list.vertices();
  // Two glyphs of 20 make a line of 40, so x runs from 640 - 20 = 620 to 660, and y from 360 - 20
  // = 340 to 380.
  EXPECT_EQ(v[0].position, (Vec2{620, 340}));
  EXPECT_EQ(v[1].position, (Vec2{620, 380})) << "bottom-left, then top-left";
  EXPECT_EQ(v[2].position, (Vec2{640, 380}));
  EXPECT_EQ(v[3].position, (Vec2{640, 340}));
  EXPECT_EQ(v[4].position, (Vec2{640, 340}));
  EXPECT_EQ(v[7].position, (Vec2{660, 340}));
  EXPECT_EQ(v[0].uv, (Vec2{0, 0}));
  EXPECT_EQ(v[2].uv, (Vec2{0.5f, 1}));
  EXPECT_EQ(v[6].uv, (Vec2{1, 1}));
}

TEST_F(UiTextMeshTest, StandingTowardTheViewerItDrawsInFrontOfItsSiblings) {
  for (float z : {0.0f, -10.0f}) {
    SceneObject& bouton = build.Panel(canvas, "Bouton", {100, 100}, {1, 1, 1, 1}).object();
    UiTextMesh& numero = Numero(bouton, z);
    // Created after the number, so at z 0 the star is drawn over it; at z -10 the number moves to
    // the end.
    UiImage& etoile = build.Panel(bouton, "Etoile", {30, 30}, {1, 0.7f, 0, 1});
    const std::vector<UiLayer> layers = ui.Layers();
    ASSERT_EQ(layers.size(), 1u);
    std::vector<Graphic*> ordre;
    for (const UiLayer::Item& item : layers[0].items) ordre.push_back(item.graphic);
    const std::vector<Graphic*> attendu =
        z < 0 ? std::vector<Graphic*>{bouton.GetComponent<UiImage>(), &etoile, &numero}
              : std::vector<Graphic*>{bouton.GetComponent<UiImage>(), &numero, &etoile};
    EXPECT_EQ(ordre, attendu) << "z " << z;
    // Removed at once, or the next pass would find this button's three graphics in the layer too.
    t.engine().DestroyImmediate(bouton);
  }
}

}  // namespace
}  // namespace engine
