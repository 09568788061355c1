#include "field/build_scene.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/settings_store.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "field/decor_manager.h"
#include "field/decors_integres.h"
#include "field/materiaux_terrain.h"
#include "field/ressources_decor.h"
#include "engine/render/primitives.h"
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
  static constexpr engine::Color kBlanc{1, 1, 1, 1};
  // The laths that show the jack zone.
  static constexpr float kZoneGauche = -1.018f, kZoneDroite = 1.11f, kZoneFond = 6.89f;
};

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
  r.material = std::make_shared<engine::Material>(*r.material);
  return *r.material;
}

void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

SceneObject& BuildBordures(engine::Engine& e) {
  using V = Valeurs;
  SceneObject& root = e.CreateObject("Bordures");
  root.SetTag("bordure");
  auto bois = MateriauxTerrain::Bois(e, {0.2f, 4});
  const float l = 0.03f, h = 0.01f, y = BuildScene::kHautSol + h / 2;
  const float longueur = V::kZoneFond - BuildScene::kZLigne;
  const float zMilieu = (V::kZoneFond + BuildScene::kZLigne) / 2;
  const Vec3 cote{l, h, longueur};
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte gauche", &root, bois, {V::kZoneGauche - l / 2, y, zMilieu}, cote);
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte droite", &root, bois, {V::kZoneDroite + l / 2, y, zMilieu}, cote);
  engine::Primitives::Create(e, engine::PrimitiveType::Cube, "latte fond", &root, bois, {(V::kZoneGauche + V::kZoneDroite) / 2, y, V::kZoneFond + l / 2},
                   {V::kZoneDroite - V::kZoneGauche + 2 * l, h, l});
  return root;
}

}  // namespace

void BuildScene::RegisterTemplates(engine::Engine& engine) { engine.templates().Register("Bordures", BuildBordures); }

int BuildScene::ChoisitDecor() {
  const engine::SettingsStore* store = Progression::Store();
  const int level = store ? StoreReader::Int(*store, "level").value_or(0) : 0;
  const int decor = DecorsIntegres::PourNiveau(level, Progression::Decor);
  if (decor >= 0 && decor < kDecors) return decor;
  // No court for it: the player's custom decor is not there, or the choice is unknown.
  engine::Log::Warning("Build decor: no court for decor ", decor, " at level ", level, "; decor 0 instead");
  return 0;
}

void BuildScene::Build() {
  engine::Engine& e = engine();
  for (const auto& o : Sols) Montre(o, false);
  for (const auto& o : Bords) Montre(o, false);
  Montre(FondCustom, false);
  Montre(RefProb, false);
  if (Progression::Decor == -1 && DecorManager::TrouveUnTerrain(e))
    engine::Log::Info("Build decor: the custom court is not built yet; the level's decor instead");
  Decor = ChoisitDecor();

  if (SceneObject* ancien = e.Find("Decors")) e.DestroyImmediate(*ancien);
  SceneObject& decors = e.CreateObject("Decors");
  engine::Log::Info("Build decor ", Decor);

  if (DiffuseTrace)
    if (auto* r = DiffuseTrace->GetComponent<engine::MeshRenderer>(); r && r->material)
      r->material->SetColor("_BaseColor", CouleurTrace[Decor]);
  if (Graviers)
    for (int i = 0; i < kGraviers && i < Graviers->transform().childCount(); ++i)
      if (auto* r = Graviers->transform().GetChild(i)->object().GetComponent<engine::MeshRenderer>())
        r->material = GraviersMat[Decor];
  Montre(PlaneOmbre, false);
  engine::Light* soleil = Soleil ? Soleil->GetComponent<engine::Light>() : nullptr;
  if (soleil) soleil->softShadows = false;

  RessourcesDecor::Prepare(e, RessourcesDecor::DuDecor(Decor));
  Pose(DecorsIntegres::Table()[Decor], decors);
  SetGraviers();
}

