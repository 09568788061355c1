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

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

using Dessin = std::shared_ptr<const engine::Sprite>;

// The screen's values.
struct Valeurs {
  static constexpr Color kTexte{1, 0.97f, 0.9f, 1};
  static constexpr Color kNom{1, 0.86f, 0.4f, 1};
  static constexpr Color kIconeNoire{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1};
  // The total sits in the panel's upper part, the icons along its bottom,
  // the name under the panel.
  static constexpr float kAncreTotal = 0.75f;
  static constexpr float kAncreIcones = 0.06f;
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

SceneObject& Widget(SceneObject& parent, const std::string& name, Vec2 ancre = {0.5f, 0.5f},
                    Vec2 pivot = {0.5f, 0.5f}) {
  engine::RectTransform& r = engine::UiBuilder::Rect(parent, name, {100, 100});
  r.SetAnchors(ancre, ancre);
  r.SetPivot(pivot);
  return r.object();
}

engine::UiImage& Image(SceneObject& o, std::shared_ptr<const engine::Sprite> sprite, Color couleur = {1, 1, 1, 1}) {
  auto& image = o.AddComponent<engine::UiImage>();
  image.SetSprite(std::move(sprite));
  image.SetColor(couleur);
  image.SetRaycastTarget(false);
  if (image.sprite() && image.sprite()->border.x > 0) image.SetType(engine::UiImage::Type::Sliced);
  return image;
}

engine::Text& Texte(SceneObject& o, Color couleur = Valeurs::kTexte) {
  auto& t = o.AddComponent<engine::Text>();
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  t.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
  t.SetColor(couleur);
  t.SetRaycastTarget(false);
  return t;
}

engine::Button& Bouton(SceneObject& o, engine::Graphic& cible) {
  cible.SetRaycastTarget(true);
  auto& b = o.AddComponent<engine::Button>();
  b.SetTargetGraphic(&cible);
  return b;
}

// The player's panel also opens the ball-choice panel. The computer's does
// not: opened for the second side, the panel's rows leave it open.
void Panneau(SceneObject& canvas, std::array<UIJeu::Objet, 6>& camp, bool blanc, ChoixBoules* choix,
             const Dessin& fondPanneau, const Dessin& boule) {
  using V = Valeurs;
  SceneObject& panneau = Widget(canvas, blanc ? "ScoreBlanc" : "ScoreNoir", {0.5f, 0.5f}, {blanc ? 1.0f : 0.0f, 1});
  engine::UiImage& plaque = Image(panneau, fondPanneau);
  if (blanc)
    Bouton(panneau, plaque).onClick().AddListener([c = engine::Ref<ChoixBoules>(choix)] {
      if (c) c->AfficheChoixBoules1(true);
    });
  camp[0] = &panneau;
  SceneObject& total = Widget(panneau, "Total", {0.5f, V::kAncreTotal});
  Texte(total).SetText("0 / 13");
  SceneObject& nom = Widget(panneau, "Nom", {0.5f, 0}, {0.5f, 1});
  Texte(nom, V::kNom);
  camp[1] = &nom;
  for (int i = 0; i < 3; ++i) {
    SceneObject& icone = Widget(panneau, "Boule" + std::to_string(i + 1), {0.5f, V::kAncreIcones});
    Image(icone, boule, blanc ? Color{1, 1, 1, 1} : V::kIconeNoire);
    camp[2 + i] = &icone;
  }
  camp[5] = &total;
}

void TirePointe(SceneObject& canvas, UIJeu& ui) {
  SceneObject& cadre = Widget(canvas, "AttentePoints");
  SceneObject& support = Widget(cadre, "Points");
  const auto point = ArtJeu::Point();
  for (int i = 0; i < 12; ++i) {
    SceneObject& p = Widget(support, "Point");
    Image(p, point);
    ui.Pts[i] = &p;
  }
  SceneObject& bouton = Widget(canvas, "TirePointe");
  ui.texPointe = ArtJeu::Pointe();
  ui.texTire = ArtJeu::Tire();
  Bouton(bouton, Image(bouton, ui.texPointe)).onClick().AddListener([u = engine::Ref<UIJeu>(&ui)] {
    if (u) u->ChangeTirePointe();
  });
  Texte(Widget(bouton, "Texte"));
  ui.UITirePointe = {&cadre, &bouton};
}

// Frames, the minimap button and the option toggle of the overhead view.
void VuePlan(engine::Engine& e, SceneObject& canvas, CamPlan& plan, float h, const Dessin& fondPanneau) {
  const auto off = ArtJeu::CibleOff();
  const auto anneau = ArtJeu::Anneau();
  auto cadre = std::make_shared<engine::Sprite>(*ArtJeu::Cadre());
  // The rim fits the 0.01 H margin around the viewport.
  cadre->pixelsPerUnit = 100 * 12 / std::max(1.0f, 0.01f * h);
  SceneObject& fond2 = Widget(canvas, "Fond2");
  Image(fond2, fondPanneau);
  SceneObject& fond = Widget(canvas, "Fond");
  Image(fond, cadre).SetFillCenter(false);
  SceneObject& bouton = Widget(canvas, "ButtonCamPlan");
  Bouton(bouton, Image(bouton, nullptr, {0, 0, 0, 0})).onClick().AddListener([p = engine::Ref<CamPlan>(&plan)] {
    if (p) p->Clic();
  });
  SceneObject& uiFond = Widget(canvas, "UIFond");
  Image(uiFond, fondPanneau);
  SceneObject& toggle = Widget(canvas, "ToggleUI");
  auto& t = toggle.AddComponent<engine::Toggle>();
  SceneObject& check = Widget(toggle, "Check");
  t.SetTargetGraphic(&Image(check, off));
  check.GetComponent<engine::UiImage>()->SetRaycastTarget(true);
  auto marque = std::make_shared<engine::Sprite>();
  marque->texture = anneau;
  marque->textureSize = {static_cast<float>(marque->texture->width()), static_cast<float>(marque->texture->height())};
  marque->rect = {0, 0, marque->textureSize.x, marque->textureSize.y};
  Image(Widget(toggle, "Label"), marque).SetRaycastTarget(true);
  t.onValueChanged().AddListener([p = engine::Ref<CamPlan>(&plan)](bool) {
    if (p) p->SwitchCibleUI();
  });
  uiFond.SetActive(false);
  toggle.SetActive(false);

  plan.Fond = &fond;
  plan.Fond2 = &fond2;
  plan.ButtonCamPlan = &bouton;
  plan.UIFond = &uiFond;
  plan.ToggleUI = &toggle;
  plan.CheckUI = &check;
  plan.on = ArtJeu::CibleOn();
  plan.off = off;
  plan.SpeedRecadre = Valeurs::kSpeedRecadre;
  plan.Vitesse = Valeurs::kVitesse;

  // The jack marker, seen from above only.
  auto look = std::make_shared<engine::Material>();
  look->mainTexture = anneau;
  look->lit = false;
  look->renderMode = engine::RenderMode::Transparent;
  look->receiveShadows = false;
  SceneObject& cible = e.CreateObject("CiblePlan");
  cible.SetLayer(Valeurs::kCouchePlan);
  cible.transform().SetPosition({0, 0.05f, 5});
  cible.AddComponent<engine::MeshRenderer>(
          engine::MeshShapes::Plane(Valeurs::kTailleMarque, Valeurs::kTailleMarque), look)
      .castShadows = false;
  plan.CiblePlan = &cible;
}

// Where the flying ball lands: in front of the match camera, just under each
// side's panel (the screen is drawn over the 3D, so not behind it).
void Arrivees(engine::Engine& e, MontePath& monte, SceneObject& camera, Vec2 ecran) {
  const auto* cam = camera.GetComponent<engine::Camera>();
  const float fov = cam ? cam->fieldOfView : 60;
  const float d = Valeurs::kProfondeurArrivee;
  const float demiH = std::tan(fov * 0.5f * 3.14159265f / 180) * d, demiW = demiH * ecran.x / ecran.y;
  const float h = ecran.y;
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
  if (!cible) canvasVise.GetComponent<engine::Canvas>()->SetSortingOrder(1);

  UIJeu& ui = main.AddComponent<UIJeu>();
  ui.can = &canvas;
  ui.canVise = &canvasVise;
  // Pictures used in several places are drawn once and shared: none is changed once drawn.
  const Dessin fondPanneau = ArtJeu::Panneau(), boule = ArtJeu::Boule();
  VuePlan(e, canvas, plan, ecran.y, fondPanneau);
  ChoixBoules* choix = main.GetComponent<ChoixBoules>();
  Panneau(canvas, ui.UIScoreBlanc, true, choix, fondPanneau, boule);
  Panneau(canvas, ui.UIScoreNoir, false, choix, fondPanneau, boule);
  SceneObject& badge = Widget(canvas, "ScoreMene");
  Image(badge, ArtJeu::Badge());
  SceneObject& texteBadge = Widget(badge, "Texte");
  Texte(texteBadge);
  ui.UIScoreMene = {&badge, &texteBadge};
  badge.SetActive(false);
  TirePointe(canvas, ui);
  SceneObject& pause = Widget(canvas, "BoutonPause");
  Bouton(pause, Image(pause, ArtJeu::Pause())).onClick().AddListener([m = engine::Ref<Message>(main.GetComponent<Message>())] {
    if (m) m->SwitchPause();
  });
  ui.BoutonPause = &pause;
  SceneObject& vol = Widget(canvas, "MonteUI");
  Image(vol, boule);
  vol.SetActive(false);
  ui.MonteUI = &vol;

  plan.Main = &main;
  monte.Main = &main;
  Arrivees(e, monte, camera, ecran);
  return canvas;
}

}  // namespace game
