/*
 * Builds the match screen's widget tree and hands each piece to the component that drives it.
 * `RegisterTemplates` stores two panel recipes under the names that `Build` then gives to
 * `MuiJeu`. `Build` creates the widgets on the canvas object and fills the fields of `MuiJeu`.
 * `Plan` comes after it, since it hangs more widgets on the same object and links the overhead
 * camera, the screen and the controller to each other. Button clicks reach the components through
 * references that are tested at the moment of the click.
 */
#include "multiplayer_play/ecran_multi.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "multiplayer/multi_manager.h"
#include "multiplayer_play/art_multi.h"
#include "multiplayer_play/m_cam_plan.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/cameras_scene.h"
#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using P = PiecesEcran;

namespace {

// The screen's values.
struct Valeurs {
  static constexpr Color kPlaqueBlanche{0.86f, 0.87f, 0.9f, 0.92f};
  static constexpr Color kPlaqueNoire{0.1f, 0.11f, 0.14f, 0.92f};
  static constexpr Color kNomSurBlanc{0.12f, 0.14f, 0.2f, 1};
  // The template's own place of the middle icon, under the name.
  static constexpr float kXMilieu = 0;
  // The overhead view: seen from above only, the line and the jack marker.
  static constexpr int kCouchePlan = 8;
  // The camera is orthographic, so this height does not change how large the court looks;
  // `orthographicSize` does.
  static constexpr float kHauteurPlan = 1.77f;
  // Half its height a second: the coin framed from the court's middle in
  // about a second and a half.
  static constexpr float kSpeedRecadre = 5;
  static constexpr float kVitesse = 1;
  static constexpr float kTailleMarque = 0.14f;
  // Largest text sizes, in screen heights.
  static constexpr float kPoliceBadge = 0.035f, kPoliceTotal = 0.025f, kPoliceLabel = 0.035f;
};

// The order of the children is a contract: name, score, then the six icons, which makes icon `i`
// child `i + 2`. `FormatEcran::XIcone` counts its icons from child 2, so a child added before them
// would shift every ball.
SceneObject& Modele(engine::Engine& e, bool blanc) {
  SceneObject& panneau = e.CreateObject(blanc ? EcranMulti::kScoreBlanc : EcranMulti::kScoreNoir);
  engine::RectTransform::Of(panneau);
  P::Image(panneau, ArtCommun::Plaque(blanc ? Valeurs::kPlaqueBlanche : Valeurs::kPlaqueNoire));
  P::Texte(P::Widget(panneau, "Nom"), blanc ? Valeurs::kNomSurBlanc : PiecesEcran::kNom);
  P::Texte(P::Widget(panneau, "Score"), blanc ? Valeurs::kNomSurBlanc : PiecesEcran::kTexte);
  const auto boule = ArtMulti::Boule(0, blanc);
  // Six is the largest `boules` in the format table; the other formats use 3 or 2 of these icons.
  for (int i = 0; i < 6; ++i) {
    SceneObject& icone = P::Widget(panneau, "Boule" + std::to_string(i + 1));
    P::Image(icone, boule);
    // A format with `xDuModele` leaves child 3, here "Boule2", at this x, so the value shows on
    // screen in formats 0 and 2.
    engine::RectTransform::Of(icone).SetAnchoredPosition({Valeurs::kXMilieu, 0});
  }
  return panneau;
}

SceneObject& Fond(SceneObject& parent, const char* nom, const PiecesEcran::Dessin& dessin) {
  SceneObject& o = P::Widget(parent, nom);
  P::Image(o, dessin);
  return o;
}

// The image is also given to the button, and the listener is moved in, so `clic` must own or
// safely refer to whatever it uses later.
template <class F>
SceneObject& Bouton(SceneObject& parent, const char* nom, const PiecesEcran::Dessin& dessin, F clic) {
  SceneObject& o = P::Widget(parent, nom);
  P::Bouton(o, P::Image(o, dessin)).onClick().AddListener(std::move(clic));
  return o;
}

}  // namespace

// The lambdas capture nothing and build a fresh panel from the engine they are passed, so no state
// is shared between two panels.
void EcranMulti::RegisterTemplates(engine::Engine& engine) {
  engine.templates().Register(kScoreBlanc, [](engine::Engine& e) -> SceneObject& { return Modele(e, true); });
  engine.templates().Register(kScoreNoir, [](engine::Engine& e) -> SceneObject& { return Modele(e, false); });
}

