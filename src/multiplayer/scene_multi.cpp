#include "multiplayer/scene_multi.h"

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "field/build_scene.h"
#include "field/calque_traces.h"
#include "field/m_decors.h"
#include "field/terrain_scene.h"
#include "multiplayer/boules_manager.h"
#include "multiplayer/cadre_tour.h"
#include "multiplayer/equipes_manager.h"
#include "multiplayer/liens_messagerie.h"
#include "multiplayer/modeles_multi.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer/path_monte_multi.h"
#include "multiplayer/transform_boules.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/col_multi.h"
#include "multiplayer_play/ecran_multi.h"
#include "multiplayer_play/m_cam_cible.h"
#include "multiplayer_play/m_ia_principal.h"
#include "multiplayer_play/m_ia_propose.h"
#include "multiplayer_play/m_ia_valide.h"
#include "multiplayer_play/m_coch.h"
#include "multiplayer_play/m_input.h"
#include "multiplayer_play/m_viseur.h"
#include "multiplayer_play/mswoo.h"
#include "multiplayer_play/mui_jeu.h"
#include "multiplayer_play/panneau_multi.h"
#include "play/camera_cible_base.h"
#include "play/cameras_scene.h"
#include "play/commandes_scene.h"
#include "play/finitions_boules.h"
#include "play/gyro.h"
#include "play/modele_alerte.h"
#include "room/messagerie.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The scene's values.
struct Valeurs {
  static constexpr int kBoulesParCamp = 6;
  // Parked behind the throwing line, whites on the left, blacks on the right;
  // anything above -2.2 would count as still on the court at a mène's end.
  static constexpr float kZParc = -2.4f;
  static constexpr float kXParcBlanches = -0.6f, kXParcNoires = 0.15f, kPasParc = 0.09f;
  // Over the out-of-play volume behind the line (its top 0.3 above the
  // ground), which would take a parked jack for a dead one.
  static constexpr float kHautParc = BuildScene::kHautSol + 0.3f + 0.05f;
  static constexpr float kHautBoule = kHautParc + ModelesMulti::kRayonBoule;
  static constexpr Vec3 kParcCoch{0, kHautParc + ModelesMulti::kRayonBouchon, -2.6f};
  // The coin waits in hand at the drop point, facing the thrower.
  static constexpr Vec3 kDepartEuro{0, 1, -1.83f};
  static constexpr int kCoucheTraces = CalqueTraces::kCouche;
  // The scoring flight's ball at the size of a ball on the court.
  static constexpr float kEchelleVol = 1;
  static constexpr Vec3 kViseurDepart{0, 0, 5};
  static constexpr float kHauteurVise = 0.2f;  // the bottom strip, as a fraction of the screen height
  // The computer's side rays, one ball radius off its centre ray.
  static constexpr float kLargeurRayonsIA = ModelesMulti::kRayonBoule;
  // The pool's view ids; the messenger's is 1.
  static constexpr int kVuePool = 100;
  // The turn frames' colours: half the time or more left, then half, then the last quarter.
  static constexpr engine::Color kBlanc{1, 1, 1, 1}, kJaune{1, 0.8f, 0.15f, 1}, kRouge{0.92f, 0.18f, 0.12f, 1};
};

constexpr const char* kAlerte = "MAlertePop";

// The scoring flight: its ball, hidden until a flight, and its two landing
// points on the match camera, which the screen's layout places by the boards.
PathMonteMulti& Vol(engine::Engine& e, SceneObject& main, SceneObject& camera) {
  PathMonteMulti& vol = e.CreateObject("PathMonte").AddComponent<PathMonteMulti>();
  vol.Main = &main;
  vol.Echelle = Valeurs::kEchelleVol;
  vol.UIB = &e.CreateObject("UIB", &camera);
  vol.UIN = &e.CreateObject("UIN", &camera);
  SceneObject& boule = e.CreateObject("BouleMonte");
  boule.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(ModelesMulti::kRayonBoule, 24, 12),
                                           FinitionsBoules::AcierClair())
      .castShadows = false;
  boule.SetActive(false);
  vol.BouleMonte = &boule;
  return vol;
}

SceneObject& Pose(engine::Engine& e, const char* modele, Vec3 place) {
  SceneObject& o = *e.Spawn(modele);
  o.transform().SetPosition(place);
  return o;
}

