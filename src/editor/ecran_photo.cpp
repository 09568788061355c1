/*
 * Assembles the editor's whole screen in one pass and wires it to UIPhoto. Build finds or creates
 * the canvas, adds UIPhoto to it, then lets one function per group of widgets create them, store
 * them in UIPhoto's fields and bind their handlers. Creation order matters, because later siblings
 * are drawn over earlier ones. The links to the scene's decor, terrain and camera components are
 * made last, when the widgets they need exist. Handlers hold UIPhoto by reference, so it must live
 * as long as the widgets under its canvas.
 */
#include "editor/ecran_photo.h"

#include <SDL_filesystem.h>

#include <functional>
#include <string>

#include "editor/art_editeur.h"
#include "editor/drop_decor.h"
#include "editor/gabarit_pipette.h"
#include "editor/pipette.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/services/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "field/capture.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/scene_editeur.h"
#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/dessins_panneau.h"
#include "play/pieces_ecran.h"
#include "play/widgets.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Objet = UIPhoto::Objet;

namespace {

// The screen's values.
struct Valeurs {
  static constexpr Color kBouton{0.2f, 0.45f, 0.7f, 1};
  static constexpr Color kCouleur{1, 1, 1, 1};  // a colour button's plate, tinted with its colour
  static constexpr Color kRetour{0.55f, 0.3f, 0.25f, 1};
  static constexpr Color kOnglet{0.25f, 0.3f, 0.38f, 1};
  static constexpr Color kFondVideo{0.05f, 0.05f, 0.06f, 1};
  static constexpr Color kAvis{0.1f, 0.1f, 0.12f, 0.9f};
  static constexpr Color kTexte{1, 0.97f, 0.9f, 1};
  // Slider ranges: minimum, maximum, whole numbers.
  struct Plage {
    // Both ends can be reached. With `entiers` the slider stops on whole numbers, so 0 to 5 gives
    // six positions.
    float min, max;
    bool entiers;
  };
  static constexpr Plage kTaille{0.5f, 2, false}, kRotation{-1, 1, false}, kDecalage{-1, 1, false};
  static constexpr Plage kEchelle{0.2f, 3, false}, kUnite{0, 1, false}, kDeux{0, 2, false};
  static constexpr Plage kGraviers{0, 5, true};
  // Has to stay within kEchelle, 0.2 to 3, to be a position the slider can show.
  static constexpr float kEchelleDepart = 1.5f;  // the default decor's tiling, until the player moves it
};

// Makes the widgets in the screen's common style. It holds no state: each method adds one object
// under `parent` and returns it, leaving the caller to store it in UIPhoto and, where needed, to
// place it.
class Constructeur {
 public:
  SceneObject& Widget(SceneObject& parent, const std::string& nom) { return PiecesEcran::Widget(parent, nom); }

  // With `retour` the text breaks into lines at the width of its box; without it the text keeps
  // the overflow set by PiecesEcran::Texte.
  Objet Texte(SceneObject& parent, const std::string& nom, bool retour = false) {
    SceneObject& o = Widget(parent, nom);
    engine::Text& t = PiecesEcran::Texte(o, Valeurs::kTexte);
    if (retour) t.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    return &o;
  }

  // The label is the plate's first child, and other code relies on that: LibelleCentre and Choix
  // both fetch it as child 0. Anything else put on the button, such as a tab's icon, has to be
  // added afterwards. An empty `clic` gives a button with no handler.
  Objet Bouton(SceneObject& parent, const std::string& nom, Color couleur, std::function<void()> clic) {
    SceneObject& o = Widget(parent, nom);
    engine::UiImage& fond = PiecesEcran::Image(o, ArtCommun::Plaque(couleur));
    engine::Button& b = PiecesEcran::Bouton(o, fond);
    if (clic) b.onClick().AddListener(std::move(clic));
    SceneObject& libelle = Widget(o, "Text");
    // Inside the plate's rounded ends; a long label shrinks rather than touch them.
    engine::RectTransform& r = engine::RectTransform::Of(libelle);
    engine::UiBuilder::Stretch(r);
    // Replaces the full anchors set by Stretch with margins in proportion to the plate: on a plate
    // of 200 by 50 the label gets 176 by 46.
    r.SetAnchors({0.06f, 0.04f}, {0.94f, 0.96f});
    engine::Text& t = PiecesEcran::Texte(libelle, Valeurs::kTexte);
    t.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
    t.SetBestFit(true);
    // The normal size becomes the upper limit, so a short label is not blown up to fill its plate.
    // The lower limit is half of it: a size of 40 may shrink to 20.
    t.SetBestFitMaxSize(t.fontSize());
    t.SetBestFitMinSize(t.fontSize() / 2);
    return &o;
  }

