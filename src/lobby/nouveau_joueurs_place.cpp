// The seat dialog's layout from the screen size, online (with the
// reservation row) and offline, and the list of its widgets.
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/texte_widget.h"
#include "profile/progression.h"
#include "profile/traductions.h"
#include "room/placement.h"

namespace game {

using engine::SceneObject;
using engine::Vec2;

namespace {

// An unset widget is passed over, so a scene lacking one still gets the rest of its layout.
void Active(const NouveauJoueurs::Widget& w, bool on) {
  if (w) w->SetActive(on);
}

}  // namespace

// Every size is a fraction of the screen height H; the width only serves to span the dialog and to
// find its left edge. The call also rebuilds uiNlleIa, which RetourBoutonReserve later goes
// through to hide the dialog, so a widget placed without P stays out of that hiding.
void NouveauJoueurs::Place() {
  const Vec2 ecran = engine().screen().size();
  // C leaves 0.055 * H free on each side of a centred widget: 1801.2 wide on a 1920 by 1080
  // screen.
  const float W = ecran.x, H = ecran.y, C = W - 0.11f * H;
  const bool enLigne = !Placement::ModeHorsLigne;
  const int cap = Mui::Cap(ecran, kCap);
  // An object without a text is left alone, and texte = -1 changes the size but keeps the words.
  // The best-fit limit equals the font size, so a long translation may shrink but a short one does
  // not grow past cap.
  auto T = [cap](SceneObject* o, int texte = -1) {
    engine::Text* t = TexteDe(o);
    if (!t) return;
    if (texte >= 0) t->SetText(Traductions::Texte(texte));
    t->SetFontSize(cap);
    t->SetBestFit(true);
    t->SetBestFitMaxSize(cap);
  };
  // Online and offline positions.
  auto P = [&](const Widget& w, Vec2 taille, Vec2 enL, Vec2 horsL) {
    game::Place(w, taille, enLigne ? enL : horsL);
    uiNlleIa.push_back(w);
  };
  // Emptied first, or a second layout would list each widget twice.
  uiNlleIa.clear();

  P(FondTitreNew, {C, 0.04f * H}, {0, 0.38f * H}, {0, 0.38f * H});
  SceneObject *titre = Enfant(FondTitreNew, 0), *label = Enfant(FondTitreNew, 1), *entree = Enfant(FondTitreNew, 2);
  game::Place(titre, {C, 0.04f * H}, {0, 0.045f * H});
  game::Place(label, {0.1f * H, 0.04f * H}, {-0.12f * H, 0});
  game::Place(entree, {0.2f * H, 0.04f * H}, {0.04f * H, 0});
  // The bar's children are listed beside the bar itself, so hiding the list also turns off their
  // own flags; whoever shows the bar again has to switch the three back on too.
  for (SceneObject* o : {titre, label, entree}) uiNlleIa.emplace_back(o);
  T(titre, 30);
  T(label, 57);
  for (int k : {0, 1}) T(Enfant(entree, k));

  // The row is placed and listed online only, so the empty offline positions given here are never
  // used.
  if (enLigne) {
    P(FondReserve, {C, 0.08f * H}, {0, 0.315f * H}, {});
    // 0.1 * H - W / 2 counts from the centre to a tenth of the height inside the left edge: -852
    // on a 1920 by 1080 screen.
    P(CheckReserve, {0.065f * H, 0.065f * H}, {0.1f * H - W / 2, 0.315f * H}, {});
    P(ButReserve, {C - 0.1f * H, 0.06f * H}, {0.04f * H, 0.315f * H}, {});
    game::Place(Enfant(ButReserve, 0), {C - 0.1f * H, 0.06f * H}, {0, 0});
    T(ButReserve.get(), 100);
  }
  // Online the blocks are lower to leave room for the reservation row: the upper one then ends at
  // 0.12 + 0.15 = 0.27 of H, just under the row, which starts at 0.315 - 0.04 = 0.275.
  const Vec2 fond{C, (enLigne ? 0.3f : 0.33f) * H};
  P(FondMemeEcran, fond, {0, 0.12f * H}, {0, 0.185f * H});
  P(FondNewIa, fond, {0, -0.185f * H}, {0, -0.155f * H});
  const Vec2 coche{0.065f * H, 0.065f * H};
  P(BoutonMemeEcran, coche, {0.1f * H - W / 2, 0.225f * H}, {-0.14f * H, 0.31f * H});
  P(BoutonNewIa, coche, {0.1f * H - W / 2, -0.08f * H}, {-0.14f * H, -0.03f * H});
  const Vec2 titreBloc{0.21f * H, 0.07f * H};
  P(newTitre1, titreBloc, {0.04f * H, 0.235f * H}, {0, 0.31f * H});
  P(newTitre2, titreBloc, {0.04f * H, -0.07f * H}, {0, -0.03f * H});
  T(newTitre1.get(), 31);
  T(newTitre2.get(), 34);
  const Vec2 style{0.21f * H, 0.05f * H};
  P(boutonStyleMemeEcran, style, {0.04f * H, 0.185f * H}, {0, 0.24f * H});
  P(boutonStyleNewIa, style, {0.04f * H, -0.12f * H}, {0, -0.1f * H});
  for (const Widget* b : {&boutonStyleMemeEcran, &boutonStyleNewIa}) {
    game::Place(Enfant(*b, 0), style, {0, 0});
    T(b->get());
  }

  const Vec2 ligne{0.3f * H, 0.04f * H}, texte{0.3f * H, 0.08f * H};
  P(textTireME, ligne, {0, 0.13f * H}, {0, 0.18f * H});
  P(SlTireME, ligne, {0, 0.09f * H}, {0, 0.14f * H});
  P(textPointeME, ligne, {0, 0.05f * H}, {0, 0.1f * H});
  P(SlPointeME, ligne, {0, 0.01f * H}, {0, 0.06f * H});
  // The description is centred on the four gauge lines (0.07 is midway between 0.13 and 0.01), so
  // the two overlap if shown together.
  P(textDescoME, texte, {0, 0.07f * H}, {0, 0.12f * H});
  P(textTireIa, ligne, {0, -0.175f * H}, {0, -0.16f * H});
  P(slTireIa, ligne, {0, -0.215f * H}, {0, -0.2f * H});
  P(textPointeIa, ligne, {0, -0.255f * H}, {0, -0.24f * H});
  P(slPointeIA, ligne, {0, -0.295f * H}, {0, -0.28f * H});
  P(textDescroIa, texte, {0, -0.215f * H}, {0, -0.2f * H});
  P(slNivIa, ligne, {0, -0.255f * H}, {0, -0.24f * H});
  for (const Widget* w : {&textTireME, &textTireIa}) T(w->get(), 36);
  for (const Widget* w : {&textPointeME, &textPointeIa}) T(w->get(), 35);
  T(textDescoME.get(), 32);
  T(textDescroIa.get());

  // Not in the list: the reservation list, the veils and the hands.
  const Vec2 liste{0, -0.025f * H};
  game::Place(FondScrollReserve, {C, 0.6f * H}, liste);
  game::Place(ScrollFriends, {W - 0.13f * H, 0.58f * H}, liste);
  game::Place(TextPasDAmis, {0.3f * H, 0.3f * H}, {0, 0});
  T(TextPasDAmis.get());
  // Both helpers read back what was placed above, so the veils and hands must come after the
  // blocks and sliders. An unset widget reads as zero.
  const auto pos = [](const Widget& w) { return w ? engine::RectTransform::Of(*w).anchoredPosition() : Vec2{}; };
  const auto taille = [](const Widget& w) { return w ? engine::RectTransform::Of(*w).sizeDelta() : Vec2{}; };
  game::Place(VoileMemeEcran, taille(FondMemeEcran), pos(FondMemeEcran));
  game::Place(VoileNewIa, taille(FondNewIa), pos(FondNewIa));
  // The numbers are repeated from FondReserve instead of read from it, as that widget is not
  // placed offline.
  game::Place(VoileReserve, {C, 0.08f * H}, {0, 0.315f * H});
  // A hand beside the right end of its slider.
  const Vec2 main{0.04f * H, 0.04f * H};
  const std::pair<const Widget*, const Widget*> mains[] = {
      {&handTireME, &SlTireME}, {&handPointeME, &SlPointeME}, {&handTireIa, &slTireIa}, {&handPointeIa, &slPointeIA}};
  // A slider reaches 0.15 * H from its middle and a hand 0.02 * H from its own, so an offset of
  // 0.18 * H leaves a gap of 0.01 * H.
  for (const auto& [hand, curseur] : mains) game::Place(*hand, main, pos(*curseur) + Vec2{0.18f * H, 0});
  for (const Widget* w : {&SlTireME, &SlPointeME, &slTireIa, &slPointeIA, &slNivIa})
    if (engine::Slider* s = Curseur(*w))
      if (engine::RectTransform* poignee = s->handleRect()) poignee->SetSizeDelta({0.04f * H, 0});

  if (engine::Slider* niveau = Curseur(slNivIa)) {
    // Set quietly: laying out is no choice of the player's.
    niveau->SetValueWithoutNotify(0);
    // The value is already 0 here, so lowering the maximum does not leave it out of range.
    niveau->SetMaxValue(static_cast<float>(Progression::Niveau));
    niveau->SetValueWithoutNotify(static_cast<float>(Progression::Niveau));
    // Written from the slider once its value is set, so label and slider agree.
    Ecris(textDescroIa.get(), Traductions::Texte(33) + " " + std::to_string(static_cast<int>(niveau->value())));
  }
  // Offline the list counts as closed, whatever state an earlier online opening left.
  if (!enLigne) {
    for (const Widget* w : {&TextPasDAmis, &ButReserve, &FondScrollReserve, &ScrollFriends}) Active(*w, false);
    AfficheFriends = false;
  }
}

}  // namespace game
