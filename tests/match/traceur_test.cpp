// The ground-mark painters on a small textured ground, with marks in the
// middle and at the very edges of their textures.
#include "match/traceur.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/texture.h"
#include "play/traceur_boule.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Texture;
using engine::Vec3;

constexpr float kLargeur = 2, kProfondeur = 1;  // the ground, centred on the origin
// Both axes have 32 pixels per unit, 64 / 2 and 32 / 1, so a disc in the texture is also round on
// the ground.
constexpr int kW = 64, kH = 32;

std::shared_ptr<Texture> Unie(int w, int h, Color c) {
  engine::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.SetPixel(x, y, c);
  return std::make_shared<Texture>(std::move(img));
}

// The comparison is exact, which works because the colours used here survive the conversion to
// bytes unchanged.
int Compte(const Texture& t, Color c) {
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) n += t.GetPixel(x, y) == c;
  return n;
}

class TraceurTest : public ::testing::Test {
 protected:
  TraceurTest() {
    auto mesh = engine::MeshShapes::Plane(kLargeur, kProfondeur);
    SceneObject& sol = te->CreateObject("sol");
    sol.SetLayer(game::Traceur::kCoucheSol);
    sol.transform().SetPosition({0, -0.5f, 0});
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = Unie(kW, kH, kGris);
    rendSol = &sol.AddComponent<engine::MeshRenderer>(mesh, material);
    // The collision mesh repeats the drawn one, texture coordinates included, so a hit on the
    // ground can be turned into a pixel of its texture.
    auto forme = std::make_shared<engine::CollisionMesh>();
    forme->vertices = mesh->vertices;
    forme->uvs = mesh->uv;
    forme->indices = mesh->triangles;
    sol.AddComponent<engine::MeshCollider>().SetMesh(std::move(forme));

    // A box on another layer beside the ground.
    SceneObject& boite = te->CreateObject("boite");
    boite.SetLayer(3);
    boite.transform().SetPosition({3, -0.5f, 0});
    boite.AddComponent<engine::BoxCollider>();
    te.Step();
  }

  game::Traceur& Traceur() {
    SceneObject& o = te->CreateObject("Traceur");
    auto& t = o.AddComponent<game::Traceur>();
    // The mask is handed over black on purpose: finding it white after the step proves that the
    // painter cleared it when it started.
    t.Details = Unie(kW, kH, kNoir);
    te.Step();
    return t;
  }

  // A plain 0.5 would fall between bytes 127 and 128 and would not compare equal when read back.
  static constexpr Color kGris{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};  // exact in bytes
  static constexpr Color kNoir{0, 0, 0, 1};
  static constexpr Color kBlanc{1, 1, 1, 1};
  testing_support::TestEngine te;
  testing_support::LogCapture log;
  engine::MeshRenderer* rendSol = nullptr;
};

TEST_F(TraceurTest, TheMaskStartsWhiteAndTakesADiscUnderAGroundPoint) {
  game::Traceur& t = Traceur();
  ASSERT_EQ(Compte(*t.Details, kBlanc), kW * kH);

  t.Trace({0, 1, 0});
  EXPECT_TRUE(log.Contains("trace sol"));
  // The painter was given no ground texture; it takes this one from the renderer of the ground it
  // hit.
  EXPECT_EQ(t.tex, rendSol->material->mainTexture);
  EXPECT_EQ(t.BumpColor, kGris);
  // Radius 20 around the middle (32, 16): clipped by the 32 rows.
  const int noirs = Compte(*t.Details, kNoir);
  // A disc of radius 20 cut at 16 rows on either side of its centre covers about 1126 pixels. The
  // upper bound is its bounding box, 41 columns by 32 rows.
  EXPECT_GT(noirs, 1000);
  EXPECT_LT(noirs, 41 * 32 + 1);
  EXPECT_EQ(t.Details->GetPixel(32, kH - 1 - 16), kNoir);
  // The corners are about 36 pixels from the centre, well outside the radius.
  EXPECT_EQ(t.Details->GetPixel(0, 0), kBlanc);
  EXPECT_EQ(t.Details->GetPixel(kW - 1, 0), kBlanc);

  // Above something else than the ground: nothing.
  const engine::Image avant = t.Details->pixels();
  // The first trace has already logged its line, so the log is emptied before checking that these
  // two add none.
  log.Clear();
  t.Trace({3, 1, 0});
  // The point before this one is over the box, which is on another layer; this one has nothing at
  // all below it.
  t.Trace({10, 1, 0});
  EXPECT_EQ(t.Details->pixels().rgba, avant.rgba);
  EXPECT_FALSE(log.Contains("trace"));
}

