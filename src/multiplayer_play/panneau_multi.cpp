/*
 * Builds in code the canvas that holds the match's messages, toss buttons, pause menu, control
 * choice, thrown-ball bubble and favourites. Build creates the canvas and its AfficheMessage, ties
 * that panel to the match controller and the match screen, then lets a short-lived workshop make
 * the widgets. Each widget reaches the panel either through its UIMessage table or through a named
 * field, and button and slider actions call back into the panel. The order of creation fixes the
 * child indexes, so widgets cannot be moved freely. The demonstrations come last because they look
 * up buttons made earlier.
 */
#include "multiplayer_play/panneau_multi.h"

#include <functional>
#include <string>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "engine/ui/vertical_layout_group.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/art_multi.h"
#include "multiplayer_play/mui_jeu.h"
#include "play/atelier_panneau.h"
#include "play/dessins_panneau.h"
#include "play/play_main.h"
#include "play/widgets.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::UiBuilder;
using A = AfficheMessage;

namespace {

constexpr Color kBulle{1, 0.93f, 0.7f, 0.97f};
constexpr Color kPlaqueChoix{0.93f, 0.84f, 0.68f, 1};

// Adds to the shared workshop what this panel needs: widgets entered in its table and actions that
// receive the panel. It holds plain references and lives only during Build, so nothing that
// outlasts Build may keep a pointer to it.
class Atelier {
 public:
  Atelier(A& a, SceneObject& racine) : a_(a), build_(racine) {}

  // Enters the widget in the panel's table under its element and hides it, so the panel starts
  // blank. It returns the same object, which lets a caller add children or turn it on again.
  SceneObject& Pose(A::Element e, SceneObject& o) {
    o.SetActive(false);
    a_.UIMessage[static_cast<std::size_t>(e)] = &o;
    return o;
  }

  engine::UiImage& Image(const std::string& nom, SceneObject* parent, std::shared_ptr<const engine::Sprite> sprite,
                         Color couleur = {1, 1, 1, 1}) {
    return build_.Image(nom, parent, std::move(sprite), couleur);
  }
  engine::Text& Texte(const std::string& nom, SceneObject* parent) { return build_.Texte(nom, parent); }

  engine::Button& Bouton(const std::string& nom, SceneObject* parent, std::function<void(A&)> action) {
    engine::Button& b = build_.Bouton(nom, parent);
    // The listener keeps its own reference to the panel, not to this workshop, which is gone once
    // Build returns while the button lives on. The test makes a click do nothing if the panel no
    // longer exists.
    b.onClick().AddListener([a = engine::Ref<A>(&a_), action = std::move(action)] {
      if (a) action(*a);
    });
    return b;
  }

  engine::Slider& Curseur(const std::string& nom, SceneObject& parent, std::function<void(A&, float)> action) {
    engine::Slider& s = build_.Curseur(nom, parent);
    // Same rule as for buttons: the listener outlives the workshop and checks the panel before
    // each call.
    s.onValueChanged().AddListener([a = engine::Ref<A>(&a_), action = std::move(action)](float v) {
      if (a) action(*a, v);
    });
    return s;
  }

  SceneObject& Vide(const std::string& nom, SceneObject* parent) {
    // A null parent means the canvas itself. The size is only a starting value for an object that
    // serves as a holder.
    return UiBuilder::Rect(parent ? *parent : build_.racine(), nom, {10, 10}).object();
  }

