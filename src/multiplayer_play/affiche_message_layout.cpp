// AfficheMessage: the layout in fractions of the screen height H, made once
// when the scene starts. Texts fit their boxes up to one font size.
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "multiplayer_play/affiche_message.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

using engine::SceneObject;
using engine::Vec2;

namespace {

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
constexpr bool EstBouton(int enfant) { return enfant == 8 || enfant == 9 || enfant == 10 || enfant == 12; }
constexpr bool EstCurseur(int enfant) { return enfant == 3 || enfant == 5; }

struct Place1 {
  AfficheMessage::Element element;
  Vec2 taille, position;
};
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

}  // namespace

void AfficheMessage::Place() {
  const Vec2 ecran = engine().screen().size();
  const float H = ecran.y;
  const int U = static_cast<int>((ecran.x + H) / 2 * 0.04f);

  SceneObject* pause = W(PauseBase);
  for (const Case& c : kPause) {
    SceneObject* o = Enfant(pause, c.enfant);
    game::Place(o, c.taille * H, c.position * H);
    SceneObject* texte = EstBouton(c.enfant) ? Enfant(o, 0) : o;
    if (c.texte >= 0) {
      Police(texte, U, true);
      if (auto* t = texte ? texte->GetComponent<engine::Text>() : nullptr) t->SetText(Traductions::Texte(c.texte));
    }
    if (EstCurseur(c.enfant))
      if (auto* s = o ? o->GetComponent<engine::Slider>() : nullptr)
        if (engine::RectTransform* poignee = s->handleRect()) poignee->SetSizeDelta({c.taille.y * H, poignee->sizeDelta().y});
  }

  for (const Place1& p : kMessage) Dimensionne(p.element, p.taille * H, p.position * H);
  if (SceneObject* bulle = W(FondCoupe)) bulle->SetActive(false);
  // The turn-missed icon: the ball tinted by side, and its mark.
  game::Place(Enfant(W(BouleEnMoins), 0), {0.04f * H, 0.04f * H}, {0.025f * H, 0.01f * H});
  game::Place(Enfant(W(BouleEnMoins), 1), {0.035f * H, 0.035f * H}, {-0.02f * H, 0.01f * H});

  for (Element e : {TitreMessage, TextMessage, TextCoupe}) Police(W(e), U, true);
  for (Element e : {Bouton1, Bouton2}) Police(Enfant(W(e), 0), U, true);

  if (SceneObject* fond = W(FondMessage))
    if (auto* canvas = fond->GetComponentInParent<engine::Canvas>())
      if (engine::CanvasScaler* scaler = canvas->scaler()) scaler->SetReferencePixelsPerUnit(0.08f * H);

  uis.clear();
  for (Element e : {FondGyro, CadreGyro, FondMessage, TitreMessage, TextMessage, BouleEnMoins, Bouton1, Bouton2,
                    CadreMessage})
    uis.emplace_back(W(e));
}

}  // namespace game
