/*
 * Builds the object trees behind the menu's template names and registers a builder for each name.
 * Register makes one Dessins, and the builders that need pictures share it: the first of them to
 * run draws the set, later ones reuse it. A builder makes a root without a parent, adds components
 * and children in a fixed order, and returns it with much of the sizing, wording and placing left
 * to whoever spawned it. Child order is part of the result, so a child inserted in the middle
 * shifts the numbers of those after it.
 */
#include "menu/modeles_menu.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text_mesh.h"
#include "menu/menu_principal.h"
#include "menu/modeles_langue.h"
#include "menu/modeles_reglages.h"
#include "menu/modeles_social.h"
#include "field/photos_courts.h"
#include "menu/pieces_menu.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu0.h"
#include "menu/icone_reglages.h"
#include "menu/icones_aide.h"
#include "menu/ui_menu1.h"
#include "menu/ui_menu10.h"
#include "menu/ui_menu11.h"
#include "menu/ui_menu12.h"
#include "menu/ui_menu2.h"
#include "menu/ui_menu3.h"
#include "menu/ui_menu6.h"
#include "menu/ui_menu7.h"
#include "menu/ui_menu9.h"
#include "play/art_commun.h"
#include "play/art_jeu.h"
#include "play/dessins_panneau.h"
#include "play/police_3d.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using Sprite = std::shared_ptr<const engine::Sprite>;

namespace {

// The carousel's values: the centred entry reads large and opaque, the
// others recede up and down, shrink and fade out by their distance.
struct Carrousel {
  // Indexed by distance from the centre, 0 to 6. The steps shrink (0.13, 0.105, 0.075, 0.05, 0.03,
  // 0.02), so far entries bunch together. The sign, above or below, is added in ScrollMenuModele.
  static constexpr std::array<float, 7> kEcarts{0, 0.13f, 0.235f, 0.31f, 0.36f, 0.39f, 0.41f};
  // Same index as kEcarts. The tables must keep equal lengths, since a distance picks one value
  // from each.
  static constexpr std::array<float, 7> kEchelles{1.15f, 0.85f, 0.72f, 0.62f, 0.55f, 0.5f, 0.45f};
  // Zero from distance 5 on: with the first entry centred, the last two of the seven are fully
  // faded.
  static constexpr std::array<float, 7> kFades{1, 0.75f, 0.45f, 0.2f, 0.06f, 0, 0};
  // One colour per mode: training, solo, multiplayer, help, settings, pitch, social.
  static constexpr std::array<Color, 7> kCouleurs{{{0.25f, 0.55f, 0.3f, 1},
                                                   {0.2f, 0.42f, 0.75f, 1},
                                                   {0.85f, 0.45f, 0.15f, 1},
                                                   {0.15f, 0.55f, 0.6f, 1},
                                                   {0.45f, 0.47f, 0.52f, 1},
                                                   {0.6f, 0.42f, 0.25f, 1},
                                                   {0.55f, 0.3f, 0.65f, 1}}};
};

// Pictures shared by the templates, empty until Prepare has run. The digit font is the exception:
// ButtonNiveau fills it, because building it takes the engine's text system, which Prepare is not
// given.
struct Dessins {
  Sprite panneau, cadre, plaques[ScrollMenu::kEntrees];
  Sprite fleches[2], boule, etoile, checks[2], points[6];
  std::shared_ptr<engine::Texture> decors[5];
  std::shared_ptr<Police3D> chiffres;  // the level numbers
  Sprite icones[IconesAide::kIcones], reglages;

