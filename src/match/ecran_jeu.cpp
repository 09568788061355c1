/*
 * Builds the match screen and registers the template of the ball-out label. Build makes or reuses
 * the canvases, adds UIJeu to the match object and fills its references, then fills the CamPlan
 * and MontePath that the caller passes in. Click handlers hold engine::Ref handles and test them
 * before calling through. ChoixBoules and Message are looked up on the match object during the
 * build, so they must be there beforehand for their buttons to have an effect.
 */
#include "match/ecran_jeu.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "match/cam_plan.h"
#include "match/choix_boules.h"
#include "match/message.h"
#include "play/finitions_boules.h"
#include "match/monte_path.h"
#include "play/physique_boules.h"
#include "match/sortie.h"
#include "match/ui_jeu.h"
#include "play/art_jeu.h"
#include "play/pieces_ecran.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using Dessin = PiecesEcran::Dessin;
using P = PiecesEcran;

// The screen's values.
struct Valeurs {
  static constexpr float kProfondeurArrivee = 0.8f;  // metres in front of the match camera
  static constexpr int kCouchePlan = 8;              // drawn by the overhead camera only
  static constexpr float kTailleMarque = 0.14f;
  static constexpr float kSpeedRecadre = 1.0f;
  // The touch input passes the finger's offset back toward where it
  // pressed, each frame: a millimetre a pixel keeps the court under control.
  static constexpr float kVitesse = 1.0f;
  static constexpr float kTailleSortie = 0.5f;
  static constexpr Color kCouleurSortie{1, 0.22f, 0.12f, 1};
};

// The player's panel also opens the ball-choice panel. The computer's does
// not: opened for the second side, the panel's rows leave it open.
void Panneau(SceneObject& canvas, std::array<UIJeu::Objet, 6>& camp, bool blanc, ChoixBoules* choix,
             const Dessin& fondPanneau, const Dessin& boule) {
  SceneObject& panneau = PiecesEcran::Panneau(canvas, camp, blanc, fondPanneau, boule);
  if (blanc)
    P::Bouton(panneau, *panneau.GetComponent<engine::UiImage>()).onClick().AddListener([c = engine::Ref<ChoixBoules>(choix)] {
      // The ChoixBoules lookup in Build may find nothing; the button is then still made, but a
      // click does nothing.
      if (c) c->AfficheChoixBoules1(true);
    });
}

// Both pictures are stored on UIJeu first, because the button is built from ui.texPointe. Element
// 1 of the returned widgets must carry the Button, since it is used without a test.
void TirePointe(SceneObject& canvas, UIJeu& ui) {
  ui.texPointe = ArtJeu::Pointe();
  ui.texTire = ArtJeu::Tire();
  ui.UITirePointe = PiecesEcran::TirePointe(canvas, ui.Pts, ui.texPointe);
  ui.UITirePointe[1]->GetComponent<engine::Button>()->onClick().AddListener([u = engine::Ref<UIJeu>(&ui)] {
    if (u) u->ChangeTirePointe();
  });
}

// Frames, the minimap button and the option toggle of the overhead view.
void VuePlan(engine::Engine& e, SceneObject& canvas, CamPlan& plan, float h, const Dessin& fondPanneau) {
  const auto off = ArtJeu::CibleOff();
  const auto anneau = ArtJeu::Anneau();
  const PiecesEcran::CadresPlan cadres = PiecesEcran::Plan(canvas, h, fondPanneau);
  cadres.bouton->GetComponent<engine::Button>()->onClick().AddListener([p = engine::Ref<CamPlan>(&plan)] {
    if (p) p->Clic();
  });
  SceneObject& uiFond = P::Widget(canvas, "UIFond");
  P::Image(uiFond, fondPanneau);
  SceneObject& toggle = P::Widget(canvas, "ToggleUI");
  auto& t = toggle.AddComponent<engine::Toggle>();
  SceneObject& check = P::Widget(toggle, "Check");
  // The same off picture is the check's first image and, further down, plan.off, so the widget
  // starts in the off look.
  t.SetTargetGraphic(&P::Image(check, off));
  check.GetComponent<engine::UiImage>()->SetRaycastTarget(true);
  auto marque = std::make_shared<engine::Sprite>();
  marque->texture = anneau;
  // The sprite covers its whole texture: one of 64 by 64 pixels gives a textureSize of {64, 64}
  // and a rect of {0, 0, 64, 64}.
  marque->textureSize = {static_cast<float>(marque->texture->width()), static_cast<float>(marque->texture->height())};
  marque->rect = {0, 0, marque->textureSize.x, marque->textureSize.y};
  P::Image(P::Widget(toggle, "Label"), marque).SetRaycastTarget(true);
  // The toggle's new value is dropped; CamPlan::SwitchCibleUI learns only that a change took
  // place.
  t.onValueChanged().AddListener([p = engine::Ref<CamPlan>(&plan)](bool) {
    if (p) p->SwitchCibleUI();
  });
  // Both start hidden, and CamPlan receives references to them just below.
  uiFond.SetActive(false);
  toggle.SetActive(false);

  plan.Fond = cadres.fond;
  plan.Fond2 = cadres.fond2;
  plan.ButtonCamPlan = cadres.bouton;
  plan.UIFond = &uiFond;
  plan.ToggleUI = &toggle;
  plan.CheckUI = &check;
  plan.on = ArtJeu::CibleOn();
  plan.off = off;
  plan.SpeedRecadre = Valeurs::kSpeedRecadre;
  plan.Vitesse = Valeurs::kVitesse;

  // The jack marker, seen from above only.
  SceneObject& cible = PiecesEcran::MarquePlan(e, Valeurs::kCouchePlan, Valeurs::kTailleMarque);
  cible.transform().SetPosition({0, 0.05f, 5});
  plan.CiblePlan = &cible;
}

