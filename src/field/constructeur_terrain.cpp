/*
 * Builds a court under a "Decors" root object. Build hides what an earlier decor may have shown,
 * then either surrounds the scene's custom court or picks a built-in decor and lays it out. The
 * chosen number goes into c_.Decor before the layout starts, because the line, sun and gravel
 * steps read it from there. Created objects hang under the root, so destroying it before a rebuild
 * clears them together, while scene objects such as the sun and the shadow plane are changed in
 * place. The rule set r_ switches the differences between modes.
 */
#include "field/constructeur_terrain.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/settings_store.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "field/build_scene.h"
#include "field/decor_manager.h"
#include "field/decors_integres.h"
#include "field/materiaux_terrain.h"
#include "field/ressources_decor.h"
#include "profile/progression.h"
#include "profile/store_reader.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

struct Valeurs {
  static constexpr float kHauteurHorsJeu = 12;  // above the highest lob
  static constexpr float kHauteurLigne = 0.3f;  // behind the line: under the ball in hand
  static constexpr float kLargeHorsJeu = 12;
  static constexpr Vec3 kFondRotation{90, 0, -180};  // upright, facing the thrower
  static constexpr Vec3 kFondEchelle{3.6f, 2.48f, 3.6f};
  static constexpr Vec3 kSonde{0, 0, 3};
  static constexpr Vec3 kSondeBoite{10, 10, 10};
  static constexpr Vec3 kCotesRotation{90, 0, 0};
  static constexpr Vec3 kFondLigneRotation{90, 0, -90};
  static constexpr Vec3 kTourneEnfant4{270, 0, -90};
  static constexpr Vec3 kOmbrePosition3{0, 1.6f, -0.07f};
  static constexpr float kCutoffOmbres2 = 0.6f;
  static constexpr float kTriggerSol = 1.05f;
  static constexpr float kDecalageGraviers = 0.16f;
  static constexpr engine::Color kGris{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kNoir{0, 0, 0, 1};
  // The side strip's colours on decors 0 and 2.
  static constexpr engine::Color kGravCorvanne = Octets(188, 188, 188);
  static constexpr engine::Color kGravLisandre = Octets(219, 224, 208);
};

// Each call adds one more collider, so an object can carry a solid box and a trigger at once, as
// PoseSol needs.
engine::BoxCollider& Boite(SceneObject& o, Vec3 taille, bool trigger, const engine::PhysicsMaterial& m = {}) {
  engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize(taille);
  box.SetTrigger(trigger);
  box.SetMaterial(m);
  return box;
}

// The material a renderer draws with, made its own so changing it leaves
// the shared one as it is.
engine::Material& Propre(engine::MeshRenderer& r) {
  // Dereferences the current material, so the renderer must already have one.
  r.material = std::make_shared<engine::Material>(*r.material);
  return *r.material;
}

void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

engine::MeshRenderer* Rendu(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

engine::Light* Lampe(const engine::Ref<SceneObject>& o) { return o ? o->GetComponent<engine::Light>() : nullptr; }

}  // namespace

// The result lies in 0 to kDecors - 1, so Build can index the decor tables with it. The tutorial
// is fixed at 0, the level choice maps the stored level through PourNiveau, and other choices take
// Progression::Decor as it is.
int ConstructeurTerrain::ChoisitDecor() {
  if (r_.choix == ReglesTerrain::Choix::Tutoriel) return 0;
  int level = 0;
  int decor = Progression::Decor;
  if (r_.choix == ReglesTerrain::Choix::Niveau) {
    const engine::SettingsStore* store = Progression::Store();
    level = store ? StoreReader::Int(*store, "level").value_or(0) : 0;
    decor = DecorsIntegres::PourNiveau(level, Progression::Decor);
  }
  if (decor >= 0 && decor < ChampsDecor::kDecors) return decor;
  // No court for it: the player's custom decor is not there, or the choice is unknown.
  engine::Log::Warning("Build decor: no court for decor ", decor, " at level ", level, "; decor 0 instead");
  return 0;
}

void ConstructeurTerrain::Build() {
  if (r_.annonceChoix) engine::Log::Warning("Build decor => ", Progression::Decor);
  for (const auto& o : c_.Sols) Montre(o, false);
  for (const auto& o : c_.Bords) Montre(o, false);
  Montre(c_.FondCustom, false);
  // Hidden before either path starts: SetGraviers takes an active RefProb as the sign of a custom
  // court, so one left on from an earlier build would give a built-in decor the custom gravel.
  Montre(c_.RefProb, false);
  // TrouveUnTerrain stands last because it can write missing keys; it runs only when decor -1 is
  // asked for outside the tutorial. When it finds no complete decor, the built-in path follows,
  // and there a bare -1 fails ChoisitDecor's range test and becomes 0.
  if (r_.choix != ReglesTerrain::Choix::Tutoriel && Progression::Decor == -1 && DecorManager::TrouveUnTerrain(e_)) {
    Entoure();
    BuildCustom();
    return;
  }
  c_.Decor = ChoisitDecor();

  // The old root goes first, so that a rebuild does not leave two objects of this name and a later
  // Find meets the new one.
  if (SceneObject* ancien = e_.Find("Decors")) e_.DestroyImmediate(*ancien);
  SceneObject& decors = e_.CreateObject("Decors");
  engine::Log::Info("Build decor ", c_.Decor);
  const DecorIntegre& d =
      r_.choix == ReglesTerrain::Choix::Tutoriel ? DecorsIntegres::Tutoriel() : DecorsIntegres::Table()[c_.Decor];

  if (r_.traceEtGraviers) {
    if (engine::MeshRenderer* r = Rendu(c_.DiffuseTrace); r && r->material)
      r->material->SetColor("_BaseColor", c_.CouleurTrace[c_.Decor]);
    if (g_ && g_->Graviers)
      for (int i = 0; i < ChampsGraviers::kGraviers && i < g_->Graviers->transform().childCount(); ++i)
        if (auto* r = g_->Graviers->transform().GetChild(i)->object().GetComponent<engine::MeshRenderer>())
          r->material = g_->GraviersMat[c_.Decor];
  }
  // Hidden by default; PoseOmbre shows it again for a decor that has an overlay.
  Montre(c_.PlaneOmbre, false);
  if (engine::Light* soleil = Lampe(c_.Soleil); soleil && r_.ombresDures) soleil->softShadows = false;

  RessourcesDecor::Prepare(e_, RessourcesDecor::DuDecor(d, c_.Decor));
  Pose(d, decors);
  if (r_.graviers != ReglesTerrain::Graviers::Aucun) SetGraviers();
}

void ConstructeurTerrain::Pose(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  PoseSol(d, decors);
  Alentours(decors, c_.Decor);

  SceneObject& fond = engine::Primitives::Create(e_, engine::PrimitiveType::Plane, "fond", &decors,
                                                 e_.resources().Load<engine::Material>(e_, d.fond), d.fondPosition,
                                                 V::kFondEchelle);
  fond.transform().SetEulerAngles(V::kFondRotation);
  fond.GetComponent<engine::MeshRenderer>()->castShadows = false;

  // One cube map serves both the probe and the sky, so that reflections match the sky that is
  // drawn.
  auto ciel = e_.resources().Load<engine::CubeMap>(e_, d.ciel);
  SceneObject& reflets = e_.CreateObject("reflections", &decors);
  reflets.transform().SetPosition(V::kSonde);
  engine::ReflectionProbe& probe = reflets.AddComponent<engine::ReflectionProbe>();
  probe.cubemap = ciel;
  probe.size = V::kSondeBoite;
  probe.intensity = d.reflets;
  Lumiere(d);
  if (engine::Renderer* renderer = e_.GetSystem<engine::Renderer>()) renderer->environment().sky = ciel;

  PoseLignes(d, decors);
  PoseOmbre(d);
  // With ombresDures the decor decides either way; without it a decor can turn soft shadows on but
  // not off, and otherwise the light keeps its setting.
  if (engine::Light* soleil = Lampe(c_.Soleil); soleil && (d.ombresDouces || r_.ombresDures))
    soleil->softShadows = d.ombresDouces;
  HorsJeu(d, decors);
}

void ConstructeurTerrain::Entoure() {
  Montre(c_.Boulodrome2, false);
  // The custom court's play ends as decor 0's; its surroundings are ours.
  if (SceneObject* ancien = e_.Find("Decors")) e_.DestroyImmediate(*ancien);
  SceneObject& decors = e_.CreateObject("Decors");
  Alentours(decors, 0);
  HorsJeu(DecorsIntegres::Table()[0], decors);
  if (engine::Renderer* renderer = e_.GetSystem<engine::Renderer>())
    renderer->environment().sky = e_.resources().Load<engine::CubeMap>(e_, DecorsIntegres::Table()[0].ciel);
}

void ConstructeurTerrain::Alentours(SceneObject& decors, int decor) {
  // The ground around the court, which aiming rays find past its edges.
  SceneObject& alentours = engine::Primitives::Create(
      e_, engine::PrimitiveType::Plane, "Alentours", &decors,
      e_.resources().Load<engine::Material>(e_, RessourcesDecor::Alentours(decor)),
      {0, BuildScene::kHautSol - 0.01f, 5}, {30, 1, 30});
  alentours.SetLayer(BuildScene::kCoucheBords);
  // A box 1 high centred at -0.5 has its top at 0, level with the drawn plane, so what lands there
  // rests on the visible surface.
  Boite(alentours, {10, 1, 10}, false, MateriauxTerrain::kSol).SetCenter({0, -0.5f, 0});
  alentours.GetComponent<engine::MeshRenderer>()->castShadows = false;
}

void ConstructeurTerrain::PoseSol(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  auto base = d.matSol ? e_.resources().Load<engine::Material>(e_, d.matSol) : c_.TexturesSol.at(d.texturesSol);
  engine::MeshRenderer* sol = nullptr;
  // The two grounds exclude each other: the scene's court model, or the cube built below when the
  // decor has its own.
  Montre(c_.Boulodrome2, !d.sol);
  if (d.sol) {
    SceneObject& o =
        engine::Primitives::Create(e_, engine::PrimitiveType::Cube, "sol", &decors, base, d.solPosition, d.solEchelle);
    o.SetLayer(BuildScene::kCoucheTerrain);
    Boite(o, Vec3::One(), false, MateriauxTerrain::kSol);
    // A second box around the solid one. At 1.05 it reaches 0.525 from the centre against 0.5, so
    // it sticks out past each face and a ball resting on the ground still overlaps the trigger.
    Boite(o, Vec3::One() * V::kTriggerSol, true);
    sol = o.GetComponent<engine::MeshRenderer>();
  } else if (c_.Boulodrome2) {
    engine::Transform& cadre = c_.Boulodrome2->transform();
    // The model's parts are found by index: child 3 carries the ground's renderer and child 4 gets
    // a fixed turn. Reordering the model's children would break both.
    cadre.GetChild(4)->SetLocalEulerAngles(V::kTourneEnfant4);
    sol = cadre.GetChild(3)->object().GetComponent<engine::MeshRenderer>();
    sol->material = base;
  }
  if (!sol) return;
  if (r_.reglagesSol) {
    sol->reflectionProbes = false;
    sol->castShadows = false;
  }
  if (d.tiling || d.couleurSol) {
    // The base material may be shared with other users, so it is copied first; a decor without
    // tiling or colour keeps drawing with the shared one.
    engine::Material& m = Propre(*sol);
    if (d.tiling) m.mainTextureScale = *d.tiling;
    if (d.couleurSol) m.SetColor("_BaseColor", *d.couleurSol);
  }
}

void ConstructeurTerrain::PoseLignes(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  using L = DecorIntegre::Lignes;
  if (d.lignes == L::Aucune) return;
  auto matiere = d.lignes == L::MatLignes ? c_.MatLignes
                                          : e_.resources().Load<engine::Material>(
                                                e_, d.lignes == L::Peintes ? "mat/lignes" : "mat/defaut");
  for (const DecorIntegre::Ligne& l : d.lignesPoses) {
    Vec3 echelle = l.echelle;
    if (c_.Decor == 2 && r_.profondeurLignes2) echelle.z = *r_.profondeurLignes2;
    SceneObject& ligne =
        engine::Primitives::Create(e_, engine::PrimitiveType::Cylinder, l.nom, &decors, matiere, l.position, echelle);
    // A position beyond z = 7 marks the back line, which gets the extra -90 turn: a line at z 8 is
    // laid as the back line, one at z 6 as a side line.
    ligne.transform().SetEulerAngles(l.position.z > 7 ? V::kFondLigneRotation : V::kCotesRotation);
    ligne.GetComponent<engine::MeshRenderer>()->castShadows = r_.lignesOmbres;
  }
}

void ConstructeurTerrain::PoseOmbre(const DecorIntegre& d) {
  using V = Valeurs;
  // Build has already hidden the plane, so returning here leaves the decor without an overlay.
  // Further down the material is changed in place, not copied.
  if (d.ombre == DecorIntegre::Ombre::Cachee || !c_.PlaneOmbre) return;
  Montre(c_.PlaneOmbre, true);
  engine::MeshRenderer* r = Rendu(c_.PlaneOmbre);
  if (!r || !r->material) return;
  if (d.ombre == DecorIntegre::Ombre::Ombres) {
    c_.PlaneOmbre->transform().SetLocalPosition(V::kOmbrePosition3);
    r->material->mainTexture = c_.ombres;
    if (r_.cutoffOmbres3) r->material->SetFloat("_Cutoff", *r_.cutoffOmbres3);
    if (r_.couleurOmbres3) r->material->SetColor("Color", *r_.couleurOmbres3);
  } else {
    r->material->mainTexture = c_.ombres2;
    r->material->SetFloat("_Cutoff", V::kCutoffOmbres2);
  }
}

void ConstructeurTerrain::Lumiere(const DecorIntegre& d) {
  using V = Valeurs;
  if (engine::Renderer* renderer = e_.GetSystem<engine::Renderer>()) {
    engine::AmbientLight& ambiante = renderer->environment().ambient;
    ambiante.sky = d.ambiante;
    if (d.ambianteDegrade) {
      ambiante.mode = engine::AmbientMode::Gradient;
      ambiante.equator = V::kGris;
      ambiante.ground = V::kNoir;
    }
  }
  engine::Light* soleil = Lampe(c_.Soleil);
  if (!soleil) return;
  soleil->color = d.couleurSoleil;
  soleil->intensity = d.intensiteSoleil;
  // Decor 4's own sun angle counts only under rules with soleilDecor4; for the other decors a
  // rotation in the table is enough.
  if (d.rotationSoleil && (c_.Decor != 4 || r_.soleilDecor4)) c_.Soleil->transform().SetEulerAngles(*d.rotationSoleil);
}

void ConstructeurTerrain::HorsJeu(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  const float large = V::kLargeHorsJeu, h = V::kHauteurHorsJeu, x = d.demiLargeurJeu;
  const float hLigne = BuildScene::kHautSol + V::kHauteurLigne;
  struct Volume {
    const char* nom;
    Vec3 centre, taille;
  };
  // Each volume's inner face lies on an edge of play: with x = 2 the left one is centred at -2 - 6
  // = -8 and is 12 wide, so it spans -14 to -2. Three of them stand from -1 to 11 in height. The
  // line's is low: centre (hLigne - 1) / 2 with height hLigne + 1 runs from -1 up to hLigne. All
  // are triggers, so they detect without blocking.
  const Volume volumes[] = {
      {"HorsJeuGauche", {-x - large / 2, h / 2 - 1, 6}, {large, h, 2 * large}},
      {"HorsJeuDroite", {x + large / 2, h / 2 - 1, 6}, {large, h, 2 * large}},
      {"HorsJeuFond", {0, h / 2 - 1, d.fondJeu + large / 2}, {2 * x, h, large}},
      {"HorsJeuLigne", {0, (hLigne - 1) / 2, BuildScene::kZLigne - large / 2}, {2 * x, hLigne + 1, large}},
  };
  for (const Volume& v : volumes) {
    SceneObject& o = e_.CreateObject(v.nom, &decors);
    o.transform().SetPosition(v.centre);
    Boite(o, v.taille, true);
    if (c_.EquipeHorsJeu) c_.EquipeHorsJeu(o);
  }
}

void ConstructeurTerrain::SetGraviers() {
  using V = Valeurs;
  const int grav = Progression::Grav;
  engine::Log::Info(r_.logGraviers, grav);
  if (!g_) return;
  const int n = ChampsGraviers::kGraviers;
  auto patch = [&](int i) -> engine::SceneObject* {
    return g_->Graviers && i < g_->Graviers->transform().childCount() ? &g_->Graviers->transform().GetChild(i)->object()
                                                                       : nullptr;
  };
  // The last grav patches are shown: with 5 patches and grav 2, i >= 3 leaves patches 3 and 4 on.
  // A value outside 0 to n leaves them as they are.
  if (grav >= 0 && grav <= n)
    for (int i = 0; i < n; ++i)
      if (SceneObject* p = patch(i)) p->SetActive(i >= n - grav);

  engine::MeshRenderer* bande = Rendu(g_->GraviersCote);
  if ((c_.Decor == 0 || c_.Decor == 2) && grav >= 1 && bande && bande->material) {
    // Setting 1 uses entry 0; a setting above n uses the last entry, so 7 with n = 5 gives index
    // 4.
    bande->material->mainTexture = g_->texGrav[std::min(grav, n) - 1];
    const bool perso = c_.RefProb && c_.RefProb->activeInHierarchy();
    if (perso && g_->CustomGravMat) {
      // Every custom court shows its own gravel colour, whatever decor number it holds.
      bande->material->color = g_->CustomGravMat->color;
    } else if (r_.bande == ReglesTerrain::Bande::ParDecor) {
      bande->material->color = c_.Decor == 0 ? V::kGravCorvanne : V::kGravLisandre;
    } else if (SceneObject* p1 = patch(0)) {
      if (auto* r = p1->GetComponent<engine::MeshRenderer>(); r && r->material) bande->material->color = r->material->color;
    }
  } else {
    Montre(g_->GraviersCote, false);
  }

  if (g_->Graviers) {
    // x is set outright, not added to, so calling this again does not shift the gravel further.
    // Decors 0 and 2 keep the position they have.
    Vec3 p = g_->Graviers->transform().position();
    if (c_.Decor == 1) p.x = V::kDecalageGraviers;
    if (c_.Decor == 3 || c_.Decor == 4) p.x = -V::kDecalageGraviers;
    g_->Graviers->transform().SetPosition(p);
  }
  // Replaces whatever material the patches had, hidden ones included, so that they agree with the
  // strip's custom colour.
  if (c_.RefProb && c_.RefProb->activeInHierarchy())
    for (int i = 0; i < n; ++i)
      if (SceneObject* p = patch(i))
        if (auto* r = p->GetComponent<engine::MeshRenderer>()) r->material = g_->CustomGravMat;
}

}  // namespace game
