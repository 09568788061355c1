/*
 * Builds the reticle meshes out of flat quads, along with the material that paints them. Marque
 * turns culling off, so a mesh painted with it shows from both sides, whichever way the corners of
 * its quads run.
 */
#include "play/formes_viseur.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_shapes.h"
#include "play/physique_boules.h"

namespace game {

using engine::Material;
using engine::Mesh;
using engine::Vec3;
using P = PhysiqueBoules;

namespace {
constexpr float kLargeurFleche = 0.25f;  // times the arrow's y scale
}  // namespace

std::shared_ptr<Mesh> FormesViseur::Anneau(bool debout, float r0) {
  auto m = std::make_shared<Mesh>();
  const int n = 48;
  const float r1 = 0.5f;
  const Vec3 normal = debout ? Vec3{0, 0, -1} : Vec3{0, 1, 0};
  for (int i = 0; i < n; ++i) {
    // Each of the 48 quads spans 7.5 degrees and ends where the next begins; the last ends on a
    // full turn, which closes the ring. r0 has to stay below the outer radius of 0.5.
    const float a0 = 2 * engine::kPi * i / n, a1 = 2 * engine::kPi * (i + 1) / n;
    auto point = [&](float r, float a) {
      return debout ? Vec3{r * std::cos(a), r * std::sin(a), 0} : Vec3{r * std::cos(a), 0, r * std::sin(a)};
    };
    const Vec3 quad[4] = {point(r0, a0), point(r0, a1), point(r1, a0), point(r1, a1)};
    engine::MeshShapes::AddQuad(*m, quad, normal, {0, 0}, {1, 1});
  }
  return m;
}

std::shared_ptr<Mesh> FormesViseur::Fleche() {
  auto m = std::make_shared<Mesh>();
  const float l = P::kMetresParFleche, w = kLargeurFleche / 2;
  constexpr int kTirets = 7;
  // Seven steps share 0.78 of the length and each dash fills 0.6 of its step. The last dash ends
  // at 6.6 steps, about 0.735 l, leaving a gap before the head at 0.8 l.
  const float pas = 0.78f * l / kTirets;
  for (int i = 0; i < kTirets; ++i) {
    const float x0 = pas * static_cast<float>(i), x1 = x0 + 0.6f * pas;
    const Vec3 tiret[4] = {{x0, -w, 0}, {x1, -w, 0}, {x0, w, 0}, {x1, w, 0}};
    engine::MeshShapes::AddQuad(*m, tiret, {0, 0, -1}, {0, 0}, {1, 1});
  }
  const float base = 0.8f * l, pointe = 0.94f * l;
  // Two corners share the tip, so the quad draws as a triangle.
  const Vec3 tete[4] = {{base, -2.5f * w, 0}, {pointe, 0, 0}, {base, 2.5f * w, 0}, {pointe, 0, 0}};
  engine::MeshShapes::AddQuad(*m, tete, {0, 0, -1}, {0, 0}, {1, 1});
  return m;
}

std::shared_ptr<Material> FormesViseur::Marque(engine::Color couleur) {
  auto m = std::make_shared<Material>();
  m->color = couleur;
  m->lit = false;
  m->cull = engine::CullMode::Off;
  m->renderMode = engine::RenderMode::Transparent;
  m->receiveShadows = false;
  return m;
}

}  // namespace game