// Where the flying ball lands: in front of the match camera, just under each
// side's panel (the screen is drawn over the 3D, so not behind it).
void Arrivees(engine::Engine& e, MontePath& monte, SceneObject& camera, Vec2 ecran) {
  // The points are worked out once, from the screen size read at the start of Build, so a later
  // change of size does not move them.
  const auto* cam = camera.GetComponent<engine::Camera>();
  // Without a Camera component the field of view falls back to 60 degrees.
  const float fov = cam ? cam->fieldOfView : 60;
  const float d = Valeurs::kProfondeurArrivee;
  // Half the height and width of the view at depth d. With 60 degrees, d = 0.8 and a 1920 by 1080
  // screen, demiH is tan(30°) * 0.8, about 0.462, and demiW is 0.462 * 1920 / 1080, about 0.821.
  const float demiH = std::tan(fov * 0.5f * 3.14159265f / 180) * d, demiW = demiH * ecran.x / ecran.y;
  const float h = ecran.y;
  // Turns a pixel position into the camera's local space: 0 to the screen size becomes -1 to 1,
  // then is scaled by the half extents. On the same 1920 by 1080 screen, UIB has sx = 1801.2,
  // which gives 0.876 * 0.821, about 0.72 to the right; sy is 0.86 of the height, which gives 0.72
  // * 0.462, about 0.33 up. UIN mirrors it at -0.72.
  auto point = [&](const char* nom, float sx) -> SceneObject& {
    SceneObject& o = e.CreateObject(nom, &camera);
    const float sy = ecran.y - 0.14f * h;
    o.transform().SetLocalPosition({(sx / ecran.x * 2 - 1) * demiW, (sy / ecran.y * 2 - 1) * demiH, d});
    return o;
  };
  monte.UIB = &point("UIB", ecran.x - 0.11f * h);
  monte.UIN = &point("UIN", 0.11f * h);
  SceneObject& vol = e.CreateObject("BouleMonte");
  vol.AddComponent<engine::MeshRenderer>(engine::MeshShapes::Sphere(PhysiqueBoules::kRayonBoule, 24, 12),
                                         FinitionsBoules::AcierClair())
      .castShadows = false;
  vol.SetActive(false);
  monte.BouleMonte = &vol;
  monte.Echelle = 1;
}

}  // namespace

// Col::Sort spawns the label by the name kSortie, so this has to run before the first ball goes
// out. Nothing is created here: the lambda builds a label when the template is used.
void EcranJeu::RegisterTemplates(engine::Engine& engine) {
  engine.templates().Register(kSortie, [](engine::Engine& e) -> SceneObject& {
    SceneObject& o = e.CreateObject(kSortie);
    auto& texte = o.AddComponent<engine::TextMesh>();
    texte.text = "Sortie";
    texte.layout.lineHeight = Valeurs::kTailleSortie;
    texte.layout.anchor = engine::TextAnchor::MiddleCenter;
    texte.layout.alignment = engine::TextAlignment::Center;
    texte.color = Valeurs::kCouleurSortie;
    o.AddComponent<Sortie>();
    return o;
  });
}

SceneObject& EcranJeu::Build(engine::Engine& e, SceneObject& main, CamPlan& plan, MontePath& monte,
                             SceneObject& camera) {
  const Vec2 ecran = e.screen().size();
  SceneObject& canvas = engine::UiBuilder::Canvas(e, "Canvas");
  // The tilt hint sits over the aiming view when the controls have built it.
  SceneObject* cible = e.Find("CanvasCible");
  SceneObject& canvasVise = cible ? *cible : engine::UiBuilder::Canvas(e, "CanvasVise");
  // Only a canvas made here gets sorting order 1; an existing CanvasCible keeps the order it has.
  if (!cible) canvasVise.GetComponent<engine::Canvas>()->SetSortingOrder(1);

  // UIJeu is added before the panels and the throw-mode button, because they write straight into
  // its arrays.
  UIJeu& ui = main.AddComponent<UIJeu>();
  ui.can = &canvas;
  ui.canVise = &canvasVise;
  // Pictures used in several places are drawn once and shared: none is changed once drawn.
  const Dessin fondPanneau = ArtJeu::Panneau(), boule = ArtJeu::Boule();
  VuePlan(e, canvas, plan, ecran.y, fondPanneau);
  ChoixBoules* choix = main.GetComponent<ChoixBoules>();
  Panneau(canvas, ui.UIScoreBlanc, true, choix, fondPanneau, boule);
  Panneau(canvas, ui.UIScoreNoir, false, choix, fondPanneau, boule);
  SceneObject& badge = P::Widget(canvas, "ScoreMene");
  P::Image(badge, ArtJeu::Badge());
  SceneObject& texteBadge = P::Widget(badge, "Texte");
  P::Texte(texteBadge);
  ui.UIScoreMene = {&badge, &texteBadge};
  badge.SetActive(false);
  TirePointe(canvas, ui);
  SceneObject& pause = P::Widget(canvas, "BoutonPause");
  P::Bouton(pause, P::Image(pause, ArtJeu::Pause())).onClick().AddListener([m = engine::Ref<Message>(main.GetComponent<Message>())] {
    if (m) m->SwitchPause();
  });
  ui.BoutonPause = &pause;
  SceneObject& vol = P::Widget(canvas, "MonteUI");
  P::Image(vol, boule);
  vol.SetActive(false);
  ui.MonteUI = &vol;

  plan.Main = &main;
  monte.Main = &main;
  Arrivees(e, monte, camera, ecran);
  return canvas;
}

}  // namespace game
