// The custom court of ConstructeurTerrain: the stored decor keys and the
// camera photo dressed onto the scene's custom-court objects.
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"
#include "engine/render/vegetation_layers.h"
#include "field/build_scene.h"
#include "field/constructeur_terrain.h"
#include "field/couleur_decor.h"
#include "field/decor_manager.h"
#include "field/decors_integres.h"
#include "field/photo_decor.h"
#include "field/pose_fond.h"
#include "field/ressources_decor.h"
#include "field/tailles_vegetation.h"
#include "profile/progression.h"
#include "profile/store_reader.h"

namespace game {

using engine::Color;
using engine::SceneObject;

namespace {

// The decor keys, each 0 when absent or unreadable.
struct Cles {
  // texFond is -1 for the photo, otherwise an index into FondsClassiques. `to` is 0 for no shadow,
  // otherwise one more than its index in `ombre`. tb selects the ground and the border together,
  // and also the vegetation.
  int texFond, texSol, tb, to, quart;
  float tail, rot, hor, ver, densite, vent, soleil, reflets, echelle, cutOmbres, htveget;
  Color fond, lumiere, sol, veget, grav;

  // A null store is accepted: every number becomes 0 and every colour opaque black, just as for
  // keys that cannot be read.
  explicit Cles(const engine::SettingsStore* store) {
    auto i = [store](const char* k) { return store ? StoreReader::Int(*store, k).value_or(0) : 0; };
    auto f = [store](const char* k) { return store ? StoreReader::Float(*store, k).value_or(0.0f) : 0.0f; };
    auto c = [store](const char* r, const char* g, const char* b) {
      const Color noir{0, 0, 0, 1};
      return store ? DecorManager::LitCouleur(*store, r, g, b).value_or(noir) : noir;
    };
    texFond = i("texFond");
    texSol = i("texSol");
    tb = i("tb");
    to = i("to");
    quart = i("quart");
    tail = f("tail");
    rot = f("rot");
    hor = f("hor");
    ver = f("ver");
    densite = f("densite");
    vent = f("vent");
    soleil = f("soleil");
    reflets = f("reflets");
    echelle = f("echelle");
    cutOmbres = f("cutOmbres");
    htveget = f("htveget");
    fond = c("fr", "fg", "fb");
    lumiere = c("lr", "lg", "lb");
    sol = c("sr", "sg", "sb");
    veget = c("vr", "vg", "vb");
    grav = c("gr", "gg", "gb");
  }
};

// An index that must lie in a list: out of range takes `repli`, with a warning.
int Indice(int valeur, std::size_t taille, int repli, const char* cle) {
  // `repli` is returned without being checked against `taille`, so callers whose list may be
  // shorter still test the result before indexing.
  if (valeur >= 0 && static_cast<std::size_t>(valeur) < taille) return valeur;
  engine::Log::Warning("Custom decor: \"", cle, "\" ", valeur, " is out of range; ", repli, " instead");
  return repli;
}

void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// The pointer is borrowed from the renderer, which keeps ownership. It is null when the object,
// its renderer or the material is absent, so callers test it.
engine::Material* Matiere(const engine::Ref<SceneObject>& o) {
  auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
  return r ? r->material.get() : nullptr;
}

}  // namespace

// Decodes the file on every call, with no cache, and leaves the ratio to the caller. Null covers
// no path, no file and a failed decode alike.
std::shared_ptr<engine::Texture> ConstructeurTerrain::LoadPhoto() {
  const std::optional<std::filesystem::path> path = PhotoDecor::Chemin(e_);
  // The fallback name serves only the log line; without a path nothing is opened.
  const std::string nom = path ? path->string() : std::string("/photo.png");
  std::error_code ec;
  if (!path || !std::filesystem::exists(*path, ec)) {
    engine::Log::Info("Pas trouvé ", nom);
    return nullptr;
  }
  std::shared_ptr<engine::Texture> texture = PhotoDecor::Decode(*path);
  if (texture) engine::Log::Info("Trouvé ", nom, " dimensions: ", texture->width(), " - ", texture->height());
  return texture;
}

// Reads all the keys once, then dresses sun, reflections, shadow, background, ground, vegetation
// and gravel from that snapshot. Of the grounds and borders only the chosen pair is switched on;
// the others keep the state they were in.
void ConstructeurTerrain::BuildCustom() {
  const Cles k(Progression::Store());
  if (r_.logQuart) engine::Log::Info("Quart ", k.quart);
  // The shorter list sets the limit, so an accepted tb is valid for both. With five entries in
  // each, a stored 7 becomes 4; with fewer, 4 itself lies outside, hence the tests before each
  // use.
  const int tb = Indice(k.tb, c_.Sols.size() < c_.Bords.size() ? c_.Sols.size() : c_.Bords.size(), 4, "tb");
  Montre(c_.FondCustom, true);
  Montre(c_.RefProb, true);
  if (tb < static_cast<int>(c_.Sols.size())) Montre(c_.Sols[static_cast<std::size_t>(tb)], true);
  if (tb < static_cast<int>(c_.Bords.size())) Montre(c_.Bords[static_cast<std::size_t>(tb)], true);

  if (engine::Light* soleil = c_.Soleil ? c_.Soleil->GetComponent<engine::Light>() : nullptr) {
    // The rules may give the sun a pose of its own; without one it stays where it is, and only its
    // intensity and colour come from the keys.
    if (r_.soleilPerso) {
      c_.Soleil->transform().SetPosition(r_.soleilPerso->position);
      c_.Soleil->transform().SetEulerAngles(r_.soleilPerso->rotation);
    }
    soleil->intensity = k.soleil;
    soleil->color = k.lumiere;
  }
  if (auto* probe = c_.RefProb ? c_.RefProb->GetComponent<engine::ReflectionProbe>() : nullptr)
    probe->intensity = k.reflets;

  Montre(c_.PlaneOmbre, true);
  // 0 hides the plane shown just above, and a value from 1 to the list's size picks entry `to` -
  // 1, so 2 takes ombre[1]. Any other value leaves the plane visible with the texture and cutoff
  // it already has.
  if (k.to == 0) {
    Montre(c_.PlaneOmbre, false);
  } else if (k.to >= 1 && k.to <= static_cast<int>(c_.ombre.size())) {
    if (engine::Material* m = Matiere(c_.PlaneOmbre)) {
      m->mainTexture = c_.ombre[static_cast<std::size_t>(k.to - 1)];
      m->SetFloat("_Cutoff", k.cutOmbres);
    }
  }

  PoseFondPerso(k.texFond, k.fond, k.tail, k.rot, k.hor, k.ver, k.quart);
  PoseSolPerso(tb, k.texSol, k.sol, k.echelle);
  PoseVegetation(tb, k.veget, k.densite, k.vent, k.htveget);

  // Needs both a rule that asks for gravel and a scene that has the gravel fields, since training
  // has none.
  if (r_.graviers != ReglesTerrain::Graviers::Aucun && g_) {
    // One material serves all the gravel pieces, so tinting it once colours every child it is
    // assigned to below. The side strip is tinted through its own renderer.
    if (g_->CustomGravMat) g_->CustomGravMat->color = k.grav;
    if (engine::Material* bande = Matiere(g_->GraviersCote)) bande->color = k.grav;
    if (g_->Graviers)
      for (engine::Transform* p : g_->Graviers->transform().children())
        if (auto* r = p->object().GetComponent<engine::MeshRenderer>()) r->material = g_->CustomGravMat;
    // The track colour derives from the ground's colour, not the gravel's, so that tracks match
    // the soil they are drawn on.
    const Color trace = CouleurDecor::Trace(k.sol);
    if (engine::Material* m = Matiere(c_.DiffuseTrace)) m->SetColor("_BaseColor", trace);
    if (r_.logTrace)
      engine::Log::Info("SET COLOR TRACE  RGBA(", trace.r, ", ", trace.g, ", ", trace.b, ", ", trace.a, ")");
    SetGraviers();
  }
}

void ConstructeurTerrain::PoseFondPerso(int texFond, Color teinte, float tail, float rot, float hor, float ver,
                                        int quart) {
  SceneObject* fond = c_.FondCustom.get();
  if (!fond) return;
  engine::Material* m = Matiere(c_.FondCustom);
  if (m) m->color = teinte;
  engine::Log::Info("----PhotoSurFond");
  engine::Log::Info("texture: ", texFond);
  std::shared_ptr<engine::Texture> photo = LoadPhoto();
  // The photo is decoded whatever the key says, but used only when the key is -1 and the decode
  // succeeded; every other case takes the classic branch.
  const bool avecPhoto = photo && texFond == -1;
  int classique = texFond;
  if (avecPhoto) {
    // Updated only when the photo is used, and needed by PoseFond::Photo below. A 4000 x 3000
    // photo gives 0.75.
    c_.ratio = static_cast<float>(photo->height()) / static_cast<float>(photo->width());
    if (m) m->mainTexture = photo;
    engine::Log::Info("=> Ratio photo: ", c_.ratio);
  } else {
    // Without a usable photo the first classic background stands in.
    classique = texFond == -1 ? 0 : Indice(texFond, c_.FondsClassiques.size(), 0, "texFond");
    // The bound is tested again because the fallback index 0 does not exist in an empty list; the
    // material then keeps its texture.
    if (m && classique < static_cast<int>(c_.FondsClassiques.size()))
      m->mainTexture = c_.FondsClassiques[static_cast<std::size_t>(classique)];
    engine::Log::Info("Dimensions photo => Pas trouvée...");
  }

  PoseFond::Ciel(e_, avecPhoto ? -1 : classique);
  // The steps run in a fixed order: RetirePivot before the sizing, then the shift, and Pivot last
  // with the rotation.
  PoseFond::RetirePivot(e_, *fond);
  if (avecPhoto) {
    engine::Log::Info("ratio <= Capture.ratio");
    engine::Log::Info("--- 2 ---> Taille ", tail);
    PoseFond::Photo(*fond, tail, c_.ratio);
  } else {
    engine::Log::Info("ratio ====> Carré quart 1");
    engine::Log::Info("--- 3 ---> texture ", classique);
    PoseFond::Classique(*fond, classique, tail);
  }
  PoseFond::Decale(*fond, hor, ver);
  PoseFond::Pivot(e_, *fond, rot, quart, avecPhoto);
}

void ConstructeurTerrain::PoseSolPerso(int tb, int texSol, Color couleur, float echelle) {
  engine::Log::Info(r_.logSol, tb, " texsol ", texSol);
  // tb may be the fallback 4 with fewer grounds than that, and an empty texture list would leave
  // even index 0 invalid.
  if (tb >= static_cast<int>(c_.Sols.size()) || c_.TexturesSol.empty()) return;
  const int entree = Indice(texSol, c_.TexturesSol.size(), 0, "texSol");
  auto* r = c_.Sols[static_cast<std::size_t>(tb)]->GetComponent<engine::MeshRenderer>();
  if (!r) return;
  // Works on a copy, since the tint and tiling set below would otherwise alter the shared entry of
  // TexturesSol for every other user of it.
  r->material = std::make_shared<engine::Material>(*c_.TexturesSol[static_cast<std::size_t>(entree)]);
  r->material->color = couleur;
  // The tiling keeps a proportion of 1 to 3: an `echelle` of 2 repeats the texture 6 by 18 times.
  r->material->mainTextureScale = {echelle * 3, echelle * 9};
}

void ConstructeurTerrain::PoseVegetation(int tb, Color couleur, float densite, float vent, float hauteur) {
  // Types 0 to 3 have vegetation layers; type 4 is a border of meshes, so only the colour applies,
  // and density, wind and height are ignored. The tint goes to the border itself and to at most
  // its first two children.
  if (tb == 4) {
    if (tb < static_cast<int>(c_.Bords.size()) && c_.Bords[4]) {
      engine::Transform& bord = c_.Bords[4]->transform();
      if (engine::Material* m = Matiere(c_.Bords[4])) m->color = couleur;
      for (int i = 0; i < 2 && i < bord.childCount(); ++i)
        if (auto* r = bord.GetChild(i)->object().GetComponent<engine::MeshRenderer>(); r && r->material)
          r->material->color = couleur;
    }
    return;
  }
  if (tb >= static_cast<int>(c_._Terrains.size()) || !c_._Terrains[static_cast<std::size_t>(tb)]) return;
  auto* terrain = c_._Terrains[static_cast<std::size_t>(tb)]->GetComponent<engine::VegetationLayers>();
  if (!terrain) return;
  // Edits are made on this copy and take effect on the terrain only through SetKinds, so colours
  // and sizes must both be set before that call.
  c_._detailPrototypes = terrain->kinds();
  const bool especes = !c_._detailPrototypes.empty();
  if (especes) {
    for (engine::VegetationKind& kind : c_._detailPrototypes) {
      kind.healthyColor = couleur;
      // The dry shade is computed from the chosen colour, so a single stored colour sets both.
      kind.dryColor = CouleurDecor::Seche(couleur);
    }
    if (r_.taillesVegetation) TaillesVegetation::Applique(tb, hauteur, c_._detailPrototypes);
    terrain->SetKinds(c_._detailPrototypes);
  }
  // A terrain without kinds receives the density and wind settings only when the rules ask for it.
  if (!especes && !r_.reglagesSansEspeces) return;
  terrain->detailDensity = densite;
  terrain->waveStrength = vent;
  // One wind value drives three settings: 0.8 gives a strength of 0.8, a speed of 0.4 and an
  // amount of 0.24.
  terrain->waveSpeed = vent * 0.5f;
  terrain->waveAmount = vent * 0.3f;
}

}  // namespace game