 private:
  A& a_;
  AtelierPanneau build_;
};

// The number at the end of each line is the widget's child index under the pause base. A widget
// inserted in the middle shifts all those after it, so a new one belongs at the end.
void PauseMenu(Atelier& at, SceneObject& base, const std::shared_ptr<const engine::Sprite>& decoche) {
  const auto fond = engine::UiSprites::Panel();
  at.Image("Fond", &base, fond, AtelierPanneau::kFond);                    // 0
  at.Texte("Titre", &base);                                          // 1
  at.Texte("Cigales", &base);                                        // 2
  // The slider's new value is dropped here; the panel's method is called without it.
  at.Curseur("CurseurCigales", base, [](A& a, float) { a.RetourSliderCigales(); });  // 3
  at.Texte("Voix", &base);                                           // 4
  at.Curseur("CurseurVoix", base, [](A& a, float) { a.RetourSliderVoix(); });        // 5
  at.Texte("Vibrations", &base).SetAlignment(engine::TextAnchor::MiddleLeft);        // 6
  engine::Button& check = at.Bouton("CheckVibrations", &base, [](A& a) { a.RetourVibrations(); });  // 7
  // The button's graphic is tinted white so that the check mark drawn on it keeps its own colours.
  // It starts unchecked.
  check.targetGraphic()->SetColor({1, 1, 1, 1});
  if (auto* image = check.object().GetComponent<engine::UiImage>()) image->SetSprite(decoche);
  at.Bouton("Mode", &base, [](A& a) { a.AfficheChoixGyroTactile(); });               // 8
  at.Bouton("Continuer", &base, [](A& a) { a.RetourContinuer(); });                  // 9
  at.Bouton("Quitter", &base, [](A& a) { a.RetourQuitter(); });                      // 10
  at.Image("Cadre", &base, DessinsPanneau::Cadre(), AtelierPanneau::kCadre);              // 11
  at.Bouton("Favoris", &base, [](A& a) { a.RetourFavoris(); });               // 12
}

// A button's label, which fills its button, placed from its centre instead.
SceneObject& Centre(SceneObject& label) {
  engine::RectTransform::Of(label).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  return label;
}

// The control choice and the gyroscope test under the holder, which the
// panel hides whole before each state: the choice panel's background and
// frame first, so that they lie under the rest.
void ChoixEtTest(Atelier& at, A& a, SceneObject& tests) {
  const auto fond = engine::UiSprites::Panel();
  at.Pose(A::FondGyro, at.Image("FondGyro", &tests, fond, AtelierPanneau::kFond).object());
  at.Pose(A::CadreGyro, at.Image("CadreGyro", &tests, DessinsPanneau::Cadre(), AtelierPanneau::kCadre).object());
  // Hides a widget as Pose does, but without a table entry: these widgets are reached through the
  // panel's own fields.
  const auto cache = [](SceneObject& o) -> SceneObject& {
    o.SetActive(false);
    return o;
  };
  a.TitreTest = &cache(at.Texte("TitreTest", &tests).object());
  // Makes two lines, each a text with its check mark, and stores them straight into the panel's
  // fields through the pointers in the tuple.
  for (auto [texte, image, nom] : {std::tuple{&a.TextDisponible, &a.ImageDisponible, "Disponible"},
                                   std::tuple{&a.TextEnabled, &a.ImageEnabled, "Enabled"}}) {
    SceneObject& t = cache(at.Texte(std::string("Text") + nom, &tests).object());
    engine::RectTransform::Of(t).SetPivot({1, 0.5f});  // the check mark closes the line
    *texte = &t;
    *image = &cache(at.Image(std::string("Image") + nom, &tests, a.checkOff).object());
  }
  a.TextBougez = &cache(at.Texte("TextBougez", &tests).object());
  a.ImageCible = &cache(at.Image("ImageCible", &tests, DessinsPanneau::Cible()).object());
  a.ImagePointeur = &cache(at.Image("ImagePointeur", &tests, DessinsPanneau::Pointeur(), {1, 0, 0, 1}).object());
  for (auto [bouton, nom, action] : {std::tuple{&a.ButTactile, "ButTactile", &A::SelectTactile},
                                     std::tuple{&a.ButGyro, "ButGyro", &A::SelectGyro}}) {
    // The action is a pointer to a member function, copied into the listener and called on the
    // panel that Bouton passes in.
    engine::Button& b = at.Bouton(nom, &tests, [fait = action](A& m) { (m.*fait)(); });
    b.targetGraphic()->SetColor(kPlaqueChoix);
    // A new button has its label as child 0. The picture for the demonstration then becomes child
    // 1 and the check mark child 2; Demonstrations looks for child 1, so nothing may be added
    // between the label and it.
    SceneObject& label = Centre(b.object().transform().GetChild(0)->object());
    label.GetComponent<engine::Text>()->SetColor(AtelierPanneau::kEncre);
    // No sprite yet: Demonstrations hands this image to the PlayMain component along with the
    // frames.
    at.Image("Demo", &b.object(), nullptr);
    at.Image("Check", &b.object(), a.checkOff);
    *bouton = &cache(b.object());
  }
}

// The favourites panel: title, list (its content and the empty-room text),
// Back, and the hidden template of a player's button.
void Favoris(Atelier& at, A& a, SceneObject& panneau) {
  at.Texte("Titre", &panneau);                                                    // 0
  SceneObject& liste = at.Vide("Liste", &panneau);                                // 1
  at.Bouton("Retour", &panneau, [](A& m) { m.RetourFavoris(); });                 // 2
  SceneObject& contenu = at.Vide("ContentFriend", &liste);
  // The column only stacks the players' buttons from the top centre, 2 apart. It neither resizes
  // nor stretches them, so each entry must come with its own size.
  auto& colonne = contenu.AddComponent<engine::VerticalLayoutGroup>();
  colonne.SetChildControlSize(false, false);
  colonne.SetChildForceExpand(false, false);
  colonne.SetChildAlignment(engine::TextAnchor::UpperCenter);
  colonne.SetSpacing(2);
  a.ContentFriend = &contenu;
  a.TitrePasDamis = &at.Texte("TitrePasDamis", &liste).object();
  // The template's own click does nothing. It is created after the three numbered children so that
  // their indexes hold.
  engine::Button& modele = at.Bouton("ButFriends", &panneau, [](A&) {});
  SceneObject& label = Centre(modele.object().transform().GetChild(0)->object());
  // The label grows rightwards from its left edge, and the icon below is held by its right edge,
  // so the two sit at opposite ends of the button.
  engine::RectTransform::Of(label).SetPivot({0, 0.5f});
  label.GetComponent<engine::Text>()->SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::RectTransform::Of(at.Image("Icone", &modele.object(), a.AddFriend).object()).SetPivot({1, 0.5f});
  // Hidden directly, not through Pose: it has no table entry and is kept in ButFriends.
  modele.object().SetActive(false);
  a.ButFriends = &modele.object();
}

// The control demonstrations, in each choice button's second child.
void Demonstrations(A& a) {
  constexpr float kImagesParSeconde = 24;
  constexpr int kImages = 25;
  // Needs ButTactile and ButGyro, so it must run after ChoixEtTest. Each gesture has 25 images at
  // 24 a second, a little over one second in all.
  PlayMain& demo = a.object().AddComponent<PlayMain>();
  demo.ips = kImagesParSeconde;
  demo.imgTactile = DessinsPanneau::Geste(true, kImages);
  demo.imgGyro = DessinsPanneau::Geste(false, kImages);
  demo.Ui_tactile = game::Enfant(a.ButTactile, 1);
  demo.Ui_Gyro = game::Enfant(a.ButGyro, 1);
}

}  // namespace

