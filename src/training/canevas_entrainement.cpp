/*
 * Builds the training screen's widget tree and binds its buttons to the screen and the controller.
 * Build creates the canvases, adds the EUI beside the ELogic and links the two, then fills in the
 * pictures that the panel builders read while they create their widgets. The small helpers at the
 * top make one widget apiece, and the panel builders combine them. Creation order matters, because
 * some children are later looked up by position. Handlers hold a Ref and test it before calling,
 * so a press does nothing once the Ref is empty.
 */
#include "training/canevas_entrainement.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "play/art_jeu.h"
#include "play/dessins_panneau.h"
#include "play/gyro.h"
#include "play/modele_alerte.h"
#include "play/pieces_ecran.h"
#include "play/play_main.h"
#include "play/widgets.h"
#include "training/dessins_entrainement.h"
#include "training/e_logic.h"
#include "training/eui.h"
#include "training/test_gyro_entrainement.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

using Dessin = std::shared_ptr<const engine::Sprite>;

constexpr float kImagesParSeconde = 24;
constexpr int kImagesDemo = 25;

struct Couleurs {
  static constexpr Color kTexte = PiecesEcran::kTexte;
  static constexpr Color kTitre = PiecesEcran::kNom;
  static constexpr Color kBlanc{1, 1, 1, 1};
  static constexpr Color kBarre{0.75f, 0.45f, 0.2f, 1};
};

// The pictures, drawn once per screen.
struct Dessins {
  // The default initialisers fetch the pictures, so declaring one Dessins is enough; widgets then
  // share the sprites through the pointers.
  Dessin panneau = ArtJeu::Panneau(), cadre = ArtJeu::Cadre(), bouton = DessinsEntrainement::Bouton(),
         plaque = DessinsEntrainement::Case();
};

// The backdrop of a panel also takes the presses meant for the court under it.
SceneObject& Fond(SceneObject& parent, const Dessins& d) {
  SceneObject& o = PiecesEcran::Widget(parent, "Fond");
  PiecesEcran::Image(o, d.panneau).SetRaycastTarget(true);
  return o;
}

// Only the border of the picture is drawn, so the frame leaves the panel's inside visible.
SceneObject& Cadre(SceneObject& parent, const Dessins& d) {
  SceneObject& o = PiecesEcran::Widget(parent, "Cadre");
  PiecesEcran::Image(o, d.cadre).SetFillCenter(false);
  return o;
}

// Sets the look only and leaves the string unset. The text takes no presses, so a label lying over
// a button does not catch the press meant for it.
engine::Text& Texte(SceneObject& o, Color couleur = Couleurs::kTexte) {
  auto& t = o.AddComponent<engine::Text>();
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  t.SetColor(couleur);
  t.SetRaycastTarget(false);
  return t;
}

// Returns the object and not its Text; a caller that wants another alignment fetches the
// component, as Menu and MenuPause do.
SceneObject& Libelle(SceneObject& parent, const std::string& nom, Color couleur = Couleurs::kTexte) {
  SceneObject& o = PiecesEcran::Widget(parent, nom);
  Texte(o, couleur);
  return o;
}

// The image is both the look and the surface that takes the press. The plate may be null, as for
// the pause button, and an empty action adds no listener.
SceneObject& Bouton(SceneObject& parent, const std::string& nom, Dessin plaque, std::function<void()> action) {
  SceneObject& o = PiecesEcran::Widget(parent, nom);
  engine::UiImage& image = PiecesEcran::Image(o, std::move(plaque));
  image.SetRaycastTarget(true);
  auto& b = o.AddComponent<engine::Button>();
  b.SetTargetGraphic(&image);
  if (action) b.onClick().AddListener(std::move(action));
  return o;
}

// The label is the button's first child, so whatever a caller adds afterwards starts at index 1.
SceneObject& BoutonTexte(SceneObject& parent, const std::string& nom, Dessin plaque, std::function<void()> action) {
  SceneObject& o = Bouton(parent, nom, std::move(plaque), std::move(action));
  Libelle(o, "Text");
  return o;
}

