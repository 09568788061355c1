/*
 * Builds the solo message panel's widgets in code and files each one, hidden, in the message's
 * indexed table. The Atelier helper creates the widgets and ties buttons and sliders to Message's
 * methods, while sizes and places are left to the panel's own layout at Start. Build therefore has
 * to run before that, and the indexes and child orders used here must agree with those the layout
 * and the pause menu read.
 */
#include "match/panneau_message.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprites.h"
#include "match/message.h"
#include "play/atelier_panneau.h"
#include "play/dessins_panneau.h"
#include "play/play_main.h"

namespace game {

using engine::Color;
using engine::SceneObject;
using engine::UiBuilder;
using engine::Vec2;

namespace {

struct Couleurs {
  static constexpr Color kFond = AtelierPanneau::kFond;
  static constexpr Color kCadre = AtelierPanneau::kCadre;
  static constexpr Color kEncre = AtelierPanneau::kEncre;
  static constexpr Color kOption{0.96f, 0.9f, 0.78f, 1};
  static constexpr Color kCreux{0.78f, 0.72f, 0.64f, 0.8f};
  static constexpr Color kOr{1, 0.8f, 0.22f, 1};
};
// At 24 images per second, a run of 25 lasts about 1.04 s.
constexpr float kImagesParSeconde = 24;
constexpr int kImagesDemo = 25;
constexpr float kRetour = 40;  // pixels: the test's back control

// Lives only while Build runs. Its listeners capture a Ref to the Message and not the Atelier
// itself, so they stay valid after it is gone.
class Atelier {
 public:
  Atelier(Message& m, SceneObject& racine) : m_(m), build_(racine) {}

  // Index must be from 0 to 43, the size of the table. Each widget is switched off on its own,
  // even inside another one: showing a parent does not show a child that was also posed.
  void Pose(int index, SceneObject& o) {
    o.SetActive(false);
    m_.UIMessage[static_cast<std::size_t>(index)] = &o;
  }

  engine::UiImage& Image(const std::string& name, SceneObject* parent, std::shared_ptr<const engine::Sprite> sprite,
                         Color couleur) {
    return build_.Image(name, parent, std::move(sprite), couleur);
  }

  engine::Text& Texte(const std::string& name, SceneObject* parent, Color couleur = Couleurs::kEncre) {
    return build_.Texte(name, parent, couleur);
  }

  engine::Button& Bouton(const std::string& name, SceneObject* parent, void (Message::*action)()) {
    engine::Button& b = build_.Bouton(name, parent);
    Lie(b, action);
    return b;
  }

  void Lie(engine::Button& b, void (Message::*action)()) {
    b.onClick().AddListener([m = engine::Ref<Message>(&m_), action] {
      // Tested at each click, since the button may outlive the message.
      if (m) ((*m).*action)();
    });
  }

  engine::Slider& Curseur(const std::string& name, SceneObject& parent, void (Message::*action)()) {
    engine::Slider& s = build_.Curseur(name, parent);
    s.onValueChanged().AddListener([m = engine::Ref<Message>(&m_), action](float) {
      // The action may be null: the stability slider only displays a value and passes none.
      if (m && action) ((*m).*action)();
    });
    return s;
  }

  SceneObject& racine() { return build_.racine(); }

