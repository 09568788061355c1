// AfficheMessage: the layout in fractions of the screen height H, made once
// when the scene starts. Texts fit their boxes up to one font size.
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "multiplayer_play/affiche_message.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "profile/traductions.h"

namespace game {

using engine::SceneObject;
using engine::Vec2;

namespace {

// Turns tables of screen-height fractions into pixel sizes and positions for the message panel,
// the pause menu and the settings. Place() reads the screen once, derives H and the font size U,
// and passes both to PlaceReglages() for the control choice, the test and the favourites. Many
// rows name a widget by its child index under a parent, so the tables hold only while the scene
// keeps that order. At H = 1080, a width of 0.28 becomes 302.4 and a height of 0.30 becomes 324.
struct Case {
  int enfant;
  Vec2 taille, position;  // in H
  int texte;              // its text (a button's label), -1 for none
};

// The pause menu's thirteen children.
constexpr Case kPause[AfficheMessage::kEnfantsPause] = {
    {0, {0.3f, 0.7f}, {0, 0}, -1},         {1, {0.28f, 0.039f}, {0, 0.30f}, 8},
    {2, {0.2f, 0.035f}, {0, 0.24f}, 9},     {3, {0.2f, 0.04f}, {0, 0.20f}, -1},
    {4, {0.2f, 0.035f}, {0, 0.16f}, 10},    {5, {0.2f, 0.04f}, {0, 0.12f}, -1},
    {6, {0.14f, 0.035f}, {-0.03f, 0.06f}, 11}, {7, {0.06f, 0.06f}, {0.07f, 0.06f}, -1},
    {8, {0.2f, 0.06f}, {0, -0.03f}, 12},    {9, {0.2f, 0.06f}, {0, -0.19f}, 14},
    {10, {0.2f, 0.06f}, {0, -0.27f}, 15},   {11, {0.3f, 0.7f}, {0, 0}, -1},
    {12, {0.2f, 0.06f}, {0, -0.11f}, 49},
};
// A button carries its text on its first child, the other rows on the widget itself. A new button
// row in kPause must be added here too, or its label goes to the wrong object.
constexpr bool EstBouton(int enfant) { return enfant == 8 || enfant == 9 || enfant == 10 || enfant == 12; }
// These are the indices the settings code reads its two sliders from, so the two must change
// together.
constexpr bool EstCurseur(int enfant) { return enfant == 3 || enfant == 5; }

struct Place1 {
  AfficheMessage::Element element;
  Vec2 taille, position;
};
// TextMessage and the buttons use the same ground: the text spans -0.115 to -0.015 H, Bouton1
// -0.105 to -0.055 H. This works because no row of the state table shows them together.
constexpr Place1 kMessage[] = {
    {AfficheMessage::FondMessage, {0.3f, 0.3f}, {0, -0.075f}},
    {AfficheMessage::CadreMessage, {0.3f, 0.3f}, {0, -0.075f}},
    {AfficheMessage::TitreMessage, {0.26f, 0.035f}, {0, 0.01f}},
    {AfficheMessage::TextMessage, {0.26f, 0.1f}, {0, -0.065f}},
    {AfficheMessage::Bouton1, {0.2f, 0.05f}, {0, -0.08f}},
    {AfficheMessage::Bouton2, {0.2f, 0.05f}, {0, -0.15f}},
    {AfficheMessage::FondGyro, {0.3f, 0.7f}, {0, 0}},
    {AfficheMessage::CadreGyro, {0.3f, 0.7f}, {0, 0}},
    {AfficheMessage::FondCoupe, {0.14f, 0.07f}, {0, 0.105f}},
    {AfficheMessage::CadreCoupe, {0.14f, 0.07f}, {0, 0}},
    {AfficheMessage::TextCoupe, {0.06f, 0.06f}, {-0.03f, 0}},
    {AfficheMessage::ImageCoupe, {0.06f, 0.06f}, {0.03f, 0}},
};

// The control choice, the test and the favourites panel.
struct PlaceReglage {
  // A pointer to member lets the table be constexpr and shared; PlaceReglages() resolves it on the
  // current object.
  engine::Ref<SceneObject> AfficheMessage::*widget;
  Vec2 taille, position;  // in H
  int texte;              // -1 for none
};
// The target and the pointer share one centre, (0, -0.16), so the pointer starts in the middle of
// the target.
constexpr PlaceReglage kReglages[] = {
    {&AfficheMessage::TitreTest, {0.2f, 0.04f}, {0, 0.25f}, 30},
    {&AfficheMessage::TextDisponible, {0.2f, 0.04f}, {0.07f, 0.18f}, 31},
    {&AfficheMessage::TextEnabled, {0.2f, 0.04f}, {0.07f, 0.12f}, 32},
    {&AfficheMessage::ImageDisponible, {0.06f, 0.06f}, {0.07f, 0.18f}, -1},
    {&AfficheMessage::ImageEnabled, {0.06f, 0.06f}, {0.07f, 0.12f}, -1},
    {&AfficheMessage::TextBougez, {0.24f, 0.1f}, {0, 0.01f}, 33},
    {&AfficheMessage::ButTactile, {0.24f, 0.25f}, {0, 0.1375f}, -1},
    {&AfficheMessage::ButGyro, {0.24f, 0.25f}, {0, -0.1375f}, -1},
    {&AfficheMessage::ImageCible, {0.2f, 0.2f}, {0, -0.16f}, -1},
    {&AfficheMessage::ImagePointeur, {0.04f, 0.04f}, {0, -0.16f}, -1},
    {&AfficheMessage::TitrePasDamis, {0.26f, 0.45f}, {0, 0}, 51},
};
// Each choice button's label, demonstration and check mark.
constexpr Case kChoix[] = {
    {0, {0.165f, 0.05f}, {0.025f, 0.095f}, -1},
    {1, {0.22f, 0.11f}, {0, -0.02f}, -1},
    {2, {0.05f, 0.05f}, {-0.09f, 0.095f}, -1},
};
// The favourites panel's title, list and Back.
constexpr Case kFavoris[] = {
    {0, {0.28f, 0.039f}, {0, 0.30f}, 49},
    {1, {0.28f, 0.45f}, {0, 0.03f}, -1},
    {2, {0.2f, 0.06f}, {0, -0.27f}, 50},
};
constexpr float kLargeurFavori = 0.28f;  // a player's button, across the list

void Libelle(SceneObject* o, int texte, int U) {
  Police(o, U, true);
  if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(Traductions::Texte(texte));
}

}  // namespace

// Must run after the widgets exist, with the H and U that Place() computed. It also sets the first
// check marks from the stored control.
void AfficheMessage::PlaceReglages(float H, int U) {
  for (const PlaceReglage& p : kReglages) {
    SceneObject* o = (this->*p.widget).get();
    game::Place(o, p.taille * H, p.position * H);
    if (p.texte >= 0) Libelle(o, p.texte, U);
  }
  for (const auto& [bouton, texte] : {std::pair{ButTactile.get(), 40}, std::pair{ButGyro.get(), 41}}) {
    for (const Case& c : kChoix) game::Place(Enfant(bouton, c.enfant), c.taille * H, c.position * H);
    Libelle(Enfant(bouton, 0), texte, U);
  }
  // The two marks are opposite readings of one flag, so exactly one choice is ticked.
  // RetourMode(true) refreshes them the same way.
  SetCheck(Enfant(ButTactile, 2), !Progression::UseGyro);
  SetCheck(Enfant(ButGyro, 2), Progression::UseGyro);

  SceneObject* favoris = W(UiFavoris);
  for (const Case& c : kFavoris) {
    SceneObject* o = Enfant(favoris, c.enfant);
    game::Place(o, c.taille * H, c.position * H);
    // Child 2 is the Back button, whose text is on its own first child; the title holds its text
    // directly.
    if (c.texte >= 0) Libelle(c.enfant == 2 ? Enfant(o, 0) : o, c.texte, U);
  }
  game::Place(ContentFriend, Vec2{0.28f, 0.45f} * H, {0, 0});
  game::Place(ButFriends, {kLargeurFavori * H, 0.07f * H}, {0, 0});
  // Placed first, then hidden: the panel starts closed.
  if (favoris) favoris->SetActive(false);
}

void AfficheMessage::Place() {
  const Vec2 ecran = engine().screen().size();
  const float H = ecran.y;
  // The font size is 4% of the mean of width and height, cut to an integer: 1920 by 1080 gives
  // 1500 * 0.04 = 60.
  const int U = static_cast<int>((ecran.x + H) / 2 * 0.04f);

  SceneObject* pause = W(PauseBase);
  for (const Case& c : kPause) {
    SceneObject* o = Enfant(pause, c.enfant);
    game::Place(o, c.taille * H, c.position * H);
    SceneObject* texte = EstBouton(c.enfant) ? Enfant(o, 0) : o;
    if (c.texte >= 0) Libelle(texte, c.texte, U);
    // The handle's width follows the slider's height, 0.04 H or 43.2 at H = 1080, while its own
    // height is kept.
    if (EstCurseur(c.enfant))
      if (auto* s = o ? o->GetComponent<engine::Slider>() : nullptr)
        if (engine::RectTransform* poignee = s->handleRect()) poignee->SetSizeDelta({c.taille.y * H, poignee->sizeDelta().y});
  }

  for (const Place1& p : kMessage) Dimensionne(p.element, p.taille * H, p.position * H);
  // Starts hidden; the ConfirmQuittePerd row is the one that lists it.
  if (SceneObject* bulle = W(FondCoupe)) bulle->SetActive(false);
  // The turn-missed icon: the ball tinted by side, and its mark.
  game::Place(Enfant(W(BouleEnMoins), 0), {0.04f * H, 0.04f * H}, {0.025f * H, 0.01f * H});
  game::Place(Enfant(W(BouleEnMoins), 1), {0.035f * H, 0.035f * H}, {-0.02f * H, 0.01f * H});

  // Only the font is set here. The words come from the state table or from the method that opens
  // the message.
  for (Element e : {TitreMessage, TextMessage, TextCoupe}) Police(W(e), U, true);
  for (Element e : {Bouton1, Bouton2}) Police(Enfant(W(e), 0), U, true);

  if (SceneObject* fond = W(FondMessage))
    if (auto* canvas = fond->GetComponentInParent<engine::Canvas>())
      if (engine::CanvasScaler* scaler = canvas->scaler()) scaler->SetReferencePixelsPerUnit(0.08f * H);

  PlaceReglages(H, U);

  // Cleared first so that a second call does not double the list. Entries keep this order, and a
  // widget that is not found still takes its place.
  uis.clear();
  for (Element e : {FondGyro, CadreGyro, FondMessage, TitreMessage, TextMessage, BouleEnMoins, Bouton1, Bouton2,
                    CadreMessage})
    uis.emplace_back(W(e));
}

}  // namespace game
