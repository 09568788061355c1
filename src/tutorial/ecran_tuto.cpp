/*
 * Builds the tutorial's widgets and connects them in both directions. Clicks go to UITuto, to
 * MessagesTuto or to the overhead camera, and the controller's `voisins` receive callbacks that
 * show, hide or update the screen. The controller and the messages component are looked up on
 * `main`, so they have to be there before Build runs. Without the controller the widgets still
 * exist, but its hooks are not wired.
 */
#include "tutorial/ecran_tuto.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/platform/settings_store.h"
#include "play/art_jeu.h"
#include "play/modele_alerte.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "tutorial/camplan_tuto.h"
#include "tutorial/messages_tuto.h"
#include "tutorial/principal_tuto.h"
#include "tutorial/ui_tuto.h"

namespace game {

using engine::SceneObject;
using P = PiecesEcran;

namespace {

constexpr engine::Color kBlanc{1, 1, 1, 1};
constexpr float kPoliceLabel = 0.035f;  // of the screen's height

// An empty handle or an object without a button is skipped, so callers need not check first.
template <class F>
void Clic(const UITuto::Objet& o, F action) {
  if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr) b->onClick().AddListener(std::move(action));
}

// No scores of their own: both sides' counters read as at a match's start.
// Texts and icons start in the colours a highlight leaves them in.
void Panneau(SceneObject& canvas, std::array<UITuto::Objet, 6>& camp, bool blanc, const P::Dessin& plaque,
             const P::Dessin& boule) {
  P::Panneau(canvas, camp, blanc, plaque, boule);
  // The shared builder has to run first, because these slots are dereferenced directly. The loops
  // rely on its layout: texts in slots 1 and 5, images in slots 2 to 4.
  for (int i : {1, 5})
    if (auto* t = camp[static_cast<std::size_t>(i)]->GetComponent<engine::Text>()) t->SetColor(kBlanc);
  for (int i = 2; i <= 4; ++i)
    if (auto* image = camp[static_cast<std::size_t>(i)]->GetComponent<engine::UiImage>()) image->SetColor(kBlanc);
}

// The titles are the match's: the player's nickname and the computer's.
void Titres(const UITuto& ui) {
  // The store may be absent and the name may not have been saved yet; in both cases the player's
  // title is left blank.
  const engine::SettingsStore* store = Progression::Store();
  const std::string nom = store && store->HasKey("PlayerName") ? store->GetString("PlayerName") : std::string();
  if (auto* t = ui.UIScoreBlanc[1]->GetComponent<engine::Text>()) t->SetText(nom);
  if (auto* t = ui.UIScoreNoir[1]->GetComponent<engine::Text>()) t->SetText("IA");
}

}  // namespace