// clic turns a number into a handler. The numbers are a contract with EUI::Clic: 0 to 4 for the
// trials, 5 for all, 6 for the rules, 7 for back, 8 and 9 for the shooting and pointing tabs.
void Menu(SceneObject& can, EUI& ui, const Dessins& d, const std::function<std::function<void()>(int)>& clic) {
  SceneObject& menu = PiecesEcran::Widget(can, "Menu");
  ui.menu = &menu;
  Fond(menu, d);
  Cadre(menu, d);
  PiecesEcran::Image(PiecesEcran::Widget(menu, "Interieur"), d.plaque);
  PiecesEcran::Image(PiecesEcran::Widget(menu, "BarreTitre"), d.bouton, Couleurs::kBarre);
  Libelle(menu, "Titre");
  Libelle(menu, "SousTitre", Couleurs::kTitre);
  // Names count from 1 and click numbers from 0, so Epreuve1 sends 0. The icon gets no picture
  // here; both sets of trial pictures are kept in the EUI.
  for (int i = 0; i < 5; ++i) PiecesEcran::Image(PiecesEcran::Widget(Bouton(menu, "Epreuve" + std::to_string(i + 1), d.bouton, clic(i)), "Icone"), nullptr);
  BoutonTexte(menu, "Tout", d.bouton, clic(5));
  BoutonTexte(menu, "Regles", d.bouton, clic(6));
  BoutonTexte(menu, "Retour", d.bouton, clic(7));

  // The rules: a clipped view whose content, held by its top-left corner, scrolls up and down.
  SceneObject& page = PiecesEcran::Widget(menu, "PageRegles");
  page.AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
  page.AddComponent<engine::RectMask>();
  auto& vue = page.AddComponent<engine::ScrollRect>();
  vue.SetAxes(false, true);
  vue.SetMovementType(engine::ScrollRect::Movement::Clamped);
  engine::RectTransform& contenu = engine::UiBuilder::Rect(page, "Contenu", {100, 100});
  // Both anchors sit on the page's top middle, so the content's size does not follow the page's.
  // With the pivot at its top-left corner, a larger size extends right and down, and the first
  // line stays in place.
  contenu.SetAnchors({0.5f, 1}, {0.5f, 1});
  contenu.SetPivot({0, 1});
  Libelle(contenu.object(), "Texte").GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::UpperLeft);
  vue.SetContent(&contenu);

  // Both tabs start with the unchosen look, which Build must have stored in ui.ongletAutre before
  // calling Menu.
  BoutonTexte(menu, "Tir", ui.ongletAutre, clic(8));
  BoutonTexte(menu, "Pointe", ui.ongletAutre, clic(9));
}

// Four cells, Distance1 to Distance4, each with its plate, points and precision in that order. The
// backdrop does not go through Fond, so it does not ask for presses.
void Compteur(SceneObject& can, const Dessins& d) {
  SceneObject& compteur = PiecesEcran::Widget(can, "Compteur");
  PiecesEcran::Image(PiecesEcran::Widget(compteur, "Fond"), d.panneau);
  Cadre(compteur, d);
  for (int c = 0; c < 4; ++c) {
    SceneObject& cellule = PiecesEcran::Widget(compteur, "Distance" + std::to_string(c + 1));
    PiecesEcran::Image(PiecesEcran::Widget(cellule, "Case"), d.plaque);
    Libelle(cellule, "Points", Couleurs::kTitre);
    Libelle(cellule, "Precision");
  }
}

// The results and the new-record panels: backdrop, frame, title, then their lines and the OK.
void Panneau(SceneObject& can, const char* nom, int lignes, const Dessins& d, std::function<void()> ok) {
  // The number of lines shifts the OK button: counting children from 0, it is child 7 with four
  // lines and child 5 with two.
  SceneObject& panneau = PiecesEcran::Widget(can, nom);
  Fond(panneau, d);
  Cadre(panneau, d);
  Libelle(panneau, "Titre", Couleurs::kTitre);
  for (int i = 0; i < lignes; ++i) Libelle(panneau, "Ligne" + std::to_string(i + 1));
  BoutonTexte(panneau, "Ok", d.bouton, std::move(ok));
}