// Observed on every device under its pool index; the coin after the pool.
void Observe(SceneObject& o, int index) {
  o.AddComponent<TransformBoules>().vue = Valeurs::kVuePool + index;
}

void Piscine(engine::Engine& e, BoulesManager& bm) {
  using V = Valeurs;
  for (int i = 0; i < V::kBoulesParCamp; ++i) {
    const float d = V::kPasParc * static_cast<float>(i);
    bm.Blanches.push_back(&Pose(e, ModelesMulti::kBlanche, {V::kXParcBlanches + d, V::kHautBoule, V::kZParc}));
    Observe(*bm.Blanches.back(), 1 + i);
    bm.Noires.push_back(&Pose(e, ModelesMulti::kNoire, {V::kXParcNoires + d, V::kHautBoule, V::kZParc}));
    Observe(*bm.Noires.back(), 1 + V::kBoulesParCamp + i);
  }
  bm.Coch = &Pose(e, ModelesMulti::kCoch, V::kParcCoch);
  Observe(*bm.Coch, 0);
  SceneObject& euro = Pose(e, ModelesMulti::kEuro, V::kDepartEuro);
  euro.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
  Observe(euro, 1 + 2 * V::kBoulesParCamp);
  bm.Euro = &euro;
  bm.Debut = ModelesMulti::kDebut;
  bm.Fin = ModelesMulti::kFin;
  bm.NormalesBoules = FinitionsBoules::Stries(e, false);
  bm.OccBoules = FinitionsBoules::Stries(e, true);
}

// The turn frame on the match screen's canvas over its picture there, and
// its second frame laid over the aiming view's border.
CadreTour& Cadres(engine::Engine& e, MultiManager& mm, MuiJeu& mui, SceneObject& fondVisee) {
  using V = Valeurs;
  CadreTour& ct = mm.CanJeu->AddComponent<CadreTour>();
  ct.mm = &mm;
  ct.img = mui.CadreTour->GetComponent<engine::UiImage>();
  ct.img->SetFilled(true);
  SceneObject& viseur = e.CreateObject("CadreViseur", &fondVisee);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(viseur));
  engine::UiImage& image = viseur.AddComponent<engine::UiImage>();
  // The panel's frame, its rim drawn twice as thick round the large view.
  auto epais = std::make_shared<engine::Sprite>(*mui.Cadre1);
  epais->pixelsPerUnit /= 2;
  image.SetSprite(std::move(epais));
  image.SetType(engine::UiImage::Type::Sliced);
  image.SetFillCenter(false);
  image.SetRaycastTarget(false);
  image.SetFilled(true);
  image.SetEnabled(false);
  ct.CadreViseur = &image;
  ct.Blanc = V::kBlanc;
  ct.Jaune = V::kJaune;
  ct.Rouge = V::kRouge;
  mm.ct = &ct;
  const engine::Ref<CadreTour> r = &ct;
  mm.am->cadre = {
      .PlacesPretes = [r] { return r && !r->Positions.empty(); },
      .ChangePlaceTOS =
          [r](int siege) {
            if (r) r->ChangePlaceTOS(siege);
          },
      .StopTime =
          [r] {
            if (r) r->StopTime();
          },
  };
  return ct;
}

// The target camera, its frames, the turn frame, the spin trail and the
// input on "Main"; returns the spin trail.
SceneObject& Commandes(engine::Engine& e, SceneObject& main, MultiManager& mm, SceneObject& viseur) {
  engine::Camera& camera = CommandesScene::CameraCible(e, MCamCible::kChampDepart);
  MCamCible& cible = camera.object().AddComponent<MCamCible>();
  cible.mj = mm.mj;
  cible.mm = &mm;
  cible.Viseur = &viseur;
  SceneObject& fond = CommandesScene::Fond(e);
  cible.Fond = &fond;
  cible.Cadre = &CommandesScene::Cadre(e, fond);
  Cadres(e, mm, *mm.mj, fond);
  // The panel's gyroscope test takes the readings while it runs.
  camera.object().GetComponent<Gyro>()->MessageGO = &mm.am->object();
  mm.am->CamCible = &camera.object();

  SceneObject& swoosh = CommandesScene::ObjetTrainee(e);
  CommandesScene::Habille(swoosh.AddComponent<Mswoo>());
  MInput& input = main.AddComponent<MInput>();
  input.Swoosh = &swoosh;
  input.hauteurVise = Valeurs::kHauteurVise;
  return swoosh;
}

