/*
 * Applies the edited record, DecorManager::Nouveau, and values handed in by the editor screen to
 * the objects of the preview scene. A setter takes from the record what its argument does not
 * carry, such as the border type that decides which ground object is drawn, so the record has to
 * be up to date before the setter is called. Ground changes pass through MatSol: choosing it,
 * showing another ground object or tinting it ends by setting its tiling again from the record.
 */
#include "field/creation_terrain.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "field/capture.h"
#include "field/decor_manager.h"
#include "field/ecran_editeur.h"
#include "field/pose_fond.h"

namespace game {

using engine::Log;
using engine::SceneObject;

namespace {

constexpr int kLignes = 4;  // the border type that needs no vegetation

template <typename T>
bool Dans(int index, const std::vector<T>& liste) {
  // -1, the photo's background number, is out of range too, so callers treat the photo separately.
  return index >= 0 && static_cast<std::size_t>(index) < liste.size();
}

void Montre(const engine::Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

engine::MeshRenderer* Rendu(SceneObject* o) { return o ? o->GetComponent<engine::MeshRenderer>() : nullptr; }

engine::Material* Matiere(SceneObject* o) {
  engine::MeshRenderer* r = Rendu(o);
  return r ? r->material.get() : nullptr;
}

engine::Light* Lampe(const engine::Ref<SceneObject>& o) { return o ? o->GetComponent<engine::Light>() : nullptr; }

}  // namespace

DecorManager& CreationTerrain::Dm() {
  DecorManager* dm = GetComponent<DecorManager>();
  return dm ? *dm : object().AddComponent<DecorManager>();  // whose start loads the record
}

const DecorManager::Boulodrome& CreationTerrain::N() {
  DecorManager& dm = Dm();
  // Created from the defaults on first use, so setters can run before a record is loaded. The
  // returned reference is to Nouveau itself, so a later call sees what the manager has changed
  // since.
  if (!DecorManager::Nouveau) DecorManager::Nouveau = dm.Defauts();
  return *DecorManager::Nouveau;
}

void CreationTerrain::Redessine(EcranEditeur::AfficheMessage etat) {
  if (!uip) return;
  // Set before the redraw, so that Afficheur runs with the new state.
  uip->afficheMessage = etat;
  uip->Afficheur();
}

void CreationTerrain::Lance() {
  if (cap) cap->Lance();
  Redessine(Photo() ? EcranEditeur::kCapture2 : EcranEditeur::kCapture);
}

std::shared_ptr<engine::Texture> CreationTerrain::Photo() {
  return cap ? cap->PhotoLue() : Capture::LoadPNG(Capture::path);
}

void CreationTerrain::Clic() {
  if (cap) cap->Photo();
}

void CreationTerrain::CaptureFin() {
  if (uip && cap)
    if (auto* image = uip->DernierePhoto ? uip->DernierePhoto->GetComponent<engine::RawImage>() : nullptr)
      image->SetTexture(cap->DernierePhoto);
  Log::Info("Capture fin. Ratio ", Capture::ratio);
  Redessine(EcranEditeur::kCapture2);
}

void CreationTerrain::PhotoSurFond() {
  std::shared_ptr<engine::Texture> photo = Photo();
  if (photo && N().texture == -1) {
    // Only remembered here; AppliquePhoto is what puts the photo on MatFond.
    PhotoFond = photo;
  } else {
    if (N().texture == -1) {
      // No photo to show: the first classic background with its look.
      Dm().SetNewTex(0);
      Dm().Preset();
    }
    // Read again: SetNewTex and Preset may have changed the record.
    int texture = N().texture;
    if (!Dans(texture, Classiques)) {
      Log::Warning("Background ", texture, " is out of range; 0 instead");
      texture = 0;
    }
    PhotoFond = Dans(texture, Classiques) ? Classiques[static_cast<std::size_t>(texture)] : nullptr;
    if (MatFond) MatFond->mainTexture = PhotoFond;
    Log::Info("Dimensions photo => Pas trouvée...");
  }
  PoseFond::Ciel(engine(), N().texture);
  // A photo always starts the adjust screen unturned.
  const int quart = N().texture == -1 ? 0 : N().quartTours;
  if (uip) uip->QuartTours = quart;
  Log::Info("QUART ", quart);
  Dm().SetQuart(quart);
}

void CreationTerrain::AppliquePhoto() {
  if (!PhotoFond) PhotoFond = Photo();
  if (!PhotoFond) {
    Log::Warning("Pb fond...");
    return;
  }
  if (MatFond) MatFond->mainTexture = PhotoFond;
  // A square picture forces ratio 1 whatever the last capture left. RegleTaille reads the ratio,
  // so it has to run after this for the size to follow.
  if (PhotoFond->width() == PhotoFond->height()) Capture::ratio = 1;
  Log::Warning("PhotoFond size: ", PhotoFond->width(), "x", PhotoFond->height(), " - ratio:", Capture::ratio);
}

void CreationTerrain::RegleTaille(float taille) {
  // Only the z scale carries the photo's ratio: taille 2 and ratio 1.5 give 2, 2 and 3 times
  // kEchelle.
  const float t = PoseFond::kEchelle * taille;
  if (Fond) Fond->transform().SetLocalScale({t, t, t * Capture::ratio});
}

void CreationTerrain::RegleX(float x) {
  if (!Fond) return;
  // The other axis is read back from the object, so RegleX and RegleY can come in either order.
  // The value is scaled by 10: 0.3 moves the background to 3.
  const engine::Vec3 p = Fond->transform().localPosition();
  Fond->transform().SetLocalPosition({10 * x, p.y, PoseFond::kProfondeur});
}

void CreationTerrain::RegleY(float y) {
  if (!Fond) return;
  const engine::Vec3 p = Fond->transform().localPosition();
  Fond->transform().SetLocalPosition({p.x, 10 * y, PoseFond::kProfondeur});
}

void CreationTerrain::RegleRotation(float angle) {
  // The argument is only the fine angle; quarter turns come from the record, so they must be
  // stored there first.
  const int quart = N().quartTours;
  if (Fond) Fond->transform().SetLocalEulerAngles(PoseFond::AnglesApercu(angle, quart, N().texture == -1));
  Log::Info("REgle rot, quart ", quart);
}

SceneObject* CreationTerrain::SolCourant() {
  int tb = N().typeBordures;
  if (!Dans(tb, Sols)) {
    Log::Warning("Border type ", tb, " is out of range; ", kLignes, " instead");
    tb = kLignes;
  }
  // Null when the list lacks even the fallback, so callers test the result.
  return Dans(tb, Sols) ? Sols[static_cast<std::size_t>(tb)].get() : nullptr;
}

void CreationTerrain::ChangeEchelle(float echelle) {
  // The ground repeats three times as often along the second axis as along the first: 2 gives 6 by
  // 18.
  if (engine::Material* m = Matiere(SolCourant())) m->mainTextureScale = {3 * echelle, 9 * echelle};
  if (uip) uip->UpdateEchelleApercu(echelle);
}

void CreationTerrain::SetGOSol() {
  Log::Info("--------------------> Set GO sol: ", N().typeBordures);
  for (const auto& s : Sols) Montre(s, false);
  SceneObject* sol = SolCourant();
  if (sol) sol->SetActive(true);
  // Each border type has its own ground object, so the one just shown must be given the current
  // material, and then the tiling that is stored in it.
  if (engine::MeshRenderer* r = Rendu(sol)) r->material = MatSol;
  ChangeEchelle(N().echelle);
}

void CreationTerrain::SetSol(int index) {
  if (!Dans(index, sols)) {
    Log::Warning("Ground texture ", index, " is out of range; ignored");
    return;
  }
  MatSol = sols[static_cast<std::size_t>(index)];
  Log::Info("Set sol: ", index);
  if (engine::MeshRenderer* r = Rendu(SolCourant())) r->material = MatSol;
  const DecorManager::Boulodrome& n = N();
  // Tiling and tint live in the material, so the newly chosen one needs both from the record.
  ChangeEchelle(n.echelle);
  ColorSol(n.CouleurSol);
}

void CreationTerrain::ColorSol(Color col) {
  // The shared material: a later change of ground is coloured again by SetSol.
  if (MatSol) MatSol->color = col;
  if (engine::MeshRenderer* r = Rendu(SolCourant())) r->material = MatSol;
  ChangeEchelle(N().echelle);
}

void CreationTerrain::ColorFond(Color col) {
  if (MatFond) MatFond->color = col;
}

void CreationTerrain::ColorSoleil(Color col) {
  if (engine::Light* l = Lampe(Soleil)) l->color = col;
}

void CreationTerrain::SetSoleil(float val) {
  if (engine::Light* l = Lampe(Soleil)) l->intensity = val;
}

void CreationTerrain::SetRef(float val) {
  const int texture = N().texture;
  const int entree = texture == -1 ? 5 : texture;
  // The limit of 4 is checked apart from the list: 5 can be a valid entry, but it is the photo's,
  // reached through -1 only.
  if (texture < -1 || texture > 4 || !Dans(entree, reflections)) {
    Log::Warning("No reflections for background ", texture, "; ignored");
    return;
  }
  auto* probe = Probe ? Probe->GetComponent<engine::ReflectionProbe>() : nullptr;
  if (!probe) return;
  probe->intensity = val;
  probe->cubemap = reflections[static_cast<std::size_t>(entree)];
  if (texture == -1) Log::Warning("TEXTURE -1 => Reflections null");
  else Log::Warning("TEXTURE Reflections => ", texture);
}

void CreationTerrain::SetOmbre(int index) {
  Log::Warning("SET OMBRE ", index);
  engine::Material* m = Matiere(PlaneOmbre.get());
  const std::shared_ptr<engine::Texture> ombres[] = {Ombres1, Ombres2, Ombres3, Ombres4};
  // 0 hides the overlay and drops its texture; 1 to 4 show the texture at index - 1; other values
  // change nothing.
  if (index == 0) {
    Montre(PlaneOmbre, false);
    if (m) m->mainTexture = nullptr;
  } else if (index >= 1 && index <= 4) {
    Montre(PlaneOmbre, true);
    if (m) m->mainTexture = ombres[index - 1];
  }
}

void CreationTerrain::SetCut(float val) {
  if (engine::Material* m = Matiere(PlaneOmbre.get())) m->SetFloat("_Cutoff", val);
}

void CreationTerrain::SetTypeBordures(int index) {
  if (!Dans(index, Terrains)) {
    Log::Warning("Border type ", index, " is out of range; ignored");
    return;
  }
  for (const auto& t : Terrains) Montre(t, false);
  Log::Info("SetTypeBordures ", index);
  Montre(Terrains[static_cast<std::size_t>(index)], true);
}

void CreationTerrain::SetGraviers(int type) {
  const int n = std::clamp(type, 0, ChampsGraviers::kGraviers);
  if (n != type) Log::Warning("Gravel ", type, " is out of range; ", n, " instead");
  const int patches = GravX5 ? GravX5->transform().childCount() : 0;
  // The first n patches are on: 3 shows 0, 1 and 2.
  for (int i = 0; i < patches; ++i) GravX5->transform().GetChild(i)->object().SetActive(i < n);
  engine::MeshRenderer* bande = Rendu(GravCote.get());
  Montre(GravCote, n >= 1);
  // Both the object and its renderer are switched, since either one being off would hide the
  // strip.
  if (bande) bande->SetEnabled(n >= 1);
  if (n >= 1 && bande && bande->material && Dans(n - 1, gravTex))
    bande->material->mainTexture = gravTex[static_cast<std::size_t>(n - 1)];
}

void CreationTerrain::ColorGraviers(Color col) {
  if (engine::Material* m = Matiere(GravCote.get())) m->color = col;
  if (MatGrav) MatGrav->color = col;
}

void CreationTerrain::AfficheVue(bool plan, bool affiche) {
  // At most one of the two cameras is on, and neither when affiche is false; the image then keeps
  // its last texture.
  if (cameraPlan) cameraPlan->SetEnabled(affiche && plan);
  if (cameraVise) cameraVise->SetEnabled(affiche && !plan);
  if (!affiche) return;
  const std::shared_ptr<engine::RenderTexture>& vue = plan ? texPlan : texVise;
  if (auto* image = uiTest ? uiTest->GetComponent<engine::RawImage>() : nullptr)
    image->SetTexture(vue ? vue->color() : nullptr);
}

}  // namespace game
