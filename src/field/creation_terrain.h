// The terrain editor's 3D preview (scene 4): applies the decor being edited
// (Nouveau of the DecorManager on the same object) and the values the editor
// screen hands it to the scene's court, so that each change shows at once.
// It owns no decor data and has no per-frame work. The court is the custom
// court of the matches (DecorPerso, through TerrainScene), and the
// background's pose, tiling and colours follow the same rules, so that the
// preview and a match agree.
//
// Indices that choose from a list are checked: SetSol, SetRef and
// SetTypeBordures ignore one out of range, SetGraviers clamps to 0..5, a
// background number out of range shows classic background 0, a border type
// out of range the painted lines (4); each with a warning.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "field/champs_terrain.h"
#include "field/decor_manager.h"
#include "field/ecran_editeur.h"

namespace engine {
class Camera;
class CubeMap;
class Material;
class RenderTexture;
class SceneObject;
class Texture;
}  // namespace engine

namespace game {

class Capture;

class CreationTerrain : public engine::Component {
 public:
  using Color = engine::Color;

  // The scene's court objects, laid out as a match scene's.
  ChampsDecor cour;
  ChampsGraviers graviers;

  engine::Ref<engine::SceneObject> PlaneOmbre;
  engine::Ref<engine::SceneObject> GravX5;  // patches 0 to 4: the match's last n are the first n here
  engine::Ref<engine::SceneObject> GravCote;
  std::vector<std::shared_ptr<engine::Texture>> gravTex;  // gravel setting n at n - 1
  engine::Ref<engine::SceneObject> Probe;
  engine::Ref<engine::SceneObject> uiTest;  // raw image showing a test view
  engine::Ref<engine::Camera> cameraPlan;
  engine::Ref<engine::Camera> cameraVise;
  std::shared_ptr<engine::RenderTexture> texPlan;
  std::shared_ptr<engine::RenderTexture> texVise;
  std::shared_ptr<engine::Material> MatFond;
  std::shared_ptr<engine::Material> MatSol;
  std::shared_ptr<engine::Material> MatGrav;
  // By ground texture index; each one's main texture is also its picture on
  // the screen, so the two never differ in count.
  std::vector<std::shared_ptr<engine::Material>> sols;
  std::shared_ptr<engine::Texture> PhotoFond;
  engine::Ref<EcranEditeur> uip;
  engine::Ref<Capture> cap;
  engine::Ref<engine::SceneObject> Fond;
  engine::Ref<engine::SceneObject> Soleil;
  std::shared_ptr<engine::Texture> Ombres1, Ombres2, Ombres3, Ombres4;
  // 0 to 4 the classic backgrounds', 5 the photo's.
  std::vector<std::shared_ptr<engine::CubeMap>> reflections;

  // The lists the editor screen shows from, by border type 0 to 4: the
  // ground objects and the border objects (with their vegetation); and the
  // classic backgrounds 0 to 4.
  std::vector<engine::Ref<engine::SceneObject>> Sols;
  std::vector<engine::Ref<engine::SceneObject>> Terrains;
  std::vector<std::shared_ptr<engine::Texture>> Classiques;

  void Lance();
  // The photo file's picture, one copy for the whole editor (the camera's);
  // none when it is missing or unusable.
  std::shared_ptr<engine::Texture> Photo();
  void PhotoSurFond();
  void AppliquePhoto();
  void RegleTaille(float taille);
  void RegleX(float x);
  void RegleY(float y);
  void RegleRotation(float angle);
  void ChangeEchelle(float echelle);
  void SetGOSol();
  void SetSol(int index);
  void ColorSol(Color col);
  void ColorFond(Color col);
  void ColorSoleil(Color col);
  void SetSoleil(float val);
  void SetRef(float val);
  void SetOmbre(int index);
  void SetCut(float val);
  void SetTypeBordures(int index);
  void SetGraviers(int type);
  void ColorGraviers(Color col);
  void AfficheVue(bool plan, bool affiche);
  // The screen calls it when it starts the video help; nothing to do here.
  void AfficheVideo() {}
  // Takes a photo: the camera's shutter, which ends in CaptureFin.
  void Clic();
  void CaptureFin();

 private:
  // The decor manager on the same object, and the record being edited.
  DecorManager& Dm();
  const DecorManager::Boulodrome& N();
  // The ground object of the record's border type.
  engine::SceneObject* SolCourant();
  void Redessine(EcranEditeur::AfficheMessage etat);
};

}  // namespace game