// The computer players' three components on "IA", sharing its guide; the
// aim marker is an empty object the reticle is moved toward.
void Ordinateur(engine::Engine& e, MultiManager& mm, BoulesManager& bm, MViseur& viseur) {
  SceneObject& ia = e.CreateObject("IA");
  SceneObject& guide = e.CreateObject("Guide", &ia);
  SceneObject& cible = e.CreateObject("CibleIA");
  MIAPrincipal& principal = ia.AddComponent<MIAPrincipal>();
  principal.mm = &mm;
  principal.bm = &bm;
  principal.Mvis = &viseur;
  principal.viseur = &cible;
  principal.Guide = &guide;
  MIAPropose& propose = ia.AddComponent<MIAPropose>();
  propose.bm = &bm;
  propose.mm = &mm;
  propose.Guide = &guide;
  MIAValide& valide = ia.AddComponent<MIAValide>();
  valide.bm = &bm;
  valide.Guide = &guide;
  valide.largeurBoule = Valeurs::kLargeurRayonsIA;
  mm.iap = mm.miap = &ia;
}

}  // namespace

void SceneMulti::Register(engine::Engine& engine) {
  ModelesMulti::Register(engine);
  EcranMulti::RegisterTemplates(engine);
  TerrainScene::Register(engine);
  ModeleAlerte::Register(engine, &CameraCibleBase<MultiManager>::ZoomOK, kAlerte);
  engine.scenes().Register(kNumero, kNom, Build);
}

void SceneMulti::Build(engine::Engine& e) {
  using V = Valeurs;
  engine::Physics::IgnoreLayerCollision(e, V::kCoucheTraces, ModelesMulti::kCoucheBoules);
  // Balls meet balls, and the carreau detectors on their layer meet them.
  engine::Physics::IgnoreLayerCollision(e, ModelesMulti::kCoucheBoules, ModelesMulti::kCoucheBoules, false);

  SceneObject& main = e.CreateObject("Main");
  MDecors& terrain = main.AddComponent<MDecors>();
  terrain.EquipeHorsJeu = [](SceneObject& volume) { volume.AddComponent<ColMulti>(); };
  TerrainScene::Pose(e, terrain);

  engine::Camera& camera = CamerasScene::Principale(e);

  MultiManager& mm = main.AddComponent<MultiManager>();
  BoulesManager& bm = main.AddComponent<BoulesManager>();
  mm.bm = &bm;
  MultiManager::MainCam = &camera.object();
  mm.CanJeu = &engine::UiBuilder::Canvas(e, "CanJeu");
  mm.CanCamVise = &engine::UiBuilder::Canvas(e, "CanCamVise");
  mm.AlerteModele = kAlerte;
  MuiJeu& mui = EcranMulti::Build(e, *mm.CanJeu);
  mui.mm = &mm;
  mm.mj = &mui;
  PanneauMulti::Build(e, mm, mui);
  PathMonteMulti& vol = Vol(e, main, camera.object());
  mm.pmm = &vol;
  mui.pmm = &vol;
  EcranMulti::Plan(e, mui, mm);
  Piscine(e, bm);
  mm.mCoch = bm.Coch->GetComponent<MCoch>();
  MViseur& viseur = MViseur::Cree(e, camera.object());
  viseur.transform().SetPosition(V::kViseurDepart);
  const CalqueTraces traces = CalqueTraces::Pose(e, V::kCoucheTraces);
  mm.tex = traces.tex;
  mm.tex2 = traces.tex2;
  mm.rend = traces.rend;
  mm.colli = traces.colli;
  SceneObject& trait = Commandes(e, main, mm, viseur.object());
  Messagerie& mes = e.CreateObject("Messagerie").AddComponent<Messagerie>();
  mm.mes = &mes;
  LiensMessagerie::Lie(mes, mm, trait);
  EquipesManager& equipes = main.AddComponent<EquipesManager>();
  equipes.am = mm.am;
  equipes.mes = &mes;
  equipes.mj = &mui;
  equipes.mm = &mm;
  Ordinateur(e, mm, bm, viseur);
}

}  // namespace game