void EcranTuto::Build(SceneObject& main, SceneObject& canvas, CamplanTuto& plan) {
  engine::Engine& e = main.engine();
  SceneObject* cible = e.Find("CanvasCible");
  SceneObject& canvasVise = cible ? *cible : engine::UiBuilder::Canvas(e, "CanvasVise");
  // Only a canvas made here is given a sorting order; an existing "CanvasCible" is reused with the
  // order it has.
  if (!cible) canvasVise.GetComponent<engine::Canvas>()->SetSortingOrder(1);

  UITuto& ui = main.AddComponent<UITuto>();
  ui.can = &canvas;
  ui.canVise = &canvasVise;
  ui.AlertePrefab = ModeleAlerte::kAlerte;
  const P::Dessin plaque = ArtJeu::Panneau(), boule = ArtJeu::Boule();
  // The overhead view's frame is drawn under everything else.
  const P::CadresPlan cadres = P::Plan(canvas, e.screen().size().y, plaque);
  plan.Fond = cadres.fond;
  plan.Fond2 = cadres.fond2;
  plan.ButtonCamPlan = cadres.bouton;
  plan.Main = &main;
  ui.FondCamplan = cadres.fond;
  // The click outlives this function, so it holds a handle to the camera and does nothing once the
  // camera is gone.
  engine::Ref<CamplanTuto> vue = &plan;
  Clic(cadres.bouton, [vue] {
    if (vue) vue->Clic();
  });
  Panneau(canvas, ui.UIScoreBlanc, true, plaque, boule);
  Panneau(canvas, ui.UIScoreNoir, false, plaque, boule);
  Titres(ui);

  ui.texPointe = ArtJeu::Pointe();
  ui.texTire = ArtJeu::Tire();
  // This call fills `Pts` and both slots of `UITirePointe`, so the label, the plate and the hiding
  // of the dots have to come after it.
  ui.UITirePointe = P::TirePointe(canvas, ui.Pts, ui.texPointe);
  // The label fits the bottom of the button in every language.
  Police(Enfant(ui.UITirePointe[1], 0), static_cast<int>(kPoliceLabel * e.screen().size().y), true);
  // The dots turn on a plate, a background image that a highlight frames.
  ui.UITirePointe[0]->SetName("FondTirePointe");
  P::Image(*ui.UITirePointe[0], plaque);
  for (const UITuto::Objet& p : ui.Pts) p->SetActive(false);
  engine::Ref<UITuto> u = &ui;
  Clic(ui.UITirePointe[1], [u] {
    if (u) u->ChangeTirePointe();
  });

  SceneObject& pause = P::Widget(canvas, "BoutonPause");
  P::Bouton(pause, P::Image(pause, ArtJeu::Pause()));
  ui.BoutonPause = &pause;
  // The messages component is looked up once, here. If it were added later, the handle would stay
  // empty and the pause button would do nothing.
  Clic(ui.BoutonPause, [m = engine::Ref<MessagesTuto>(main.GetComponent<MessagesTuto>())] {
    if (m) m->SwitchPause();
  });

  PrincipalTuto* principal = main.GetComponent<PrincipalTuto>();
  MessagesTuto* messages = main.GetComponent<MessagesTuto>();
  // The messages component and the controller get the same button, so a change made through one is
  // seen by the other.
  if (messages) messages->butTirePointe = ui.UITirePointe[1];
  // Everything from here on writes to the controller, so there is nothing left to do without one.
  if (!principal) return;
  principal->butTirePointe = ui.UITirePointe[1];
  principal->butCamPlan = cadres.bouton;
  // Each waits for its lesson, steps 5 and 23.
  for (const UITuto::Objet* o : {&ui.UITirePointe[1], &principal->butCamPlan})
    if (auto* b = (*o)->GetComponent<engine::Button>()) b->SetInteractable(false);
  VoisinsTuto& v = principal->voisins;
  engine::Ref<MessagesTuto> m = messages;
  v.RegleCadre = [m] { if (m) m->RegleCadre(); };
  v.CacheCadre = [m] { if (m) m->CacheCadre(); };
  // These two read static flags of the overhead camera and need no handle, unlike the callbacks
  // around them.
  v.CamPlanOn = [] { return CamplanTuto::CamPlanOn; };
  v.CamPlanZoom = [] { return CamplanTuto::CamPlanZoom; };
  v.ZoomPlan = [vue] { if (vue) vue->Zoom(); };
  v.DestroyFleche = [vue] { if (vue) vue->DestroyFleche(); };
  v.AfficheTirePointe = [u] { if (u) u->AfficheTirePointe(); };
  v.RegleTirePointe = [u] { if (u) u->RegleTirePointe(); };
  v.CacheTirePointe = [u] { if (u) u->CacheTirePointe(); };
  v.SetPointe = [u] { if (u) u->SetPointe(); };
  v.MontreAlerte = [u] { if (u) u->MontreAlerte(); };
  // Once UITuto is gone this answers false, the same as when no alert is up.
  v.AlerteMontree = [u] { return u && u->AlerteInstance; };
  // Only the picture changes here. The caller sets the throw mode and the label itself, as the
  // `Tirer` and `Pointer` actions of EtapesTuto do. `image` can be set only if `u` is, so the
  // second use of `u` needs no test.
  v.IconeTirePointe = [u](bool pointe) {
    engine::UiImage* image = u && u->UITirePointe[1] ? u->UITirePointe[1]->GetComponent<engine::UiImage>() : nullptr;
    if (image) image->SetSprite(pointe ? u->texPointe : u->texTire);
  };
}

}  // namespace game