  // The drawing is both the button's face and the area to press. Unlike Bouton it makes no label,
  // so it has no child 0 until a caller adds one.
  Objet Icone(SceneObject& parent, const std::string& nom, const PiecesEcran::Dessin& dessin,
              std::function<void()> clic) {
    SceneObject& o = Widget(parent, nom);
    engine::UiImage& image = PiecesEcran::Image(o, dessin);
    engine::Button& b = PiecesEcran::Bouton(o, image);
    if (clic) b.onClick().AddListener(std::move(clic));
    return &o;
  }

  Objet Image(SceneObject& parent, const std::string& nom) {
    SceneObject& o = Widget(parent, nom);
    // Pictures do not catch the pointer, so a press on one reaches what lies behind it.
    o.AddComponent<engine::RawImage>().SetRaycastTarget(false);
    return &o;
  }

  Objet Slider(SceneObject& parent, const std::string& nom, Valeurs::Plage plage, std::function<void()> change) {
    engine::Slider& s = engine::UiBuilder().MakeSlider(parent, nom, {100, 20});
    s.SetMinValue(plage.min);
    s.SetMaxValue(plage.max);
    s.SetWholeNumbers(plage.entiers);
    // Added after the range is set, because fitting the value to new limits could otherwise call a
    // handler while UIPhoto's fields are still being filled. The slider's value is dropped: the
    // handlers take no argument.
    s.onValueChanged().AddListener([change = std::move(change)](float) { change(); });
    return &s.object();
  }

  // Its options are the screen's texts, given when its menu's dropdown starts;
  // its list lays its items out on a grid.
  template <typename Menu>
  Objet Liste(SceneObject& parent, const std::string& nom, UIPhoto& ui) {
    // Five blank options stand in for the five text numbers that each menu's Textes returns;
    // DropDecor::Start replaces them.
    engine::Dropdown& d = engine::UiBuilder().MakeDropdown(parent, nom, {"", "", "", "", ""}, {100, 30});
    // The list hangs from the dropdown's centre and its content from the list's top.
    engine::RectTransform& liste = *d.listTemplate();
    liste.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    liste.SetPivot({0.5f, 0.5f});
    if (engine::Transform* content = liste.transform().Find("Viewport/Content")) {
      engine::RectTransform& r = engine::RectTransform::Of(content->object());
      r.SetAnchors({0.5f, 1}, {0.5f, 1});
      // DropDecor::Place looks for this component on the opened list to set its cell size and
      // spacing. It is put on the template, from which the opened list is made.
      content->object().AddComponent<engine::GridLayoutGroup>();
    }
    Menu& menu = d.object().AddComponent<Menu>();
    // The menu reaches UIPhoto through this object. Its `dm` is left unset here and filled at the
    // end of Build, once the scene's object has been looked up.
    menu.Can = &ui.object();
    return &d.object();
  }

