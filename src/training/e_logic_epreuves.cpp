// The layouts of the five trials around the active circle, and what every
// ball on the court is given for its role.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "play/jeux_de_boules.h"
#include "profile/progression.h"
#include "training/e_col_boule.h"
#include "training/e_logic.h"

namespace game {

using engine::Log;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The physical ball is its second child, the one tagged "Ecol".
engine::SphereCollider* Sphere(const SceneObject& o) {
  const engine::Transform& t = o.transform();
  return t.childCount() > 1 ? t.GetChild(1)->object().GetComponent<engine::SphereCollider>() : nullptr;
}

constexpr float kDecalageJauge = 1.5f;  // set 5's drag grows this much per gauge step
constexpr float kHautBoule = 0.175f, kHautBouchon = 0.15f;

// Pointing: the black balls round the jack, (dx, dz) from the circle.
struct Decalage {
  float dx, dz;
};
const std::vector<Decalage> kNoirsPointe[ELogic::kEpreuves] = {
    {{0, 0.12f}, {0.12f, 0}, {-0.12f, 0}},
    {{0, -0.35f}},
    {{0, -0.25f}, {0, 0.25f}},
    {{0.12f, 0.12f}, {-0.12f, 0.12f}, {0, -0.16f}},
    {{-0.3f, -0.35f}, {0.3f, -0.35f}, {0, -0.35f}, {-0.15f, 0}, {0.15f, 0}},
};

}  // namespace

bool ELogic::ParametresJeu(int boule, float jaugePointe, float jaugeTir) {
  JeuxDeBoules::Jauges j;
  if (!JeuxDeBoules::JaugesDuJeu(boule - 1, true, jaugePointe, jaugeTir, j)) {
    Log::Info("pb");
    jauge1 = jauge2 = 0;
    return false;
  }
  jauge1 = j.pointe;
  jauge2 = j.rebond;
  const JeuxDeBoules::Parametres p = JeuxDeBoules::Calcule(j, kDecalageJauge);
  Resistance = p.resistance;
  longFleche = p.longFleche;
  Rebond = p.rebond;
  Log::Info("===choix ", boule - 1);
  Log::Info("===> J1  jauge 1 ", jauge1, " jauge 2 ", jauge2);
  Log::Info("============> Resistance ", Resistance, " Rebond ", Rebond, " Fleche ", longFleche);
  jauge1 = 0;
  return true;
}

Vec3 ELogic::Cercle() const {
  if (indexDistances >= 0 && indexDistances < kCibles && cibles[indexDistances])
    return cibles[indexDistances]->transform().position();
  return {};
}

SceneObject* ELogic::Pose(const char* modele, Vec3 position, Eboule::Type role) {
  SceneObject* o = engine().Spawn(modele, position, engine::Quat::Identity());
  if (!o) return nullptr;
  if (auto* b = o->GetComponent<Eboule>()) b->type = role;
  return o;
}

void ELogic::DropEpreuve(int val) {
  Log::Warning("DROP EPREUVE ", val, " Tir ", Tir ? "True" : "False");
  const Vec3 c = Cercle();
  if (CameraPlan) CameraPlan->transform().SetPosition(c + Vec3{0, 2, 0});
  using T = Eboule::Type;
  if (Tir) {
    switch (val) {
      case 0: Bat = Pose("EBlanche", {c.x, kHautBoule, c.z}, T::BAT); break;
      case 1:
        Bat = Pose("EBlanche", c, T::BAT);
        Pose("ECoch", {c.x, kHautBouchon, c.z - 0.35f}, T::Obstacle);
        break;
      case 2:
        Bat = Pose("EBlanche", c, T::BAT);
        Pose("ENoire", {c.x - 0.13f, kHautBouchon, c.z}, T::Obstacle);
        Pose("ENoire", {c.x + 0.13f, kHautBouchon, c.z}, T::Obstacle);
        break;
      case 3:
        Bat = Pose("EBlanche", c, T::BAT);
        Pose("ENoire", {c.x, c.y, c.z - 0.6f}, T::Obstacle);
        break;
      case 4: Bat = Pose("ECoch", {c.x, kHautBouchon, c.z}, T::BAT); break;
      default: Bat.reset(); break;
    }
  } else {
    Log::Info("Drop pointe");
    Bat.reset();
    for (auto& cible : cibles)
      if (cible) cible->SetActive(false);
    Bat = Pose("ECoch", {c.x, kHautBouchon, c.z}, T::BAT);
    if (val >= 0 && val < kEpreuves)
      for (const Decalage& d : kNoirsPointe[val]) Pose("ENoire", {c.x + d.dx, kHautBoule, c.z + d.dz}, T::Obstacle);
  }
  SetBoules();
}

// A shot's carreau detectors: on every resting ball but the jack, once
// each (a resumed flight keeps the ones it has).
void ELogic::SetShoot() {
  auto detecte = [](SceneObject& o) {
    const engine::Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (t.GetChild(i)->object().tag() == "detecteur") return;
    if (auto* b = o.GetComponent<Eboule>(); b && !b->Bouchon) b->AjouteDetecteur();
  };
  for (const char* tag : {"blanche", "noire"})
    for (SceneObject* o : engine().FindAllWithTag(tag))
      if (Bec != o) detecte(*o);
}

void ELogic::SetBoules() {
  const int jeu = Progression::Boule - 1;
  for (const char* tag : {"blanche", "noire"})
    for (SceneObject* o : engine().FindAllWithTag(tag)) {
      auto* b = o->GetComponent<Eboule>();
      if (!b) continue;
      b->Cam = MainCam;
      b->elo = this;
      if (o->transform().childCount() > 0)
        if (auto* col = o->transform().GetChild(0)->object().GetComponent<EColBoule>()) col->elo = this;
      auto* rendu = o->GetComponent<engine::MeshRenderer>();
      if (rendu && rendu->material) rendu->material = std::make_shared<engine::Material>(*rendu->material);
      auto* rb = o->GetComponent<engine::Rigidbody>();
      auto* sc = Sphere(*o);
      // Maps by ball set; an unknown set keeps the template's looks.
      auto habille = [&](int index) {
        if (!rendu || !rendu->material || index < 0 || index >= kEpreuves) return;
        rendu->material->normalMap = difs[index];
        rendu->material->occlusionMap = Occs[index];
      };
      if (b->type == Eboule::Type::BEC) {
        if (rb) {
          rb->SetUseGravity(false);
          rb->SetDrag(0);
          rb->SetAngularDrag(kRegles.angularDragBoule);
        }
        if (sc) sc->SetMaterial(matTir);
        habille(jeu);
        o->SetName("Bec");
        continue;
      }
      if (sc) sc->SetMaterial(matFin);
      if (rb) {
        rb->SetDrag(0);
        rb->SetAngularDrag(30);
      }
      if (!b->Bouchon) habille(0);
      o->SetName(b->type == Eboule::Type::BAT ? "Bat" : "Obstacle");
    }
}

}  // namespace game