// Returns a reference to a component of the new canvas, which belongs to the scene and not to the
// caller. The links run both ways: the panel knows the controller and the screen, and both get its
// address, which MuiJeu::RetourPause needs to show the pause.
AfficheMessage& PanneauMulti::Build(engine::Engine& e, MultiManager& mm, MuiJeu& mui) {
  SceneObject& canvas = UiBuilder::Canvas(e, "CanMessage");
  canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kOrdreCanvas);
  A& a = canvas.AddComponent<A>();
  a.mm = &mm;
  a.mui = &mui;
  mm.am = &a;
  mui.am = &a;
  Atelier at(a, canvas);
  // The sprites are loaded before any widget is made, because the functions below read them from
  // the panel: checkOff for the check marks, AddFriend for the favourites template.
  a.checkOn = DessinsPanneau::Check(true);
  a.checkOff = DessinsPanneau::Check(false);
  a.AddFriend = ArtMulti::Favori(true);
  a.RemoveFriend = ArtMulti::Favori(false);
  const auto fond = engine::UiSprites::Panel();
  const auto cadre = DessinsPanneau::Cadre();

  // The canvas's children in order: the test widgets' holder must be child 7.
  at.Pose(A::FondMessage, at.Image("FondMessage", nullptr, fond, AtelierPanneau::kFond).object());            // 0
  at.Pose(A::CadreMessage, at.Image("CadreMessage", nullptr, cadre, AtelierPanneau::kCadre).object());        // 1
  at.Pose(A::TitreMessage, at.Texte("TitreMessage", nullptr).object());                                 // 2
  at.Pose(A::TextMessage, at.Texte("TextMessage", nullptr).object());                                   // 3
  // The ball and the missing-ball sign are children of one holder, so the single table entry shows
  // or hides both.
  SceneObject& moins = at.Pose(A::BouleEnMoins, at.Vide("BouleEnMoins", nullptr));                      // 4
  at.Image("Boule", &moins, ArtMulti::Boule(0, true));
  at.Image("Moins", &moins, ArtMulti::Manque());
  at.Pose(A::Bouton1, at.Bouton("Bouton1", nullptr, [](A& m) { m.RetourBouton1(); }).object());        // 5
  at.Pose(A::Bouton2, at.Bouton("Bouton2", nullptr, [](A& m) { m.RetourBouton2(); }).object());        // 6
  // The assertion checks only the constant. The seven widgets above must stay seven for the holder
  // below to be child 7 in fact.
  static_assert(A::kEnfantTests == 7);
  ChoixEtTest(at, a, at.Vide("Tests", nullptr));                                                       // 7
  SceneObject& pause = at.Pose(A::PauseBase, at.Vide("PauseBase", nullptr));
  PauseMenu(at, pause, a.checkOff);

  SceneObject& bulle = at.Pose(A::FondCoupe, at.Image("FondCoupe", nullptr, fond, kBulle).object());
  bulle.SetActive(false);
  // Pose hides what it registers, so the bubble's frame, text and cup are turned on again at once:
  // being children of a hidden bubble, they stay unseen until it is shown, then appear with it.
  // The yellow card is left off and needs turning on by itself.
  at.Pose(A::CadreCoupe, at.Image("CadreCoupe", &bulle, cadre, AtelierPanneau::kCadre).object()).SetActive(true);
  engine::Text& plus = at.Texte("TextCoupe", &bulle);
  at.Pose(A::TextCoupe, plus.object()).SetActive(true);
  at.Pose(A::ImageCoupe, at.Image("ImageCoupe", &bulle, ArtMulti::Coupe()).object()).SetActive(true);
  at.Pose(A::CartonJaune, at.Image("CartonJaune", &bulle, ArtMulti::Carton()).object());
  Favoris(at, a, at.Pose(A::UiFavoris, at.Vide("UiFavoris", nullptr)));
  Demonstrations(a);
  return a;
}

}  // namespace game