 private:
  Message& m_;
  AtelierPanneau build_;
};

// The order of children is a contract: label 0, demonstration 1, check 2. PlaceOption sizes them
// by these numbers, ChecksMode sets the sprite of child 2, and PlayMain is handed child 1. Both
// images start without a sprite for that reason.
void Option(Atelier& a, int index, const char* name, void (Message::*action)()) {
  engine::Button& b = a.Bouton(name, nullptr, action);
  SceneObject& o = b.object();
  b.targetGraphic()->SetColor(Couleurs::kOption);
  engine::Text& label = *o.transform().GetChild(0)->object().GetComponent<engine::Text>();
  label.SetColor(Couleurs::kEncre);
  label.rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // placed by the panel's layout
  a.Image("Demo", &o, nullptr, {1, 1, 1, 1});
  a.Image("Check", &o, nullptr, {1, 1, 1, 1});
  a.Pose(index, o);
}

}  // namespace

void PanneauMessage::Build(Message& message) {
  engine::Engine& e = message.engine();
  SceneObject& canvas = UiBuilder::Canvas(e, "CanvasMessage");
  canvas.GetComponent<engine::Canvas>()->SetSortingOrder(kOrdreCanvas);
  SceneObject& racine = UiBuilder::Rect(canvas, "Message", {}).object();
  UiBuilder::Stretch(engine::RectTransform::Of(racine));
  Atelier a(message, racine);
  const auto panneau = engine::UiSprites::Panel();
  const auto cadre = DessinsPanneau::Cadre();
  // Set before the test's widgets below, which start with CheckOff as their sprite.
  message.CheckOn = DessinsPanneau::Check(true);
  message.CheckOff = DessinsPanneau::Check(false);

  // Backgrounds first, their frames over them, then what they hold.
  a.Pose(0, a.Image("FondPause", nullptr, panneau, Couleurs::kFond).object());
  a.Pose(10, a.Image("FondMessage", nullptr, panneau, Couleurs::kFond).object());
  a.Pose(27, a.Image("CadrePause", nullptr, cadre, Couleurs::kCadre).object());
  a.Pose(28, a.Image("CadreMessage", nullptr, cadre, Couleurs::kCadre).object());

  a.Pose(1, a.Texte("TitrePause", nullptr).object());
  const char* rangees[2] = {"Cigales", "Voix"};
  for (int i = 0; i < 2; ++i) {
    engine::Text& label = a.Texte(rangees[i], nullptr);
    label.SetAlignment(engine::TextAnchor::UpperCenter);
    engine::Slider& s = a.Curseur("Curseur", label.object(), i == 0 ? &Message::RetourCigales : &Message::RetourVoix);
    // Without notifying, because the listener just attached would run RetourCigales or RetourVoix
    // for a mere starting value.
    s.SetValueWithoutNotify(0.5f);
    a.Pose(37 + i, label.object());
  }
  SceneObject& vibrations = UiBuilder::Rect(racine, "Vibrations", {10, 10}).object();
  // Check first, label second: the layout reaches them as children 0 and 1 of this row. Both are
  // also posed, as 7 and 4, so they have to be shown along with row 39.
  engine::Button& check = a.Bouton("CheckVibrations", &vibrations, &Message::RetourVibrations);
  check.targetGraphic()->SetColor({1, 1, 1, 1});
  a.Pose(7, check.object());
  engine::Text& labelVibrations = a.Texte("LabelVibrations", &vibrations);
  labelVibrations.SetAlignment(engine::TextAnchor::MiddleLeft);
  a.Pose(4, labelVibrations.object());
  a.Pose(39, vibrations);
  engine::Button& mode = a.Bouton("BoutonMode", nullptr, &Message::RetourBoutonMode);
  a.Pose(14, mode.object());
  SceneObject& labelMode = mode.object().transform().GetChild(0)->object();
  engine::RectTransform::Of(labelMode).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});  // sized by the panel's layout
  a.Pose(16, labelMode);

  a.Pose(12, a.Texte("Corps", nullptr).object());
  a.Pose(13, a.Texte("Titre", nullptr).object());
  a.Pose(8, a.Bouton("Oui", nullptr, &Message::RetourOui).object());
  a.Pose(9, a.Bouton("Non", nullptr, &Message::RetourNon).object());
  a.Pose(11, a.Bouton("Ok", nullptr, &Message::RetourOk).object());

  // The gyroscope test; its title carries the back control.
  engine::Text& titreTest = a.Texte("TitreTest", nullptr);
  // Not posed, so it stays active itself and appears or disappears with the title. It shares
  // RetourNon with the "Non" button, so a change there affects both.
  engine::Button& retour = a.Bouton("Retour", &titreTest.object(), &Message::RetourNon);
  engine::RectTransform& r = engine::RectTransform::Of(retour.object());
  r.SetAnchors({0, 0.5f}, {0, 0.5f});
  r.SetSizeDelta({kRetour, kRetour});
  retour.object().transform().GetChild(0)->object().GetComponent<engine::Text>()->SetText("<");
  a.Pose(18, titreTest.object());
  for (int i : {19, 20}) {
    engine::Text& t = a.Texte(i == 19 ? "Disponible" : "Allume", nullptr);
    t.SetAlignment(engine::TextAnchor::MiddleLeft);
    a.Pose(i, t.object());
  }
  // The checks run opposite to the labels: 21 goes with label 20 (Allume) and 22 with label 19
  // (Disponible), as the heights in the layout confirm.
  a.Pose(21, a.Image("CheckAllume", nullptr, message.CheckOff, {1, 1, 1, 1}).object());
  a.Pose(22, a.Image("CheckDisponible", nullptr, message.CheckOff, {1, 1, 1, 1}).object());
  a.Pose(23, a.Texte("Consigne", nullptr).object());
  a.Pose(25, a.Image("Cible", nullptr, DessinsPanneau::Cible(), {1, 1, 1, 1}).object());
  a.Pose(26, a.Image("Pointeur", nullptr, DessinsPanneau::Pointeur(), {1, 1, 1, 1}).object());
  // Second handles on widgets already in the table, so these lines must come after the Pose calls
  // that fill entries 21, 22, 25 and 26.
  message.ImageEnabled = message.UIMessage[21];
  message.ImageDisponible = message.UIMessage[22];
  message.ImageCible = message.UIMessage[25];
  message.ImagePointeur = message.UIMessage[26];

  Option(a, 29, "OptionTactile", &Message::RetourTactile);
  Option(a, 30, "OptionGyro", &Message::RetourGyro);

  // Star slots: an empty star, and the gold one that grows over it.
  const auto creux = DessinsPanneau::Etoile(Couleurs::kCreux), dore = DessinsPanneau::Etoile(Couleurs::kOr);
  for (int i = 0; i < 3; ++i) {
    engine::UiImage& slot = a.Image("Etoile" + std::to_string(i + 1), nullptr, creux, {1, 1, 1, 1});
    // Must stay the slot's first child: the layout stores child 0 of widgets 40 to 42 in etoile1
    // to etoile3.
    a.Image("Or", &slot.object(), dore, {1, 1, 1, 1});
    a.Pose(40 + i, slot.object());
  }
  engine::Slider& stabilite = a.Curseur("Stabilite", racine, nullptr);
  stabilite.SetMinValue(0);
  stabilite.SetMaxValue(100);
  // Display only, on a scale of 0 to 100: the player cannot drag it.
  stabilite.SetInteractable(false);
  stabilite.SetColors({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}});
  a.Pose(43, stabilite.object());

  // Put on the message's own object, where the layout looks for it with GetComponent to hand over
  // the two demonstration images and start them.
  PlayMain& demo = message.object().AddComponent<PlayMain>();
  demo.ips = kImagesParSeconde;
  demo.imgTactile = DessinsPanneau::Geste(true, kImagesDemo);
  demo.imgGyro = DessinsPanneau::Geste(false, kImagesDemo);
}

}  // namespace game