  // A flat colour over the whole parent: with no sprite, the image is a plain rectangle.
  Objet Plein(SceneObject& parent, const std::string& nom, Color couleur) {
    SceneObject& o = Widget(parent, nom);
    engine::UiBuilder::Stretch(engine::RectTransform::Of(o));
    PiecesEcran::Image(o, nullptr, couleur);
    return &o;
  }

};

// A label the screen sizes itself, rather than one filling its button.
void LibelleCentre(const Objet& bouton) {
  // With both anchors on the centre, the label's size no longer follows the button's and can be
  // set outright.
  if (SceneObject* libelle = Enfant(bouton, 0)) engine::RectTransform::Of(*libelle).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

// Builds the row of tabs as a scroll view: the viewport clips, the content holds the tabs and
// moves sideways behind it. The frame and the menu switch are children of the scroll object rather
// than of the content, so they stay still while the tabs slide.
void Strip(UIPhoto& ui, Constructeur& c, SceneObject& toile) {
  SceneObject& scroll = c.Widget(toile, "Scroll");
  engine::ScrollRect& vue = scroll.AddComponent<engine::ScrollRect>();
  vue.SetAxes(true, false);
  vue.SetMovementType(engine::ScrollRect::Movement::Elastic);
  // The strip snaps to the tab nearest where it is dragged; gliding on would fight the snap.
  vue.SetInertia(false);
  SceneObject& barre = c.Widget(scroll, "ScrollBar");
  engine::RectTransform::Of(barre).SetSizeDelta({0, 0});
  SceneObject& viewport = c.Widget(scroll, "Viewport");
  engine::UiBuilder::Stretch(engine::RectTransform::Of(viewport));
  viewport.AddComponent<engine::RectMask>();
  // Takes the drags that start between the tabs.
  PiecesEcran::Image(viewport, nullptr, {0, 0, 0, 0.35f}).SetRaycastTarget(true);
  SceneObject& content = c.Widget(viewport, "Content");
  // One name per tab, in tab order. The loop runs to UIPhoto::kTabs, so a change of that count
  // needs a matching name here and an icon in ArtEditeur::Onglet.
  const char* noms[] = {"ButPhoto", "ButAjuste", "ButTerrain", "ButBordures", "ButLumiere", "ButTest", "ButSauve"};
  for (int i = 0; i < UIPhoto::kTabs; ++i) {
    // The photo tab passes 1 (the photo just taken), the others 3 to 8.
    const int val = i == 0 ? 1 : i + 2;
    Objet tab = c.Bouton(content, noms[i], Valeurs::kOnglet, [&ui, val] { ui.RetourBouton(val); });
    // Anchored to the middle of the content's left edge, so a tab's position counts from the start
    // of the strip whatever the content's width.
    engine::RectTransform::Of(*tab).SetAnchors({0, 0.5f}, {0, 0.5f});
    LibelleCentre(tab);
    SceneObject& icone = c.Widget(*tab, "Icone");
    engine::RectTransform& r = engine::RectTransform::Of(icone);
    // The icon takes the upper part of the tab and leaves the bottom to the label: on a tab of 100
    // by 100 it spans 20 to 80 across and 35 to 95 up. The zero size delta below makes it fill
    // exactly that area.
    r.SetAnchors({0.2f, 0.35f}, {0.8f, 0.95f});
    r.SetSizeDelta({0, 0});
    PiecesEcran::Image(icone, ArtEditeur::Onglet(i));
    ui.Tabs[static_cast<std::size_t>(i)] = tab;
  }
  vue.SetViewport(&engine::RectTransform::Of(viewport));
  vue.SetContent(&engine::RectTransform::Of(content));
  // Bound once the viewport and content are in place, so that setting them up does not call
  // ScrollChange before ui.Scroll and ui.Content are known.
  vue.onValueChanged().AddListener([&ui](Vec2) { ui.ScrollChange(); });
  SceneObject& cadre = c.Widget(scroll, "CadreScoll");
  PiecesEcran::Image(cadre, DessinsPanneau::Cadre(), {1, 0.85f, 0.35f, 1});
  // Both chevrons are made once and kept in UIPhoto, ready to be swapped on the switch's icon,
  // which starts with the one pointing down.
  ui.flecheOn = ArtEditeur::Chevron(true);
  ui.flecheOff = ArtEditeur::Chevron(false);
  // Shares RetourBouton with the tabs; 0 is free for the switch because the tabs pass 1 and 3 to
  // 8.
  Objet bascule = c.Icone(scroll, "SwitchMenu", ArtJeu::Panneau(), [&ui] { ui.RetourBouton(0); });
  SceneObject& icone = c.Widget(*bascule, "Icone");
  PiecesEcran::Image(icone, ui.flecheOn);
  ui.Scroll = &scroll;
  ui.Content = &content;
  ui.CadreScoll = &cadre;
  ui.SwitchMenu = bascule;
  ui.IconeSwitch = &icone;
}

// The video's closing cross is created after the video, which puts it on top of the picture it
// closes.
void Intro(UIPhoto& ui, Constructeur& c, SceneObject& fond) {
  ui.IntroMessage = c.Texte(fond, "IntroMessage", true);
  ui.IntroCommencer = c.Bouton(fond, "IntroCommencer", Valeurs::kBouton, [&ui] { ui.RetourCommence(); });
  ui.IntroVideo = c.Bouton(fond, "IntroVideo", Valeurs::kBouton, [&ui] { ui.RetourVideo(); });
  ui.ImageExistant = c.Image(fond, "ImageExistant");
  ui.BoutonModifier = c.Bouton(fond, "BoutonModifier", Valeurs::kBouton, [&ui] { ui.RetourModif(); });
  LibelleCentre(ui.BoutonModifier);
  SceneObject& video = c.Widget(fond, "VideoPlay");
  video.AddComponent<engine::RawImage>().SetColor({1, 1, 1, 1});
  // The player sits on the same object as the RawImage that shows its picture. Build later fetches
  // it from there into ui.vp.
  video.AddComponent<engine::VideoPlayer>().url = EcranPhoto::CheminClip();
  ui.VideoPlay = &video;
  ui.VideoFin = c.Icone(fond, "VideoFin", ArtEditeur::Croix(), [&ui] { ui.RetourVideoFin(); });
}

// The message with its choices, and the browsing of photos. The three answer buttons share one
// handler and differ by the number they pass, 1 to 3.
void Choix(UIPhoto& ui, Constructeur& c, SceneObject& fond) {
  ui.FondPermission = c.Widget(fond, "FondPermission");
  PiecesEcran::Image(*ui.FondPermission, ArtJeu::Panneau(), Valeurs::kAvis);
  ui.TextPermission = c.Texte(*ui.FondPermission, "TextPermission", true);
  engine::RectTransform& avis = engine::RectTransform::Of(*ui.TextPermission);
  engine::UiBuilder::Stretch(avis);
  // On stretched anchors a negative size delta is an inset: -12 in all, or 6 on each side, so a
  // notice of 300 by 100 leaves 288 by 88 for the text.
  avis.SetSizeDelta({-12, -12});
  ui.But1 = c.Bouton(fond, "But1", Valeurs::kBouton, [&ui] { ui.RetourBoutonMessage(1); });
  ui.But2 = c.Bouton(fond, "But2", Valeurs::kBouton, [&ui] { ui.RetourBoutonMessage(2); });
  // The labels are stored apart from their buttons so their wording can be changed directly for
  // each question.
  ui.TextBut1 = Enfant(ui.But1, 0);
  ui.TextBut2 = Enfant(ui.But2, 0);
  ui.Text = c.Texte(fond, "Text", true);
  ui.ButQuit2 = c.Bouton(fond, "ButQuit2", Valeurs::kRetour, [&ui] { ui.RetourBoutonMessage(3); });
  ui.DernierePhoto = c.Image(fond, "DernierePhoto");
  ui.RawTexture = c.Image(fond, "RawTexture");
  ui.fleche_droite = c.Icone(fond, "fleche_droite", ArtCommun::Fleche(true), [&ui] { ui.FlecheDroite(); });
  ui.fleche_gauche = c.Icone(fond, "fleche_gauche", ArtCommun::Fleche(false), [&ui] { ui.FlecheGauche(); });
}

// Creates the controls of all the tool menus at once, under the same panel. The order here sets
// which is drawn over which, not where they stand.
void Outils(UIPhoto& ui, Constructeur& c, SceneObject& fond) {
  using V = Valeurs;
  ui.Text2 = c.Texte(fond, "Text2");
  ui.Text4 = c.Texte(fond, "Text4");
  ui.Text5 = c.Texte(fond, "Text5");
  ui.sl1 = c.Slider(fond, "sl1", V::kTaille, [&ui] { ui.RetourSiderTaille(); });
  ui.sl2 = c.Slider(fond, "sl2", V::kRotation, [&ui] { ui.RetourSiderRotation(); });
  ui.sl3 = c.Slider(fond, "sl3", V::kDecalage, [&ui] { ui.RetourSiderX(); });
  ui.sl4 = c.Slider(fond, "sl4", V::kDecalage, [&ui] { ui.RetourSiderY(); });
  ui.ButIcon = c.Icone(fond, "ButIcon", ArtEditeur::QuartDeTour(), [&ui] { ui.Retour90(); });
  // The number says which colour the picker will edit: 0 vegetation, 1 background, 2 light, 3
  // ground, 4 gravel. It does not follow the order in which the buttons are created, so keep the
  // pairs together when moving them.
  ui.ButCouleurFond = c.Bouton(fond, "ButCouleurFond", V::kCouleur, [&ui] { ui.PlacePicker(1); });
  ui.ButCouleurSol = c.Bouton(fond, "ButCouleurSol", V::kCouleur, [&ui] { ui.PlacePicker(3); });
  ui.TitreTexture = c.Texte(fond, "TitreTexture");
  ui.SliderEchelle = c.Slider(fond, "SliderEchelle", V::kEchelle, [&ui] { ui.RetourSliderEchelle(); });
  // Set silently: the slider's handler is already bound, and at this point UIPhoto still lacks its
  // links to the decor and the terrain.
  ui.SliderEchelle->GetComponent<engine::Slider>()->SetValueWithoutNotify(V::kEchelleDepart);
  // The template argument picks the behaviour: DropBord handles the border type here, DropOmbres
  // the shadow type further down.
  ui.DropBordures = c.Liste<DropBord>(fond, "DropBordures", ui);
  ui.ButCouleurVeget = c.Bouton(fond, "ButCouleurVeget", V::kCouleur, [&ui] { ui.PlacePicker(0); });
  ui.TitreDensite = c.Texte(fond, "TitreDensite");
  ui.TitreHauteur = c.Texte(fond, "TitreHauteur");
  ui.TitreVent = c.Texte(fond, "TitreVent");
  ui.slDensite = c.Slider(fond, "slDensite", V::kUnite, [&ui] { ui.RetourSliderDensite(); });
  ui.slHauteur = c.Slider(fond, "slHauteur", V::kDeux, [&ui] { ui.RetourHauteur(); });
  ui.slVent = c.Slider(fond, "slVent", V::kUnite, [&ui] { ui.RetourSliderVent(); });
  ui.ButCouleurLumiere = c.Bouton(fond, "ButCouleurLumiere", V::kCouleur, [&ui] { ui.PlacePicker(2); });
  ui.TitreIntensite = c.Texte(fond, "TitreIntensite");
  ui.TitreReflets = c.Texte(fond, "TitreReflets");
  ui.slIntensite = c.Slider(fond, "slIntensite", V::kDeux, [&ui] { ui.RetourSliderIntensite(); });
  ui.slReflets = c.Slider(fond, "slReflets", V::kDeux, [&ui] { ui.RetourSliderRef(); });
  ui.DropOmbres = c.Liste<DropOmbres>(fond, "DropOmbres", ui);
  ui.slOmbres = c.Slider(fond, "slOmbres", V::kUnite, [&ui] { ui.RetourSliderCutOmbres(); });
  ui.TitreOmbres = c.Texte(fond, "TitreOmbres");
  ui.ButCouleurGraviers = c.Bouton(fond, "ButCouleurGraviers", V::kCouleur, [&ui] { ui.PlacePicker(4); });
  ui.slGraviers = c.Slider(fond, "slGraviers", V::kGraviers, [&ui] { ui.RetourSliderGraviers(); });
  ui.TitreGraviers = c.Texte(fond, "TitreGraviers");
  ui.ButVuePlan = c.Bouton(fond, "ButVuePlan", V::kBouton, [&ui] { ui.RetourVueDessus(); });
  ui.ButVueZoom = c.Bouton(fond, "ButVueZoom", V::kBouton, [&ui] { ui.RetourVueZoom(); });
  ui.ButSave = c.Bouton(fond, "ButSave", V::kBouton, [&ui] { ui.QuitSave(); });
  ui.ButQuit = c.Bouton(fond, "ButQuit", V::kRetour, [&ui] { ui.QuitSimple(); });
}

void Couleurs(UIPhoto& ui, Constructeur& c, SceneObject& fond) {
  // At the size it is shown, which sets the size of its markers.
  const float h = fond.engine().screen().size().y;
  // A square of 30% of the screen's height, 324 a side on a screen 1080 high. The height is read
  // once, when the screen is built.
  engine::ColorPicker& picker = engine::ColorPicker::Build(fond, "Picker", {0.3f * h, 0.3f * h});
  picker.onColorChanged().AddListener([&ui](Color col) { ui.PickedColor(col); });
  ui.Picker = &picker.object();
  ui.ButRetourPicker = c.Bouton(fond, "ButRetourPicker", Valeurs::kRetour, [&ui] { ui.RetourPicker(); });
  ui.ButPipette = c.Icone(fond, "ButPipette", ArtJeu::Panneau(), [&ui] { ui.RetourAffichePipette(); });
  // The icon ignores the pointer, so a press on it goes to the plate behind, which is the button.
  PiecesEcran::Image(c.Widget(*ui.ButPipette, "Icone"), ArtEditeur::Pipette()).SetRaycastTarget(false);
}

void Vues(UIPhoto& ui, Constructeur& c, SceneObject& fond) {
  ui.FondTest = c.Widget(fond, "FondTest");
  PiecesEcran::Image(*ui.FondTest, ArtJeu::Panneau());
  ui.RtTest = c.Image(fond, "RtTest");
  ui.RtTest->GetComponent<engine::RawImage>()->SetColor({1, 1, 1, 1});
  // Created after the test picture, so the cross lies over it and can be pressed.
  ui.BoutonFinTest = c.Icone(fond, "BoutonFinTest", ArtEditeur::Croix(), [&ui] { ui.FinTestVue(); });
}

}  // namespace

// SDL's base path already ends with a separator, so the file name can follow directly. The path is
// copied before SDL_free releases it. If SDL gives none, the bare file name remains and is looked
// for from the working directory.
std::string EcranPhoto::CheminClip() {
  char* base = SDL_GetBasePath();
  std::string dossier = base ? base : "";
  SDL_free(base);
  return dossier + kClip;
}

UIPhoto& EcranPhoto::Build(engine::Engine& e) {
  // A canvas already in the scene under this name is used as it is; otherwise one is created.
  SceneObject* toile = e.Find("Ecran");
  if (!toile) toile = &engine::UiBuilder::Canvas(e, "Ecran");
  Constructeur c;
  // Behind everything: the camera feed and the photo.
  SceneObject& fondVideo = *c.Plein(*toile, "FondVideo", Valeurs::kFondVideo);
  SceneObject& fondPhoto = *c.Plein(*toile, "FondPhoto", {0, 0, 0, 0});
  SceneObject& fond = c.Widget(*toile, "Fond");
  // The panel catches the pointer, so a press between its widgets does not go through to what lies
  // behind.
  PiecesEcran::Image(fond, ArtJeu::Panneau()).SetRaycastTarget(true);
  fond.AddComponent<engine::CanvasGroup>();
  SceneObject& cadre = c.Widget(fond, "Cadre");
  PiecesEcran::Image(cadre, DessinsPanneau::Cadre());

  // Added before the widgets, whose handlers capture it and whose dropdowns store its object.
  UIPhoto& ui = toile->AddComponent<UIPhoto>();
  ui.Fond = &fond;
  ui.Cadre = &cadre;
  ui.FondVideo = &fondVideo;
  ui.FondPhoto = &fondPhoto;
  // The test views first: the zoom view's gravel colour button is drawn over its picture.
  Vues(ui, c, fond);
  Intro(ui, c, fond);
  Choix(ui, c, fond);
  Outils(ui, c, fond);
  Couleurs(ui, c, fond);
  // A child of the canvas, like the tab strip and the eyedropper, not of the panel: hiding the
  // panel leaves it in place.
  ui.BoutonRetour = c.Bouton(*toile, "BoutonRetour", Valeurs::kRetour, [&ui] { ui.RetourBoutonRetour(); });
  LibelleCentre(ui.BoutonRetour);
  Strip(ui, c, *toile);
  Pipette& pipette = GabaritPipette::Build(*toile);
  pipette.uip = &ui;
  // The eyedropper reports its final colour through this callback. It is built after the panel and
  // the strip, so it is drawn over both.
  pipette.PipFin = [&ui](Color col) { ui.PipFin(col); };
  ui.pipette = &pipette;
  ui.PrefabPipette = &pipette.object();
  // Needs the scene's object to exist before Build is called. Without it the screen is still
  // built, but `dm`, `ct` and `cap` stay unset, and a new choice in either dropdown skips storing
  // its value.
  if (SceneObject* objet = e.Find(SceneEditeur::kObjet)) {
    ui.dm = objet->GetComponent<DecorManager>();
    ui.ct = objet->GetComponent<CreationTerrain>();
    ui.cap = objet->GetComponent<Capture>();
    ui.DropBordures->GetComponent<DropBord>()->dm = ui.dm;
    ui.DropOmbres->GetComponent<DropOmbres>()->dm = ui.dm;
    if (ui.ct) {
      // The link runs both ways: the terrain gets the screen and the picture that shows the test
      // view.
      ui.ct->uip = &ui;
      ui.ct->uiTest = ui.RtTest;
    }
    // The camera's live picture lies on the feed's backdrop: they show and hide together.
    if (ui.cap && ui.cap->FondVideo) ui.cap->FondVideo->transform().SetParent(&fondVideo.transform(), false);
  }
  ui.Boules = e.Find("Boules");
  // A shortcut to the player made in Intro, which therefore has to run before this line.
  ui.vp = ui.VideoPlay->GetComponent<engine::VideoPlayer>();
  return ui;
}

}  // namespace game