  // Cheap to call again, so each builder that needs a picture calls it first, whichever template
  // happens to be spawned first.
  void Prepare() {
    // The panel doubles as the "already drawn" mark. A picture added to the set has to be drawn
    // below this test, and the panel must stay part of the set.
    if (panneau) return;
    panneau = ArtJeu::Panneau();
    cadre = DessinsPanneau::Cadre();
    for (int i = 0; i < ScrollMenu::kEntrees; ++i)
      plaques[i] = ArtCommun::Plaque(Carrousel::kCouleurs[static_cast<std::size_t>(i)]);
    // Index 0 goes to kButtonGauche and 1 to kButtonDroite; the loop in Register relies on this
    // order.
    fleches[0] = ArtCommun::Fleche(false);
    fleches[1] = ArtCommun::Fleche(true);
    boule = ArtJeu::Boule();
    // Drawn white so that the colour of the image showing it decides the tint: ButtonNiveau starts
    // its three stars at half grey.
    etoile = DessinsPanneau::Etoile({1, 1, 1, 1});
    checks[0] = DessinsPanneau::Check(false);
    checks[1] = DessinsPanneau::Check(true);
    for (int n = 0; n < 6; ++n) points[n] = ArtCommun::Graviers(n);
    for (int d = 0; d < 5; ++d) decors[d] = ArtCommun::Decor(d);
    // Stored by enum value, so an icon's number is also its place in the array.
    for (int k = 0; k < IconesAide::kIcones; ++k) icones[k] = IconesAide::Dessine(static_cast<IconesAide::Icone>(k));
    reglages = IconeReglages::Dessine();
  }
};

// The parts every template is made of.
constexpr auto* Image = &PiecesMenu::Image;
// These aliases are function pointers, and default arguments do not apply through a pointer: calls
// made through them have to spell out each argument.
constexpr auto* Texte = &PiecesMenu::Texte;
constexpr auto* BoutonImage = &PiecesMenu::Bouton;
constexpr auto* SansParent = &PiecesMenu::SansParent;

// Makes the page object, stretches it over its parent and adds the component for its number. What
// the page displays is not built here; pages that need shared pictures receive them as fields
// before the object is returned. A number without a branch gives a bare stretched object.
SceneObject& Page(engine::Engine& e, int numero, Dessins& d) {
  SceneObject& o = e.CreateObject("menu" + std::to_string(numero));
  engine::UiBuilder::Stretch(engine::RectTransform::Of(o));
  if (numero == 0) {
    o.AddComponent<UiMenu0>();
  } else if (numero == 1) {
    d.Prepare();
    UiMenu1& page = o.AddComponent<UiMenu1>();
    // The page's own array sets the count, so it must not be longer than the six pictures held in
    // Dessins.
    for (std::size_t n = 0; n < page.points.size(); ++n) page.points[n] = d.points[n];
    // The photos come from the engine's side through PhotosCourts, not from the drawn set, so
    // Prepare has no part in them.
    page.Fonds = PhotosCourts::Textures(e);
    page.CheckOff = d.checks[0];
    page.CheckOn = d.checks[1];
  } else if (numero == 2) {
    d.Prepare();
    o.AddComponent<UiMenu2>().Fonds = PhotosCourts::Textures(e);
  } else if (numero == 3) {
    d.Prepare();
    UiMenu3& page = o.AddComponent<UiMenu3>();
    // Copied index for index: the page has to use the numbering of IconesAide::Icone, and its
    // array may not exceed kIcones.
    for (std::size_t k = 0; k < page.Icones.size(); ++k) page.Icones[k] = d.icones[k];
  } else if (numero == 6) {
    o.AddComponent<UiMenu6>();
  } else if (numero == 7) {
    o.AddComponent<UiMenu7>();
  } else if (numero == 9) {
    o.AddComponent<UiMenu9>();
  } else if (numero == 10) {
    d.Prepare();
    UiMenu10& page = o.AddComponent<UiMenu10>();
    page.checkOff = d.checks[0];
    page.checkOn = d.checks[1];
  } else if (numero == 11) {
    d.Prepare();
    o.AddComponent<UiMenu11>().Reglages = d.reglages;
  } else if (numero == 12) {
    o.AddComponent<UiMenu12>();
  }
  return o;
}

// Outer rim, middle plate, inner plate: each the child 0 of the one before.
SceneObject& FondReglages(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kFondReglages);
  engine::RectTransform::Of(o);
  engine::UiImage& dehors = o.AddComponent<engine::UiImage>();
  // One frame picture serves twice: opaque and gold for the outer rim, white at a quarter of full
  // opacity for the inner plate. Sliced drawing keeps the corners from stretching when the page
  // resizes the frame.
  dehors.SetSprite(d.cadre);
  dehors.SetType(engine::UiImage::Type::Sliced);
  dehors.SetColor({0.95f, 0.78f, 0.35f, 1});
  dehors.SetRaycastTarget(true);  // nothing under the frame takes a press
  engine::UiImage& milieu = Image(o, "Milieu", d.panneau, {1, 1, 1, 0.96f});
  Image(milieu.object(), "Interieur", d.cadre, {1, 1, 1, 0.25f});
  return o;
}