MuiJeu& EcranMulti::Build(engine::Engine& e, SceneObject& can) {
  using V = Valeurs;
  // The texts the layout does not size shrink into their boxes.
  const float h = e.screen().size().y;
  // Created before the other widgets because the panel container has to be the first child of the
  // canvas.
  engine::UiBuilder::Stretch(engine::UiBuilder::Rect(can, "Scores", {0, 0}));
  MuiJeu& ui = can.AddComponent<MuiJeu>();
  // The listeners capture this reference and test it before they call the screen.
  const engine::Ref<MuiJeu> u = &ui;
  ui.ModeleScore1 = kScoreBlanc;
  ui.ModeleScore2 = kScoreNoir;
  ui.texTire = ArtJeu::Tire();
  ui.texPointe = ArtJeu::Pointe();
  // Slots 3 and 4 have no picture and the computer sits at index 5, so a reader of this table must
  // accept a null icon.
  ui.iconTypes = {ArtMulti::Proprietaire(), ArtMulti::MemeEcran(), ArtMulti::Distant(), nullptr, nullptr,
                  ArtMulti::Ordinateur()};
  // The ratios are panel height over width from `FormatEcran`: 0.1 / 0.2 = 0.5 for formats 0 to 2,
  // and 0.06 / 0.2 = 0.3 for format 3.
  ui.Cadre1 = ArtMulti::CadreTour(0.5f);
  ui.Cadre2 = ArtMulti::CadreTour(0.3f);
  for (int j = 0; j < 5; ++j) {
    ui.BoulesBlanches[static_cast<std::size_t>(j)] = ArtMulti::Boule(j, true);
    ui.BoulesNoires[static_cast<std::size_t>(j)] = ArtMulti::Boule(j, false);
  }
  const auto plaque = ArtJeu::Panneau();

  // Whatever hangs under this object is hidden with it. The badge, the pause button, the totals
  // and the turn frame are put on the canvas itself, so they do not depend on it.
  SceneObject& base = P::Widget(can, "UiBase");
  engine::UiBuilder::Stretch(engine::RectTransform::Of(base));
  ui.UiBase = &base;
  ui.FondCamPlan = &Fond(base, "FondCamPlan", ArtJeu::Cadre());
  // The centre stays empty so that the small overhead view can be seen through its frame.
  ui.FondCamPlan->GetComponent<engine::UiImage>()->SetFillCenter(false);
  ui.BoutonCamPlan = &Bouton(base, "BoutonCamPlan", nullptr, [u] {
    if (u) u->RetourCamPlan();
  });
  // Fully transparent: the overhead view shows through, while the image stays in place as the
  // button's clickable surface.
  ui.BoutonCamPlan->GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  ui.FondTirePointe = &Fond(base, "FondTirePointe", plaque);
  // Seen whenever the button is put away: another player throws.
  ui.ImagePatienter = &Fond(base, "ImagePatienter", ArtMulti::Patienter());
  // Made after its background and the hourglass, so it covers both while it is shown.
  ui.BoutonTirePointe = &Bouton(base, "BoutonTirePointe", ui.texPointe, [u] {
    if (u) u->RetourTirePointe();
  });
  SceneObject& label = P::Widget(*ui.BoutonTirePointe, "Label");
  P::Texte(label);
  // Sizes are cut to whole pixels: on a screen 1080 high, 0.035 gives 37.
  Police(&label, static_cast<int>(V::kPoliceLabel * h), true);

  ui.FondScoreMene = &Fond(can, "FondScoreMene", ArtJeu::Badge());
  ui.TextScoreMene = &P::Widget(can, "TextScoreMene");
  P::Texte(*ui.TextScoreMene);
  Police(ui.TextScoreMene.get(), static_cast<int>(V::kPoliceBadge * h), true);
  // Only the image and the text components are switched off, the objects stay active. Showing the
  // badge therefore means enabling both components.
  ui.FondScoreMene->GetComponent<engine::UiImage>()->SetEnabled(false);
  ui.TextScoreMene->GetComponent<engine::Text>()->SetEnabled(false);
  ui.FondPause = &Fond(can, "FondPause", plaque);
  ui.BoutonPause = &Bouton(can, "BoutonPause", ArtJeu::Pause(), [u] {
    if (u) u->RetourPause();
  });
  // The tuples hold the addresses of the fields, so each turn of the loop fills one side's
  // background and text directly in `ui`.
  for (auto [fond, texte, nom] : {std::tuple{&ui.FondScoreTotalB, &ui.ScoreTotalB, "B"},
                                  std::tuple{&ui.FondScoreTotalN, &ui.ScoreTotalN, "N"}}) {
    *fond = &Fond(can, (std::string("FondScoreTotal") + nom).c_str(), plaque);
    *texte = &P::Widget(can, std::string("ScoreTotal") + nom);
    P::Texte(**texte).SetText("0 / 13");
    Police(texte->get(), static_cast<int>(V::kPoliceTotal * h), true);
  }
  SceneObject& cadre = P::Widget(can, "CadreTour");
  // Drawn once the turn frame places it over the thrower's panel.
  engine::UiImage& imageCadre = P::Image(cadre, ui.Cadre1);
  imageCadre.SetFillCenter(false);
  imageCadre.SetEnabled(false);
  ui.CadreTour = &cadre;
  return ui;
}