void BuildScene::Pose(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  engine::Engine& e = engine();
  PoseSol(d, decors);
  // The ground around the court, which aiming rays find past its edges.
  SceneObject& alentours = engine::Primitives::Create(
      e, engine::PrimitiveType::Plane, "Alentours", &decors,
      e.resources().Load<engine::Material>(e, RessourcesDecor::Alentours(Decor)), {0, kHautSol - 0.01f, 5},
      {30, 1, 30});
  alentours.SetLayer(kCoucheBords);
  Boite(alentours, {10, 1, 10}, false, MateriauxTerrain::kSol).SetCenter({0, -0.5f, 0});
  alentours.GetComponent<engine::MeshRenderer>()->castShadows = false;

  SceneObject& fond = engine::Primitives::Create(e, engine::PrimitiveType::Plane, "fond", &decors, e.resources().Load<engine::Material>(e, d.fond),
                                             d.fondPosition, V::kFondEchelle);
  fond.transform().SetEulerAngles(V::kFondRotation);
  fond.GetComponent<engine::MeshRenderer>()->castShadows = false;

  auto ciel = e.resources().Load<engine::CubeMap>(e, d.ciel);
  SceneObject& reflets = e.CreateObject("reflections", &decors);
  reflets.transform().SetPosition(V::kSonde);
  engine::ReflectionProbe& probe = reflets.AddComponent<engine::ReflectionProbe>();
  probe.cubemap = ciel;
  probe.size = V::kSondeBoite;
  probe.intensity = d.reflets;
  Lumiere(d);
  if (engine::Renderer* renderer = e.GetSystem<engine::Renderer>()) renderer->environment().sky = ciel;

  if (d.lignes != DecorIntegre::Lignes::Aucune) {
    auto matiere = d.lignes == DecorIntegre::Lignes::Peintes ? e.resources().Load<engine::Material>(e, "mat/lignes")
                                                              : MatLignes;
    for (const DecorIntegre::Ligne& l : d.lignesPoses) {
      SceneObject& ligne = engine::Primitives::Create(e, engine::PrimitiveType::Cylinder, l.nom, &decors, matiere, l.position, l.echelle);
      ligne.transform().SetEulerAngles(l.position.z > 7 ? V::kFondLigneRotation : V::kCotesRotation);
      ligne.GetComponent<engine::MeshRenderer>()->castShadows = false;
    }
  }

  if (d.ombre != DecorIntegre::Ombre::Cachee && PlaneOmbre) {
    Montre(PlaneOmbre, true);
    if (auto* r = PlaneOmbre->GetComponent<engine::MeshRenderer>(); r && r->material) {
      if (d.ombre == DecorIntegre::Ombre::Ombres) {
        PlaneOmbre->transform().SetLocalPosition(V::kOmbrePosition3);
        r->material->mainTexture = ombres;
      } else {
        r->material->mainTexture = ombres2;
        r->material->SetFloat("_Cutoff", V::kCutoffOmbres2);
      }
    }
  }
  if (engine::Light* soleil = Soleil ? Soleil->GetComponent<engine::Light>() : nullptr)
    soleil->softShadows = d.ombresDouces;
  HorsJeu(d, decors);
}

void BuildScene::PoseSol(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  engine::Engine& e = engine();
  auto base = d.matSol ? e.resources().Load<engine::Material>(e, d.matSol) : TexturesSol.at(d.texturesSol);
  engine::MeshRenderer* sol = nullptr;
  Montre(Boulodrome2, !d.sol);
  if (d.sol) {
    SceneObject& o = engine::Primitives::Create(e, engine::PrimitiveType::Cube, "sol", &decors, base, d.solPosition, d.solEchelle);
    o.SetLayer(kCoucheTerrain);
    Boite(o, Vec3::One(), false, MateriauxTerrain::kSol);
    Boite(o, Vec3::One() * V::kTriggerSol, true);
    sol = o.GetComponent<engine::MeshRenderer>();
  } else if (Boulodrome2) {
    engine::Transform& cadre = Boulodrome2->transform();
    cadre.GetChild(4)->SetLocalEulerAngles(V::kTourneEnfant4);
    sol = cadre.GetChild(3)->object().GetComponent<engine::MeshRenderer>();
    sol->material = base;
  }
  if (!sol) return;
  sol->reflectionProbes = false;
  sol->castShadows = false;
  if (d.tiling || d.couleurSol) {
    engine::Material& m = Propre(*sol);
    if (d.tiling) m.mainTextureScale = *d.tiling;
    if (d.couleurSol) m.SetColor("_BaseColor", *d.couleurSol);
  }
}