// The plate and the button of a button widget.
void Bouton(SceneObject& o, const Dessins& d) {
  // The caller must have run Prepare: it cannot be done here through a const Dessins, and an
  // undrawn set would leave the button without a plate. Plate 1 is the blue one of the solo entry.
  engine::UiImage& fond = o.AddComponent<engine::UiImage>();
  fond.SetSprite(d.plaques[1]);
  fond.SetType(engine::UiImage::Type::Sliced);
  o.AddComponent<engine::Button>().SetTargetGraphic(&fond);
}

// The button sits on the root itself and its label is child 0, unlike Bouton1, where the button is
// one level down.
SceneObject& ButtonRetour(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kButtonRetour);
  engine::RectTransform::Of(o);
  Bouton(o, d);
  Texte(o, "Text", {1, 1, 1, 1});
  return o;
}

// A title banner: a plate holding its title text (child 0).
SceneObject& FondEtText(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kFondEtText);
  engine::RectTransform::Of(o);
  engine::UiImage& fond = o.AddComponent<engine::UiImage>();
  fond.SetSprite(d.panneau);
  fond.SetType(engine::UiImage::Type::Sliced);
  // The banner is decoration: a press on it goes to whatever lies behind.
  fond.SetRaycastTarget(false);
  Texte(o, "Text", {1, 0.9f, 0.6f, 1});
  return o;
}

// A large menu button: a root holding the button (child 0), which holds its
// icon (child 0) and its label (child 1).
SceneObject& Bouton1(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kBouton1);
  engine::RectTransform::Of(o);
  // Centred, so the page gives it its own size inside the root.
  SceneObject& bouton = engine::UiBuilder::Rect(o, "Button", {200, 50}).object();
  Bouton(bouton, d);
  // No picture yet: the icon differs from copy to copy and is set after the spawn. The image is
  // created all the same, so that the label stays child 1.
  Image(bouton, "Icone", nullptr, {1, 1, 1, 1});
  Texte(bouton, "Text", {1, 1, 1, 1});
  return o;
}

// A vertical scroll view over a long text: child 0 the scrolled part, whose
// child 0 is the text; child 2 the vertical scrollbar. The view clips to its
// own rect, so the scrolled part can be sized to the text.
SceneObject& ScrollTexte(engine::Engine& e) {
  // A temporary holder, since the UI builder needs a parent to build under. SansParent hands back
  // the view without it at the end.
  SceneObject& porteur = e.CreateObject("porteur");
  engine::UiBuilder ui(engine::UiSprites::Style());
  SceneObject& o = engine::UiBuilder::Rect(porteur, ModelesMenu::kScrollTexte, {400, 300}).object();
  // Invisible, but it takes the drags that start between the lines.
  o.AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
  o.AddComponent<engine::RectMask>();
  engine::ScrollRect& vue = o.AddComponent<engine::ScrollRect>();
  vue.SetAxes(false, true);
  // Clamped stops the text at its first and last line instead of letting it be pulled past them.
  vue.SetMovementType(engine::ScrollRect::Movement::Clamped);
  engine::RectTransform& contenu = engine::UiBuilder::Rect(o, "Contenu", {380, 600});
  // Anchor and pivot both sit at the top middle, so a change of height moves the lower edge alone
  // and the first line stays at the top of the view.
  contenu.SetAnchors({0.5f, 1}, {0.5f, 1});
  contenu.SetPivot({0.5f, 1});
  engine::Text& texte = ui.Label(contenu.object(), "Texte", "", {380, 600});
  texte.SetColor({1, 1, 1, 1});
  texte.SetAlignment(engine::TextAnchor::UpperLeft);
  // Only the vertical bar serves; the horizontal one keeps its place as child 1.
  ui.MakeScrollbar(o, "Scrollbar Horizontal", false, {400, 20}).object().SetActive(false);
  engine::Scrollbar& barre = ui.MakeScrollbar(o, "Scrollbar Vertical", true, {20, 0});
  engine::RectTransform& r = engine::RectTransform::Of(barre.object());
  // Anchored along the view's whole right edge: the bar's height of 0 then means "no difference
  // from the view", and it follows when the view is resized. The pivot at the right keeps its 20
  // units of width inside.
  r.SetAnchors({1, 0}, {1, 1});
  r.SetPivot({1, 0.5f});
  vue.SetContent(&contenu);
  vue.SetVerticalScrollbar(&barre);
  return SansParent(porteur, o);
}