MCamPlan& EcranMulti::Plan(engine::Engine& e, MuiJeu& ui, MultiManager& mm) {
  using V = Valeurs;
  const float h = e.screen().size().y;
  // Clears bit 8 of the main camera's mask, so the line and the jack marker on that layer stay out
  // of the match view. `MainCam` has to be set before this call, otherwise no mask is changed.
  if (auto* principale = MultiManager::MainCam ? MultiManager::MainCam->GetComponent<engine::Camera>() : nullptr)
    principale->cullingMask &= ~(1u << V::kCouchePlan);
  engine::Camera& camera = CamerasScene::Cree(e, "CameraPlan", 2);
  camera.orthographic = true;
  // The small size goes with the small square set below; `MCamPlan::Zoom` later changes both
  // together.
  camera.orthographicSize = MultiManager::kRegles.taillePetite;
  camera.clearFlags = engine::ClearMode::Color;
  camera.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  camera.transform().SetPosition({0, V::kHauteurPlan, 5});
  camera.transform().SetRotation(engine::Quat::Euler(90, 0, 0));
  // Both sides come from the height, so the view is square on any screen: at 1080 high, about 194
  // pixels wide, 22 from the edges.
  camera.SetPixelRect({0.02f * h, 0.02f * h, 0.18f * h, 0.18f * h});

  SceneObject& can = ui.object();
  SceneObject& fond2 = P::Widget(can, "Fond2");
  P::Image(fond2, ArtJeu::Cadre()).SetFillCenter(false);
  // The marker option, over the enlarged view.
  SceneObject& option = P::Widget(can, "OptionPlan");
  engine::UiBuilder::Stretch(engine::RectTransform::Of(option));
  SceneObject& uiFond = Fond(option, "UIFond", ArtJeu::Panneau());
  SceneObject& check = P::Widget(option, "CheckUI");
  SceneObject& image = P::Widget(option, "ImageUI");
  // The ring is a bare texture, so it is wrapped in a sprite whose rectangle covers all of it.
  auto marque = std::make_shared<engine::Sprite>();
  marque->texture = ArtJeu::Anneau();
  marque->textureSize = {static_cast<float>(marque->texture->width()), static_cast<float>(marque->texture->height())};
  marque->rect = {0, 0, marque->textureSize.x, marque->textureSize.y};
  P::Image(image, marque);

  MCamPlan& plan = camera.object().AddComponent<MCamPlan>();
  const engine::Ref<MCamPlan> p = &plan;
  // No picture yet: `MCamPlan::Awake` chooses `on` or `off` from the stored option.
  P::Bouton(check, P::Image(check, nullptr)).onClick().AddListener([p] {
    if (p) p->RetourBoutonCible();
  });
  // `MCamPlan::Awake` places `UIFond`, `ImageUI` and `CheckUI` and hides `can`, so these links
  // must be in place when it runs.
  plan.principal = &mm;
  plan.mui = &ui;
  plan.lr = &P::LignePlan(e, camera.object(), V::kCouchePlan);
  plan.on = ArtJeu::CibleOn();
  plan.off = ArtJeu::CibleOff();
  plan.Fond2 = &fond2;
  plan.can = &option;
  plan.UIFond = &uiFond;
  plan.CheckUI = &check;
  plan.ImageUI = &image;
  plan.CiblePlan = &P::MarquePlan(e, V::kCouchePlan, V::kTailleMarque);
  plan.SpeedRecadre = V::kSpeedRecadre;
  plan.Vitesse = V::kVitesse;
  // The screen keeps the component, the controller keeps its object: the balls reach it through
  // `mm.mcp` to hide the line.
  ui.mcp = &plan;
  mm.mcp = &camera.object();
  return plan;
}

}  // namespace game