void BuildScene::Lumiere(const DecorIntegre& d) {
  using V = Valeurs;
  if (engine::Renderer* renderer = engine().GetSystem<engine::Renderer>()) {
    engine::AmbientLight& ambiante = renderer->environment().ambient;
    ambiante.sky = d.ambiante;
    if (d.ambianteDegrade) {
      ambiante.mode = engine::AmbientMode::Gradient;
      ambiante.equator = V::kGris;
      ambiante.ground = V::kNoir;
    }
  }
  engine::Light* soleil = Soleil ? Soleil->GetComponent<engine::Light>() : nullptr;
  if (!soleil) return;
  soleil->color = d.couleurSoleil;
  soleil->intensity = d.intensiteSoleil;
  if (d.rotationSoleil) Soleil->transform().SetEulerAngles(*d.rotationSoleil);
}

void BuildScene::HorsJeu(const DecorIntegre& d, SceneObject& decors) {
  using V = Valeurs;
  const float large = V::kLargeHorsJeu, h = V::kHauteurHorsJeu, x = d.demiLargeurJeu;
  const float hLigne = kHautSol + V::kHauteurLigne;
  struct Volume {
    const char* nom;
    Vec3 centre, taille;
  };
  const Volume volumes[] = {
      {"HorsJeuGauche", {-x - large / 2, h / 2 - 1, 6}, {large, h, 2 * large}},
      {"HorsJeuDroite", {x + large / 2, h / 2 - 1, 6}, {large, h, 2 * large}},
      {"HorsJeuFond", {0, h / 2 - 1, d.fondJeu + large / 2}, {2 * x, h, large}},
      {"HorsJeuLigne", {0, (hLigne - 1) / 2, kZLigne - large / 2}, {2 * x, hLigne + 1, large}},
  };
  for (const Volume& v : volumes) {
    SceneObject& o = engine().CreateObject(v.nom, &decors);
    o.transform().SetPosition(v.centre);
    Boite(o, v.taille, true);
    if (EquipeHorsJeu) EquipeHorsJeu(o);
  }
}

void BuildScene::SetGraviers() {
  using V = Valeurs;
  CouleurGravLisandre = Octets(219, 224, 208);
  CouleurGravCorvanne = Octets(188, 188, 188);
  const int grav = Progression::Grav;
  engine::Log::Info("===> SetGraviers !! => Grav: ", grav);
  if (Graviers && grav >= 0 && grav <= kGraviers)
    for (int i = 0; i < kGraviers && i < Graviers->transform().childCount(); ++i)
      Graviers->transform().GetChild(i)->object().SetActive(i >= kGraviers - grav);

  engine::MeshRenderer* bande = GraviersCote ? GraviersCote->GetComponent<engine::MeshRenderer>() : nullptr;
  if ((Decor == 0 || Decor == 2) && grav >= 1 && bande && bande->material) {
    bande->material->mainTexture = texGrav[std::min(grav, kGraviers) - 1];
    bande->material->color = Decor == 0 ? CouleurGravCorvanne : CouleurGravLisandre;
  } else {
    Montre(GraviersCote, false);
  }

  if (Graviers) {
    Vec3 p = Graviers->transform().position();
    if (Decor == 1) p.x = V::kDecalageGraviers;
    if (Decor == 3 || Decor == 4) p.x = -V::kDecalageGraviers;
    Graviers->transform().SetPosition(p);
  }
  if (RefProb && RefProb->activeInHierarchy() && Graviers)
    for (int i = 0; i < kGraviers && i < Graviers->transform().childCount(); ++i)
      if (auto* r = Graviers->transform().GetChild(i)->object().GetComponent<engine::MeshRenderer>())
        r->material = CustomGravMat;
}

}  // namespace game