// A one-line text input: child 0 the placeholder, child 1 the typed text.
SceneObject& ChampTexte(engine::Engine& e) {
  // The same temporary holder as in ScrollTexte. The placeholder is built with an empty text, to
  // be filled in on the copy.
  SceneObject& porteur = e.CreateObject("porteur");
  engine::UiBuilder ui(engine::UiSprites::Style());
  return SansParent(porteur, ui.MakeInputField(porteur, ModelesMenu::kChampTexte, "", {400, 60}).object());
}

// The text component sits on the root itself, so a spawner reads it from the object it gets,
// without looking up a child.
SceneObject& TexteModele(engine::Engine& e) {
  SceneObject& o = e.CreateObject(ModelesMenu::kTexte);
  engine::RectTransform::Of(o);
  engine::Text& t = o.AddComponent<engine::Text>();
  t.SetColor({1, 1, 1, 1});
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  return o;
}

// Root: the scroll view and the carousel; child 0 the viewport with the
// content; children 1 to 7 the entries, which stay in place while the
// content scrolls under them.
SceneObject& ScrollMenuModele(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kScrollMenu);
  engine::RectTransform::Of(o);
  // Created before the entries to be child 0. The entries hang from the root, not from the
  // content, so scrolling does not carry them along.
  SceneObject& viewport = e.CreateObject("Viewport", &o);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(viewport));
  // Invisible, but it takes the drags that start between the entries.
  viewport.AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0});
  // Stays empty here: it is moved by the drag, and each move reaches ScrollMenu::Change through
  // the listener below.
  SceneObject& content = e.CreateObject("Content", &viewport);
  engine::RectTransform& rc = engine::RectTransform::Of(content);
  rc.SetAnchors({0.5f, 1}, {0.5f, 1});
  rc.SetPivot({0.5f, 1});
  engine::ScrollRect& vue = o.AddComponent<engine::ScrollRect>();
  vue.SetViewport(&engine::RectTransform::Of(viewport));
  vue.SetContent(&rc);
  vue.SetAxes(false, true);
  ScrollMenu& menu = o.AddComponent<ScrollMenu>();
  for (int i = 0; i < ScrollMenu::kEntrees; ++i) {
    const auto s = static_cast<std::size_t>(i);
    SceneObject& entree = e.CreateObject("Bouton" + std::to_string(i), &o);
    engine::RectTransform::Of(entree);
    // The order gives each entry the children 0 shadow, 1 plate, 2 veil, 3 label. The shadow is
    // made a raycast target so that the entry has a surface to press.
    Image(entree, "Ombre", d.panneau, {0, 0, 0, 1}).SetRaycastTarget(true);
    Image(entree, "Image", d.plaques[s], {1, 1, 1, 1});
    Image(entree, "Voile", engine::UiSprites::Panel(), {0, 0, 0, 1});
    engine::Text& libelle = Texte(entree, "Texte", {1, 1, 1, 1});
    libelle.SetBestFit(true);
    // The index is copied, the menu is held by reference. That holds because the ScrollMenu sits
    // on the root of the same tree as the button.
    entree.AddComponent<engine::Button>().onClick().AddListener([&menu, i] { menu.RetourClic(i); });
    menu.Boutons[s] = &entree;
  }
  // The scroll position passed by the event is dropped; Change takes no argument.
  vue.onValueChanged().AddListener([&menu](engine::Vec2) { menu.Change(); });
  // Thirteen slots cover the offsets -6 to 6, as one of seven entries can stand up to six places
  // either side of the centre. Slot 6 gives 0, slot 4 gives offset -2 and height 0.235, slot 8
  // gives offset 2 and height -0.235. A different number of entries needs another slot count,
  // another middle and longer tables.
  for (int k = 0; k < 13; ++k) {
    const int ecart = k - 6;
    const float h = Carrousel::kEcarts[static_cast<std::size_t>(ecart < 0 ? -ecart : ecart)];
    menu.hauteurs[static_cast<std::size_t>(k)] = ecart > 0 ? -h : h;  // later slots stand lower
  }
  // Handed over by distance, without mirroring: size and fade are the same above and below the
  // centre.
  menu.echelles = Carrousel::kEchelles;
  menu.fades = Carrousel::kFades;
  return o;
}