// The control choice panel: its background and frame, the gyroscope test's
// lines, boxes, prompt, target and pointer, and the two choices, each with
// its label, its demonstration and its box.
void ChoixControle(SceneObject& pause, EUI& ui, const Dessins& d) {
  engine::Ref<EUI> r(&ui);
  SceneObject& choix = PiecesEcran::Widget(pause, "Mode");
  Fond(choix, d);
  Cadre(choix, d);
  Libelle(choix, "TitreTest", Couleurs::kTitre);
  Libelle(choix, "TextDisponible");
  Libelle(choix, "TextEnabled");
  PiecesEcran::Image(PiecesEcran::Widget(choix, "ImageDisponible"), ui.checkOff);
  PiecesEcran::Image(PiecesEcran::Widget(choix, "ImageEnabled"), ui.checkOff);
  Libelle(choix, "TextBougez");
  const struct {
    const char* nom;
    // A pointer to member lets one loop build both choices although they call different
    // operations.
    void (EUI::*action)();
  } boutons[] = {{"Tactile", &EUI::SelectTactile}, {"Gyroscope", &EUI::SelectGyro}};
  for (const auto& b : boutons) {
    // The action is copied into the handler, since the boutons table is gone when this function
    // returns, long before a press.
    SceneObject& bouton = BoutonTexte(choix, b.nom, d.plaque, [r, action = b.action] {
      if (r) (r.get()->*action)();
    });
    // The demonstration must directly follow the label: Build fetches it as child 1 to give it to
    // PlayMain.
    PiecesEcran::Image(PiecesEcran::Widget(bouton, "Demo"), nullptr);
    PiecesEcran::Image(PiecesEcran::Widget(bouton, "Check"), ui.checkOff);
  }
  PiecesEcran::Image(PiecesEcran::Widget(choix, "ImageCible"), DessinsPanneau::Cible());
  PiecesEcran::Image(PiecesEcran::Widget(choix, "ImagePointeur"), DessinsPanneau::Pointeur(), {1, 0, 0, 1});
  // The panel starts closed, inside the pause menu, once its children are in place.
  choix.SetActive(false);
}

void MenuPause(SceneObject& can, EUI& ui, const Dessins& d, float H) {
  engine::Ref<EUI> r(&ui);
  SceneObject& pause = PiecesEcran::Widget(can, "Pause");
  Fond(pause, d);
  Cadre(pause, d);
  Libelle(pause, "Titre", Couleurs::kTitre);
  Libelle(pause, "Cigales");
  // Sized from the screen height: at 1000 pixels high the slider is 200 by 40.
  engine::UiBuilder(engine::UiSprites::Style())
      .MakeSlider(pause, "SliderCigales", {0.2f * H, 0.04f * H})
      .onValueChanged()
      .AddListener([r](float valeur) {
        if (r) r->RetourSliderCigales(valeur);
      });
  SceneObject& vibration = Libelle(pause, "Vibrations");
  vibration.GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
  // The label is held by its left edge and the box below by its right edge, so a change of size
  // moves neither outer edge of the row.
  engine::RectTransform::Of(vibration).SetPivot({0, 0.5f});
  SceneObject& boite = Bouton(pause, "CheckVibrations", ui.checkOff, [r] {
    if (r) r->RetourVibration();
  });
  engine::RectTransform::Of(boite).SetPivot({1, 0.5f});
  BoutonTexte(pause, "Controle", d.bouton, [r] {
    if (r) r->RetourBoutonTactile();
  });
  BoutonTexte(pause, "Continuer", d.bouton, [r] {
    if (r) r->RetourContinuer();
  });
  BoutonTexte(pause, "Quitter", d.bouton, [r] {
    if (r) r->RetourQuitter();
  });
  BoutonTexte(pause, "Tutoriel", d.bouton, [r] {
    if (r) r->BoutonTuto();
  });
  // Build later finds this panel again through EUI::kPause and EUI::kChoix, so a widget inserted
  // before it shifts its position.
  ChoixControle(pause, ui, d);
}

}  // namespace

// Registers the pop-up under the same name that Build stores in ui.AlertePrefab; the two must stay
// equal.
void CanevasEntrainement::Register(engine::Engine& engine) { ModeleAlerte::Register(engine, nullptr, kAlerte); }