TEST_F(TraceurTest, MarksAtTheEdgesStayInsideTheTextures) {
  game::Traceur& t = Traceur();
  // A thousandth inside the border, the ray still meets the ground while the pixel found is at the
  // very end of a row or column.
  const float bordX = kLargeur / 2 - 1e-3f, bordZ = kProfondeur / 2 - 1e-3f;
  for (const Vec3 p : {Vec3{-bordX, 1, -bordZ}, Vec3{bordX, 1, bordZ}, Vec3{bordX, 1, -bordZ}}) {
    // A new mask for each corner keeps the counts separate.
    t.Details = Unie(kW, kH, kBlanc);
    t.Trace(p);
    const int noirs = Compte(*t.Details, kNoir);
    // A quarter of the disc is about 314 pixels, and the quarter of its bounding square, 21 by 21,
    // is 441, so the count has to fall between these bounds.
    EXPECT_GT(noirs, 300) << "a corner keeps about a quarter of the disc";
    EXPECT_LT(noirs, 500);
  }
  // Discs wholly or partly off the mask, and a mask smaller than the ground's texture.
  t.Details = Unie(kW, kH, kBlanc);
  // The last centre is one pixel further out than the radius of 20 on both axes, so the disc just
  // misses the mask. The huge one still fits an int when the radius is added.
  for (const auto& [cx, cy] : {std::pair{-1000, 5}, std::pair{5, 1 << 30}, std::pair{-21, -21}})
    t.Circle(nullptr, cx, cy, game::Traceur::kRayon);
  EXPECT_EQ(Compte(*t.Details, kBlanc), kW * kH);
  t.Details = Unie(8, 8, kBlanc);
  // This corner lies near the last pixel of the ground's 64 by 32 texture, far outside a mask of 8
  // by 8.
  t.Trace({bordX, 1, bordZ});
  EXPECT_LE(Compte(*t.Details, kNoir), 64);
}

TEST_F(TraceurTest, TheBallPainterNeedsItsRendererMaterialTextureAndAMeshBelow) {
  auto texture = Unie(kW, kH, kGris);
  SceneObject& vide = te->CreateObject("vide");
  auto& sansMateriau = vide.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Plane(), nullptr);
  SceneObject& nu = te->CreateObject("nu");
  auto& sansTexture = nu.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Plane(),
                                                            std::make_shared<engine::Material>());
  const struct {
    engine::MeshRenderer* rend;
    Vec3 point;
    const char* ligne;
    // The number of white pixels the call must leave: one for a mark, none when the painter gives
    // up. The text before it is the log line that tells at which check it stopped, or null when
    // the ray hits nothing and nothing is logged.
    int blancs;
  } cas[] = {
      {nullptr, {0, 0, 0}, "1", 0},
      {&sansMateriau, {0, 0, 0}, "2", 0},
      {&sansTexture, {0, 0, 0}, "3", 0},
      {rendSol, {3, 0, 0}, "4", 0},                 // a box below
      {rendSol, {0, 0, 0}, "Draw", 1},
      {rendSol, {0, 2, 0}, nullptr, 0},             // the ground beyond `distance`
      {rendSol, {kLargeur / 2 - 1e-4f, 0, kProfondeur / 2 - 1e-4f}, "Draw", 1},  // the last pixel
  };
  // In the last row the point is at 0.99995 of the width, which times 64 is 63.997, so the index
  // must come out as 63 and not 64.
  for (const auto& c : cas) {
    SceneObject& o = te->CreateObject("TraceurBoule");
    auto& t = o.AddComponent<game::TraceurBoule>();
    t.tex = texture;
    // Starts black so that the grey found after the step can only come from copying `tex`. Marks
    // go to this copy, which keeps the shared texture grey for the next row.
    t.tex2 = Unie(kW, kH, kNoir);
    t.rend = c.rend;
    te.Step();
    ASSERT_EQ(Compte(*t.tex2, kGris), kW * kH) << "a copy of the clean texture";
    log.Clear();
    t.Trace(c.point);
    if (c.ligne) {
      EXPECT_TRUE(log.Contains(c.ligne)) << c.ligne;
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(Compte(*t.tex2, kBlanc), c.blancs) << (c.ligne ? c.ligne : "no hit");
    // Removes the painter at once, so that one row's object is not still running in the next.
    te->DestroyImmediate(o);
  }
}

}  // namespace
}  // namespace game_test
