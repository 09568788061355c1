#include "engine/render/vegetation_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/core/quat.h"
#include "engine/render/camera_view.h"
#include "support/test_engine.h"

namespace engine {
namespace {

VegetationKind Kind(float perSquareMetre, float minHeight, float maxHeight) {
  VegetationKind k;
  k.perSquareMetre = perSquareMetre;
  k.minHeight = minHeight;
  k.maxHeight = maxHeight;
  k.minWidth = 0.1f;
  k.maxWidth = 0.4f;
  return k;
}

bool InsideClip(const Mat4& vp, Vec3 p) {
  const Vec4 c = vp * Vec4{p.x, p.y, p.z, 1};
  return c.w > 0 && std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
}

// Points a plant can reach: its foot, middle and tip across its width, the
// tip moved by the wind each way.
bool MayShow(const Mat4& vp, const Mat4& model, const VegetationLayers::Plant& p, float sway) {
  for (float up : {0.0f, 0.5f, 1.0f})
    for (float dx : {-0.5f, 0.0f, 0.5f})
      for (float dz : {-0.5f, 0.0f, 0.5f}) {
        const Vec3 world = model.TransformPoint(p.position + Vec3{dx * p.width, up * p.height, dz * p.width});
        const float reach = sway * p.height * up * up;
        for (Vec3 wind : {Vec3{}, Vec3{reach, 0, 0}, Vec3{-reach, 0, 0}, Vec3{0, 0, reach}, Vec3{0, 0, -reach}})
          if (InsideClip(vp, world + wind)) return true;
      }
  return false;
}

// A wide meadow seen from inside it, its edges cutting plants: every plant
// that may show is kept once, with its kind's slot, and none of a kind left
// out; the cells come nearest first.
TEST(VegetationCells, EveryPlantTheViewMayShowIsKeptOnceNearestFirst) {
  testing_support::TestEngine test;
  SceneObject& o = test->CreateObject("meadow");
  o.transform().SetPosition({1, 0.2f, 3});
  o.transform().SetRotation(Quat::Euler(0, 30, 0));
  VegetationLayers& v = o.AddComponent<VegetationLayers>();
  v.size = {20, 16};
  v.detailDensity = 0.8f;
  v.SetKinds({Kind(6, 0.2f, 0.6f), Kind(3, 0.5f, 1.2f), Kind(4, 0.2f, 0.4f)});
  const std::vector<int> slots{1, 0, -1};  // the third kind is drawn elsewhere
  const VegetationCells cells(v, slots);

  CameraView view;
  view.position = {0, 1.5f, -2};
  view.rotation = Quat::LookRotation(Vec3{3, -1.2f, 8}.Normalized(), {0, 1, 0});
  view.fieldOfView = 50;
  view.viewport = {0, 0, 320, 180};
  const Mat4 vp = view.ViewProjection();
  const Mat4 model = o.transform().localToWorldMatrix();
  const float sway = 1.5f;  // a strong wind: tips reach into the view
  std::vector<float> out;
  cells.Order(model, vp, sway, out);
  ASSERT_EQ(out.size() % VegetationCells::kFloatsPerPlant, 0u);

  // Each kept plant by its foot and slot.
  std::map<std::array<float, 4>, int> kept;
  std::vector<float> depths;
  for (std::size_t i = 0; i < out.size(); i += VegetationCells::kFloatsPerPlant) {
    ++kept[{out[i], out[i + 1], out[i + 2], out[i + 3]}];
    EXPECT_NE(out[i + 3], -1.0f);
    const Vec3 foot = model.TransformPoint({out[i], out[i + 1], out[i + 2]});
    depths.push_back((vp * Vec4{foot.x, foot.y, foot.z, 1}).w);
  }
  int shown = 0, culled = 0;
  for (int k = 0; k < 2; ++k) {
    const auto& plants = v.Plants(k);
    for (int i = 0; i < v.DrawnCount(k); ++i) {
      const VegetationLayers::Plant& p = plants[static_cast<std::size_t>(i)];
      const auto it = kept.find({p.position.x, p.position.y, p.position.z, static_cast<float>(slots[k])});
      const bool isKept = it != kept.end();
      if (isKept) {
        EXPECT_EQ(it->second, 1);
      }
      if (MayShow(vp, model, p, sway)) {
        ++shown;
        EXPECT_TRUE(isKept) << "kind " << k << " plant " << i;
      }
      culled += !isKept;
    }
  }
  EXPECT_GT(shown, 200);
  EXPECT_GT(culled, shown / 4);  // behind the camera and beside the view
  EXPECT_EQ(static_cast<int>(kept.size()), cells.plantCount() - culled);

  // Nearest first, to within a cell and a plant.
  for (std::size_t i = 1; i < depths.size(); ++i) EXPECT_LE(depths[i - 1], depths[i] + 1) << i;
  EXPECT_LT(depths.front() + 5, depths.back());
}

}  // namespace
}  // namespace engine