EUI& CanevasEntrainement::Build(engine::Engine& e, ELogic& logic) {
  const float H = e.screen().size().y;
  SceneObject& can = engine::UiBuilder::Canvas(e, "Canvas");
  SceneObject& vise = engine::UiBuilder::Canvas(e, "CanvasVise");
  vise.GetComponent<engine::Canvas>()->SetSortingOrder(1);

  EUI& ui = logic.object().AddComponent<EUI>();
  ui.elo = &logic;
  logic.eui = &ui;
  ui.can = &can;
  ui.canVise = &vise;
  ui.TailleMenu = kTailleMenu;
  ui.AlertePrefab = kAlerte;
  // Found by name, so the target camera has to be in the scene before Build runs.
  ui.CamCible = e.Find("CameraCible");
  ui.checkOn = DessinsPanneau::Check(true);
  // The tick and tab pictures must be set before Menu and MenuPause, which copy them into their
  // widgets.
  ui.checkOff = DessinsPanneau::Check(false);
  ui.ongletChoisi = DessinsEntrainement::Onglet(true);
  ui.ongletAutre = DessinsEntrainement::Onglet(false);
  ui.EpreuvesTir = DessinsEntrainement::Epreuves(true);
  ui.EpreuvesPointe = DessinsEntrainement::Epreuves(false);

  const Dessins d;
  engine::Ref<EUI> r(&ui);
  // Captures by value, because the handlers outlive this call.
  auto clic = [r](int valeur) -> std::function<void()> {
    return [r, valeur] {
      if (r) r->Clic(valeur);
    };
  };
  Menu(can, ui, d, clic);
  // An empty layer that holds its place in the canvas's child order.
  PiecesEcran::Widget(can, "Jeu");
  Compteur(can, d);
  Panneau(can, "Resultats", 4, d, [r] {
    if (r) r->RetourOKResultat();
  });
  // The frame hugs the overhead camera's viewport by 0.01 H.
  auto cadre = std::make_shared<engine::Sprite>(*ArtJeu::Cadre());
  // Works on a copy, so the shared frame keeps its own scale. At a height of 1080 this gives 1200
  // / 10.8, about 111; a smaller screen gives a higher value and a thinner border. The floor of 1
  // avoids dividing by zero and caps the result at 1200.
  cadre->pixelsPerUnit = 100 * 12 / std::max(1.0f, 0.01f * H);
  PiecesEcran::Image(PiecesEcran::Widget(can, "CadrePlan"), cadre).SetFillCenter(false);
  SceneObject& pause = Bouton(can, "BoutonPause", nullptr, [l = engine::Ref<ELogic>(&logic)] {
    if (l) l->SwitchPause();
  });
  // The button itself is invisible: its whole rectangle takes the press while only the icon shows.
  pause.GetComponent<engine::UiImage>()->SetColor({0, 0, 0, 0});
  PiecesEcran::Image(PiecesEcran::Widget(pause, "Icone"), ArtJeu::Pause());
  MenuPause(can, ui, d, H);
  logic.object().AddComponent<TestGyroEntrainement>();
  PlayMain& demo = logic.object().AddComponent<PlayMain>();
  demo.ips = kImagesParSeconde;
  demo.imgTactile = DessinsPanneau::Geste(true, kImagesDemo);
  demo.imgGyro = DessinsPanneau::Geste(false, kImagesDemo);
  // Possible only after MenuPause has created the panel.
  SceneObject* choix = game::Enfant(game::Enfant(&can, EUI::kPause), EUI::kChoix);
  demo.Ui_tactile = game::Enfant(game::Enfant(choix, EUI::kBoutonTactile), 1);
  demo.Ui_Gyro = game::Enfant(game::Enfant(choix, EUI::kBoutonGyro), 1);
  // Without the camera or its Gyro the screen is still built; only this link is left out.
  if (SceneObject* cible = e.Find("CameraCible"))
    if (Gyro* gyro = cible->GetComponent<Gyro>()) gyro->MessageGO = &logic.object();
  // Shares its OK operation with the results panel.
  Panneau(can, "Record", 2, d, [r] {
    if (r) r->RetourOKResultat();
  });
  return ui;
}

}  // namespace game