// Body, then its six children: number, gravel bar, gravel dots, three stars.
SceneObject& ButtonNiveau(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = BoutonImage(e, ModelesMenu::kButtonNiveau, d.boule, {0.85f, 0.85f, 0.85f, 1});
  // Built at the first level button and kept in the shared set for the next ones. The font is made
  // from the ten digits alone, so the number's text should hold no other character.
  if (!d.chiffres) d.chiffres = std::make_shared<Police3D>(engine::UiSystem::Of(e).text(), "0123456789");
  SceneObject& numero = e.CreateObject("Numero", &o);
  engine::RectTransform::Of(numero);
  engine::UiTextMesh& chiffres = numero.AddComponent<engine::UiTextMesh>();
  chiffres.font = d.chiffres;
  chiffres.layout.anchor = engine::TextAnchor::MiddleCenter;
  chiffres.layout.alignment = engine::TextAlignment::Center;
  chiffres.SetRaycastTarget(false);
  Image(o, "Barre", engine::UiSprites::Panel(), {0.12f, 0.12f, 0.12f, 0.8f});
  // Gravel picture 0 is a starting value; the page menu1 is given all six.
  Image(o, "Points", d.points[0], {1, 1, 1, 0.8f});
  for (const char* nom : {"Etoile1", "Etoile2", "Etoile3"}) Image(o, nom, d.etoile, {0.5f, 0.5f, 0.5f, 1});
  return o;
}

SceneObject& ImageModele(engine::Engine& e) {
  SceneObject& o = e.CreateObject(ModelesMenu::kImage);
  engine::RectTransform::Of(o);
  // Has no texture until the spawner sets one, and lets presses through.
  o.AddComponent<engine::RawImage>().SetRaycastTarget(false);
  return o;
}

// A dark film: black at 0.67 opacity leaves a third of what is behind visible. It does not take
// presses, so it dims without blocking.
SceneObject& ImageNoire(engine::Engine& e) {
  SceneObject& o = e.CreateObject(ModelesMenu::kImageNoire);
  engine::RectTransform::Of(o);
  engine::UiImage& i = o.AddComponent<engine::UiImage>();
  i.SetSprite(engine::UiSprites::Panel());
  i.SetColor({0, 0, 0, 0.67f});
  i.SetRaycastTarget(false);
  return o;
}

SceneObject& Selecteur(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = e.CreateObject(ModelesMenu::kSelecteur);
  engine::RectTransform::Of(o);
  engine::UiImage& i = o.AddComponent<engine::UiImage>();
  i.SetSprite(d.cadre);
  i.SetType(engine::UiImage::Type::Sliced);
  // The frame is laid over the chosen item, which must still receive its own presses.
  i.SetRaycastTarget(false);
  return o;
}

// A decor button: the decor's swatch framed.
SceneObject& DecorModele(engine::Engine& e, Dessins& d, int decor) {
  d.Prepare();
  SceneObject& o = BoutonImage(e, ModelesMenu::kDecors[decor], d.cadre, {1, 1, 1, 1});
  SceneObject& vue = e.CreateObject("Vue", &o);
  engine::UiBuilder::Stretch(engine::RectTransform::Of(vue));
  // On a stretched rect the size is a difference from the parent: -6 leaves a margin of 3 on each
  // side, where the frame shows.
  engine::RectTransform::Of(vue).SetSizeDelta({-6, -6});
  engine::RawImage& raw = vue.AddComponent<engine::RawImage>();
  raw.SetTexture(d.decors[decor]);
  // Presses go to the button's own frame picture beneath the swatch.
  raw.SetRaycastTarget(false);
  return o;
}

// Whole steps from 0 to 5, so six positions.
SceneObject& SliderModele(engine::Engine& e) {
  SceneObject& porteur = e.CreateObject("porteur");
  engine::Slider& s = engine::UiBuilder().MakeSlider(porteur, ModelesMenu::kSlider, {150, 40});
  // The slider outlives the holder, so the reference stays good for the settings that follow and
  // for the return.
  SansParent(porteur, s.object());
  s.SetMinValue(0);
  s.SetMaxValue(5);
  s.SetWholeNumbers(true);
  return s.object();
}

