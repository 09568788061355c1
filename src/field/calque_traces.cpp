/*
 * Lays a transparent, paintable sheet just above the court with a matching collider below it, then
 * paints the sheet where a downward ray meets that collider. Pose builds both; Marque needs the
 * renderer and tex2 that Pose returned, and the same layer number.
 */
#include "field/calque_traces.h"

#include "engine/core/engine.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "field/build_scene.h"
#include "play/marque_sol.h"

namespace game {

using engine::SceneObject;

CalqueTraces CalqueTraces::Pose(engine::Engine& e, int couche) {
  constexpr float largeur = 2 * BuildScene::kDemiLargeur;
  constexpr float longueur = BuildScene::kZFond - BuildScene::kZLigne;
  constexpr float z = (BuildScene::kZFond + BuildScene::kZLigne) / 2;
  CalqueTraces out;
  auto mesh = engine::MeshShapes::Plane(largeur, longueur);
  // The height follows the sheet's 9.9 by 4.2 proportions, about 2.36 rows per column, so a pixel
  // covers a nearly square patch of ground.
  const int w = kPixels, h = static_cast<int>(kPixels * longueur / largeur);
  out.tex = std::make_shared<engine::Texture>(engine::Image(w, h));
  out.tex2 = std::make_shared<engine::Texture>(engine::Image(w, h));
  out.tex2->wrap = engine::TextureWrap::Clamp;
  out.tex2->mipmaps = false;  // single-pixel marks would fade out in the distance
  auto material = std::make_shared<engine::Material>();
  material->mainTexture = out.tex2;
  // Painted white, shown as the darker sand a rolling ball presses down.
  material->color = {0.45f, 0.37f, 0.27f, 0.4f};
  material->renderMode = engine::RenderMode::Transparent;
  SceneObject& calque = e.CreateObject("Traces");
  // The small lift keeps the sheet out of the plane of the court's top, where the two would
  // flicker.
  calque.transform().SetPosition({0, BuildScene::kHautSol + 0.001f, z});
  engine::MeshRenderer& rend = calque.AddComponent<engine::MeshRenderer>(mesh, material);
  rend.castShadows = false;
  out.rend = &rend;

  SceneObject& dessous = e.CreateObject("ColliderTrace");
  dessous.SetLayer(couche);
  dessous.transform().SetPosition({0, -1, z});
  // The collider reuses the visible plane's vertices and uvs at the same x and z, so a hit's
  // textureCoord names the texel straight above it.
  auto forme = std::make_shared<engine::CollisionMesh>();
  forme->vertices = mesh->vertices;
  forme->uvs = mesh->uv;
  forme->indices = mesh->triangles;
  engine::MeshCollider& colli = dessous.AddComponent<engine::MeshCollider>();
  colli.SetMesh(std::move(forme));
  out.colli = &colli;
  return out;
}

void CalqueTraces::Marque(engine::Engine& e, engine::Vec3 pos, float portee, int couche,
                          const engine::MeshRenderer* rend, engine::Texture* tex2) {
  engine::RaycastHit hit;
  // Starting lower puts the ray under the court's top for a position near the ground: from y 0.2
  // it starts at -0.3, 0.7 above the collider.
  const engine::Vec3 origine{pos.x, pos.y - 0.5f, pos.z};
  if (!engine::Physics::Raycast(e, origine, {0, -1, 0}, hit, portee, 1u << couche, true)) return;
  // The layer alone does not identify the sheet's collider, so the name must match the one given
  // in Pose.
  if (!hit.collider || hit.object().name() != "ColliderTrace") return;
  if (!rend || !rend->material || !rend->material->mainTexture || !tex2) return;
  int x = 0, y = 0;
  MarqueSol::PixelDe(*tex2, hit.textureCoord, x, y);
  MarqueSol::Peins(*tex2, x, y, {1, 1, 1, 1});
}

}  // namespace game