// Frame layers 0 and 3 around a label (1) and a thumbnail (2).
SceneObject& ButtonCustom(engine::Engine& e, Dessins& d) {
  d.Prepare();
  SceneObject& o = BoutonImage(e, ModelesMenu::kButtonCustom, d.panneau, {1, 1, 1, 1});
  // The same panel as the button's own plate, darkened to a fifth, gives the backing for the label
  // and the thumbnail.
  Image(o, "Fond", d.panneau, {0.2f, 0.2f, 0.2f, 1});
  Texte(o, "Text", {1, 1, 1, 1}).SetAlignment(engine::TextAnchor::MiddleCenter);
  SceneObject& vue = e.CreateObject("Apercu", &o);
  engine::RectTransform::Of(vue);
  vue.AddComponent<engine::RawImage>().SetRaycastTarget(false);
  Image(o, "Cadre", d.cadre, {1, 1, 1, 1});
  return o;
}

}  // namespace

// Registers builders without drawing anything: the pictures wait for the first spawn that needs
// them.
void ModelesMenu::Register(engine::Engine& engine) {
  // Each lambda holds its own share of the pointer, so the pictures live as long as a registered
  // template can still use them.
  auto dessins = std::make_shared<Dessins>();
  // Page 5 and its widgets are the settings page's own templates.
  ModelesReglages::Register(engine);
  ModelesSocial::Register(engine);
  // Leaves out 4 and 8, which carry no page, and 5, registered above: the names made here are
  // menu0 to menu3, menu6, menu7 and menu9 to menu12.
  for (int n = 0; n < MenuPrincipal::kPages; ++n)
    if (MenuPrincipal::EstPage(n) && n != 5)
      engine.templates().Register("menu" + std::to_string(n),
                                  [n, dessins](engine::Engine& e) -> SceneObject& { return Page(e, n, *dessins); });
  engine.templates().Register(kScrollMenu,
                              [dessins](engine::Engine& e) -> SceneObject& { return ScrollMenuModele(e, *dessins); });
  engine.templates().Register(kFondReglages,
                              [dessins](engine::Engine& e) -> SceneObject& { return FondReglages(e, *dessins); });
  engine.templates().Register(kButtonRetour,
                              [dessins](engine::Engine& e) -> SceneObject& { return ButtonRetour(e, *dessins); });
  engine.templates().Register(kFondEtText,
                              [dessins](engine::Engine& e) -> SceneObject& { return FondEtText(e, *dessins); });
  engine.templates().Register(kBouton1, [dessins](engine::Engine& e) -> SceneObject& { return Bouton1(e, *dessins); });
  // Builders that use no shared picture fit the template signature as they are and need no lambda.
  engine.templates().Register(kTexte, TexteModele);
  engine.templates().Register(kScrollTexte, ScrollTexte);
  engine.templates().Register(kChampTexte, ChampTexte);
  engine.templates().Register(ModelesLangue::kDropLangues, ModelesLangue::DropLangues);
  engine.templates().Register(kImage, ImageModele);
  engine.templates().Register(kImageNoire, ImageNoire);
  engine.templates().Register(kSlider, SliderModele);
  engine.templates().Register(kButtonNiveau,
                              [dessins](engine::Engine& e) -> SceneObject& { return ButtonNiveau(e, *dessins); });
  engine.templates().Register(kSelecteur,
                              [dessins](engine::Engine& e) -> SceneObject& { return Selecteur(e, *dessins); });
  engine.templates().Register(kButtonCustom,
                              [dessins](engine::Engine& e) -> SceneObject& { return ButtonCustom(e, *dessins); });
  for (int k = 0; k < 2; ++k)
    engine.templates().Register(k ? kButtonDroite : kButtonGauche, [dessins, k](engine::Engine& e) -> SceneObject& {
      // BoutonImage takes a finished picture and knows nothing of Dessins. Without this call, an
      // arrow spawned before any other drawn widget would get an empty one.
      dessins->Prepare();
      return BoutonImage(e, k ? kButtonDroite : kButtonGauche, dessins->fleches[k], {1, 1, 1, 1});
    });
  // The same number picks the template name and the swatch, so kDecors and Dessins::decors must
  // stay in step.
  for (int d = 0; d < 5; ++d)
    engine.templates().Register(kDecors[d],
                                [dessins, d](engine::Engine& e) -> SceneObject& { return DecorModele(e, *dessins, d); });
}

}  // namespace game
