// The lobby's layout: every size and position a fraction of the screen's
// height H (and width W), so the lobby fills any screen shape.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "lobby/create_or_join_room_canvas.h"
#include "lobby/current_room_canvas.h"
#include "lobby/mui.h"
#include "lobby/texte_widget.h"
#include "play/widgets.h"
#include "profile/traductions.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::Vec2;

SceneObject* Obj(const Mui::Widget& w) { return w.get(); }

void Taille(SceneObject* o, Vec2 taille) {
  if (o) engine::RectTransform::Of(*o).SetSizeDelta(taille);
}

// The pivot is the point of the object that its position places, as a fraction of its size: x 0 is
// the left edge and 1 the right edge. The objects given one below are positioned by that edge.
void Pivot(SceneObject* o, Vec2 pivot) {
  if (o) engine::RectTransform::Of(*o).SetPivot(pivot);
}

// Anchored at its parent's centre, so that its size is its own and not the
// parent's plus it.
void Centre(SceneObject* o) {
  if (!o) return;
  engine::RectTransform& r = engine::RectTransform::Of(*o);
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r.SetAnchoredPosition({0, 0});
}

// A slider's handle as wide as given, whatever its slide area.
void Poignee(SceneObject* o, float largeur) {
  auto* s = o ? o->GetComponent<engine::Slider>() : nullptr;
  // Only the width is changed; the handle keeps its height.
  if (engine::RectTransform* h = s ? s->handleRect() : nullptr) h->SetSizeDelta({largeur, h->sizeDelta().y});
}

}  // namespace

// Place gives the name a right-edge pivot and the points a left-edge one, so both grow outwards
// from a gap of twice milieu. With W 500, H 1000 and milieu 30, bord is 190: the name is 160 wide
// and ends at -30, the points are 100 wide and start at 30. The 0.06 H taken off the points leaves
// room for TitreCoupe. Widths stop at 0 when the gap is too large.
void Mui::PlaceEntete(float milieu) {
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  const float haut = 0.425f * H, hLigne = 0.04f * H, bord = (W - 0.12f * H) / 2;
  game::Place(TitreJoueur, {std::max(bord - milieu, 0.f), hLigne}, {-milieu, haut});
  game::Place(TitreNiveauJoueur, {std::max(bord - 0.06f * H - milieu, 0.f), hLigne}, {milieu, haut});
}

// Sizes are worked out once from the current screen, so a change of screen size needs another
// call. Many parts are reached by child index, so the order of the children in the scene has to
// match the numbers used here.
void Mui::Place() {
  const Vec2 ecran = engine().screen().size();
  const float W = ecran.x, H = ecran.y;
  const int capA = Cap(ecran, kCapA), capB = Cap(ecran, kCapB);
  auto P = [](SceneObject* o, Vec2 taille, Vec2 pos) { game::Place(o, taille, pos); };
  // A text (or a button's label) with its content and cap A.
  auto T = [&](SceneObject* o, int texte = -1, int cap = -1) {
    engine::Text* t = TexteDe(o);
    if (!t) return;
    // A negative number keeps the present content, for texts that are written elsewhere.
    if (texte >= 0) t->SetText(Traductions::Texte(texte));
    t->SetFontSize(cap < 0 ? capA : cap);
    t->SetBestFit(true);
    // The best-fit maximum equals the font size, so a long translation shrinks to fit its box
    // while a short one does not grow past the cap.
    t->SetBestFitMaxSize(cap < 0 ? capA : cap);
  };
  // A button and its label child, the same size.
  auto B = [&](SceneObject* o, Vec2 taille, Vec2 pos, int texte) {
    P(o, taille, pos);
    // The label takes the button's full size, so its text is fitted to the button and not to the
    // size the label had before.
    Taille(Enfant(o, 0), taille);
    T(o, texte);
  };

  // 1. Canvases.
  for (SceneObject* o : std::initializer_list<SceneObject*>{Obj(CanvasBase), createOrJoin ? &createOrJoin->object() : nullptr,
                         currentRoom ? &currentRoom->object() : nullptr, Obj(CreerHorsLigne), Obj(RoomHorLigne),
                         Obj(NouveauJoueurs)})
    if (auto* scaler = o ? o->GetComponent<engine::CanvasScaler>() : nullptr)
      scaler->SetReferencePixelsPerUnit(0.08f * H);

  // 2. Frames and the progress overlays.
  auto cadres = [&](SceneObject* o) {
    // Three nested frames, each 0.02 H smaller than its parent. At H 1000 the heights are 950, 930
    // and 910, which leaves an even border of 10 on each side.
    Taille(o, {W - 0.05f * H, 0.95f * H});
    Taille(Enfant(o, 0), {W - 0.07f * H, 0.93f * H});
    Taille(Enfant(Enfant(o, 0), 0), {W - 0.09f * H, 0.91f * H});
  };
  cadres(Obj(Fond));
  const std::pair<const Widget*, int> overlays[] = {{&CanCreer, 26}, {&CanJoin, 25}, {&CanLancement, 89}};
  for (const auto& [w, texte] : overlays) {
    SceneObject* o = Obj(*w);
    // The overlays share one make-up: child 0 holds the frames, 1 and 2 are the large squares and
    // 3 is the text inside them.
    cadres(Enfant(o, 0));
    for (int k : {1, 2}) Taille(Enfant(o, k), {0.3f * H, 0.3f * H});
    Taille(Enfant(o, 3), {0.25f * H, 0.25f * H});
    T(Enfant(o, 3), texte);
  }

  // 3. Bottom buttons.
  const Vec2 bas{0.5f * W, 0.07f * H};
  B(Obj(ButRetour), bas, {0, -0.39f * H}, 3);
  // This button and the three after it share one place just above ButRetour, so a screen must show
  // only one of them at a time. The two rows are 0.08 H apart and the buttons 0.07 H high, which
  // leaves a gap of 0.01 H.
  B(Obj(ButInfos), bas, {0, -0.31f * H}, 86);
  B(Obj(ButCreer), bas, {0, -0.31f * H}, 4);
  B(Obj(BoutonPret), bas, {0, -0.31f * H}, 39);
  B(Obj(BoutonInfosFavoris), bas, {0, -0.31f * H}, 86);

  // 4. Top line.
  const float haut = 0.425f * H, hLigne = 0.04f * H, bord = (W - 0.12f * H) / 2;
  P(Obj(FondTitre), {W - 0.11f * H, hLigne}, {0, haut});
  P(Obj(Titre), {W - 0.11f * H, hLigne}, {0, haut});
  T(Obj(Titre), 0);
  P(Obj(TitreRoom), {(W - 0.1f * H) / 2, hLigne}, {0, haut});
  T(Obj(TitreRoom));
  // With the pivot on the outer edge, bord is where the text ends and not its middle. At W 500 and
  // H 1000 this one runs from 120 to 190, and the timer mirrors it from -190 to -120.
  Pivot(Obj(TitrPretRoom), {1, 0.5f});
  P(Obj(TitrPretRoom), {0.07f * H, hLigne}, {bord, haut});
  T(Obj(TitrPretRoom));
  Pivot(Obj(TitreTimerRoom), {0, 0.5f});
  P(Obj(TitreTimerRoom), {0.07f * H, hLigne}, {-bord, haut});
  T(Obj(TitreTimerRoom));
  Pivot(Obj(TitreJoueur), {1, 0.5f});
  Pivot(Obj(TitreNiveauJoueur), {0, 0.5f});
  // Zero means no gap: the name and the points meet at the middle of the line.
  PlaceEntete(0);
  T(Obj(TitreJoueur));
  T(Obj(TitreNiveauJoueur));
  P(Obj(TitreCoupe), {0.04f * H, 0.04f * H}, {bord - 0.02f * H, haut});

  // 5. Tabs: the screens resize them.
  const float onglet = (W - 0.11f * H) / 2;
  // Each tab is centred half its width from the middle, so the two touch there. With W 500 and H
  // 1000 they are 195 wide, at -97.5 and 97.5.
  B(Obj(ButServer), {onglet, 0.07f * H}, {-onglet / 2, 0.36f * H}, 5);
  B(Obj(ButJoin), {onglet, 0.07f * H}, {onglet / 2, 0.36f * H}, 6);

  // 6. Message box.
  P(Obj(FondMessage), {0.3f * H, 0.3f * H}, {0, 0});
  P(Obj(TextMessage), {0.25f * H, 0.25f * H}, {0, 0});
  T(Obj(TextMessage));

  // 7. Create group.
  P(Obj(TitreNomPartie), {0.24f * H, 0.03f * H}, {0, 0.29f * H});
  T(Obj(TitreNomPartie), 29);
  P(Obj(InputNom), {0.24f * H, 0.04f * H}, {0, 0.25f * H});
  for (int k : {0, 1}) {
    // Centre comes before the size, which would otherwise be added to the parent's. Both children
    // get the same box, so one text takes the other's place exactly.
    Centre(Enfant(Obj(InputNom), k));
    Taille(Enfant(Obj(InputNom), k), {0.22f * H, 0.03f * H});
    T(Enfant(Obj(InputNom), k));
  }
  Taille(Obj(NomPartiePlaceHolder), {0.2f * H, 0.03f * H});
  P(Obj(FondCreer), {W - 0.11f * H, 0.58f * H}, {0, 0.035f * H});
  const Vec2 fleche{0.07f * H, 0.07f * H};
  // Shared by the create and the offline panel. A picture of 0.17 H reaches 0.085 H from the
  // middle and the arrows begin at 0.13 - 0.035 = 0.095 H, so 0.01 H stays free on each side.
  auto decor = [&](SceneObject* image, float cote, float y, SceneObject* droite, SceneObject* gauche) {
    P(image, {cote, cote}, {0, y});
    P(droite, fleche, {0.13f * H, y});
    P(gauche, fleche, {-0.13f * H, y});
  };
  decor(Obj(ImageDecor), 0.17f * H, 0.12f * H, Obj(fldecor_droite), Obj(fldecor_gauche));
  P(Obj(SliderGrav), {0.24f * H, 0.04f * H}, {0, 0});
  Poignee(Obj(SliderGrav), 0.04f * H);
  // The background is 0.006 H higher than the picture on it, which shows as a thin band above and
  // below.
  P(Obj(FondGrav), {0.12f * H, 0.025f * H}, {0, 0.047f * H});
  P(Obj(ImageGrav), {0.12f * H, 0.019f * H}, {0, 0.047f * H});
  P(Obj(ImageMode), {0.32f * H, 0.16f * H}, {0, -0.09f * H});
  P(Obj(TextMode), {0.18f * H, 0.05f * H}, {0, -0.2f * H});
  T(Obj(TextMode));
  P(Obj(flmode_droite), fleche, {0.13f * H, -0.2f * H});
  P(Obj(flmode_Gauche), fleche, {-0.13f * H, -0.2f * H});

  // 8. Join group.
  const float coin = (W - 0.13f * H) / 2 - 0.035f * H;
  P(Obj(FondJoin), {W - 0.11f * H, 0.65f * H}, {0, 0});
  P(Obj(ScrollJoin), {W - 0.13f * H, 0.55f * H}, {0, -0.04f * H});
  B(Obj(BoutonFiltrer), {W - 0.144f * H, 0.07f * H}, {0, 0.28f * H}, 59);
  // The two corner buttons line up with the sides of the room list. With W 500 and H 1000 coin is
  // 150, and half a button more gives 185, which is half the list's width of 370.
  P(Obj(BoutonRefresh), fleche, {coin, 0.28f * H});
  Taille(Enfant(Obj(BoutonRefresh), 0), fleche);
  P(Obj(BoutonSonsClient), fleche, {-coin, 0.28f * H});
  Taille(Enfant(Obj(BoutonSonsClient), 0), {0.06f * H, 0.06f * H});

  // 9. Team markers.
  for (SceneObject* fond : {Obj(FondEq1), Obj(FondEq2)})
    for (int k : {0, 1}) {
      // Both team backgrounds use the same places: child 0 to the right of the middle and child 1
      // to the left, each with its own inner picture centred in it.
      P(Enfant(fond, k), {0.12f * H, 0.12f * H}, {k == 0 ? 0.2f * W : -0.2f * W, 0.3f * H});
      P(Enfant(Enfant(fond, k), 0), {0.08f * H, 0.08f * H}, {0, 0});
    }

  // 10. Home group; 14. the online/offline choice, laid out alike.
  const Vec2 grand{W - 0.13f * H, 0.125f * H};
  P(Obj(FondDepart), {W - 0.11f * H, 0.3f * H}, {0, 0});
  // The pair of large buttons stands 0.145 H apart and each is 0.125 H high, leaving 0.02 H
  // between them. Their outer edges reach 0.135 H, inside the background's 0.15 H.
  B(Obj(BoutonCreerDepart), grand, {0, 0.0725f * H}, 48);
  B(Obj(BoutonRandomDepart), grand, {0, -0.0725f * H}, 49);
  P(Obj(FondConnecter), {W - 0.11f * H, 0.3f * H}, {0, 0});
  B(Obj(BoutonConnecter), grand, {0, 0.0725f * H}, 65);
  B(Obj(BoutonHorsLigne), grand, {0, -0.0725f * H}, 66);

  // 11. Disconnect group.
  P(Obj(FondDecon), {0.3f * H, 0.3f * H}, {0, 0});
  // The question and its two answers are spaced 0.09 H apart and are 0.07 H high, so the column
  // reaches 0.125 H up and down inside a box of 0.15 H each way.
  P(Obj(TextDecon), {0.27f * H, 0.07f * H}, {0, 0.09f * H});
  T(Obj(TextDecon));
  B(Obj(ButOuiDecon), {0.27f * H, 0.07f * H}, {0, 0}, 42);
  B(Obj(ButNonDecon), {0.27f * H, 0.07f * H}, {0, -0.09f * H}, 43);

  // 12. Filter panel.
  SceneObject* filtre = Obj(Filtrage);
  const float lignesFiltre[] = {0.21f, 0.15f, 0.11f, 0.06f, 0.02f};
  for (int k = 0; k < 5; ++k) {
    // Rows 2 and 4 are the sliders. Rows 1 and 3 are their labels, whose content is left to
    // RetrouveFiltrage because it includes the current value.
    const bool curseur = k == 2 || k == 4;
    P(Enfant(filtre, k), curseur ? Vec2{0.3f * H, 0.04f * H} : Vec2{0.7f * W, 0.035f * H},
      {0, lignesFiltre[k] * H});
    if (curseur) Poignee(Enfant(filtre, k), 0.04f * H);
    else T(Enfant(filtre, k), k == 0 ? 60 : -1);
  }
  const float rangsFiltre[] = {-0.05f, -0.12f, -0.19f, -0.26f};
  for (int k = 0; k < 4; ++k) {
    // Ending at its check box's left edge, which the box would cover.
    P(Enfant(filtre, 5 + k), {0.15f * H, 0.07f * H}, {-0.065f * H, rangsFiltre[k] * H});
    // Texts 7 to 10 are the same format names that TitreMode uses, and the boxes at 9 to 12 are
    // the ones FiltreFormat ticks.
    T(Enfant(filtre, 5 + k), 7 + k);
    P(Enfant(filtre, 9 + k), fleche, {0.05f * H, rangsFiltre[k] * H});
  }

  // 13. No room listed.
  P(Obj(MessageUpdateRoom), {0.6f * W, 0.07f * H}, {0, 0});
  T(Obj(MessageUpdateRoom));

  // 15. Offline set-up panel.
  SceneObject* hl = Obj(CreerHorsLigne);
  // AfficheMode, AfficheDecor and RetourGraviers reach into this panel by the same child indices,
  // so reordering its children means changing them too.
  P(Enfant(hl, 0), {W - 0.11f * H, 0.65f * H}, {0, 0.07f * H});
  B(Enfant(hl, 1), {0.5f * W, 0.07f * H}, {0, -0.31f * H}, 4);
  P(Enfant(hl, 2), {W - 0.11f * H, 0.04f * H}, {0, 0.425f * H});
  T(Enfant(hl, 2), 67);
  P(Enfant(hl, 3), {W - 0.11f * H, 0.07f * H}, {0, 0.34f * H});
  T(Enfant(hl, 3), 68);
  // The arrows do not follow one order: for the decor the right one is child 11 and the left 12,
  // while for the mode the right one is 10 and the left 9.
  decor(Enfant(hl, 4), 0.17f * H, 0.2f * H, Enfant(hl, 11), Enfant(hl, 12));
  P(Enfant(hl, 5), {0.34f * H, 0.17f * H}, {0, -0.06f * H});
  P(Enfant(hl, 13), {0.18f * H, 0.05f * H}, {0, -0.17f * H});
  T(Enfant(hl, 13));
  P(Enfant(hl, 10), fleche, {0.13f * H, -0.17f * H});
  P(Enfant(hl, 9), fleche, {-0.13f * H, -0.17f * H});
  P(Enfant(hl, 6), {0.24f * H, 0.04f * H}, {0, 0.079f * H});
  Poignee(Enfant(hl, 6), 0.04f * H);
  P(Enfant(hl, 7), {0.12f * H, 0.025f * H}, {0, 0.1265f * H});
  P(Enfant(hl, 8), {0.12f * H, 0.019f * H}, {0, 0.1265f * H});

  // 16. Offline start.
  B(Obj(BoutonCommencerHL), {0.5f * W, 0.07f * H}, {0, -0.31f * H}, -1);

  // 17. Nickname entry.
  P(Obj(UiNewNom), {W - 0.11f * H, 0.16f * H}, {0, 0.32f * H});
  P(Enfant(Obj(UiNewNom), 0), {0.25f * H, 0.05f * H}, {0, 0.028f * H});
  // The entry's hint and its typed text, the same two children that FlashNomInvalide switches;
  // their contents are left alone here.
  for (int k : {0, 1}) T(Enfant(Enfant(Obj(UiNewNom), 0), k));
  B(Enfant(Obj(UiNewNom), 1), {0.25f * H, 0.05f * H}, {0, -0.028f * H}, 46);

  // 18. Ping dial.
  P(Obj(CompteurFond), {W - 0.11f * H, 0.22f * H}, {0, 0.275f * H});
  P(Obj(Compteur), {0.2f * H, 0.1f * H}, {0, 0.27f * H});
  // Has no size of its own: it only marks the point the needle turns about, 0.01 H above the
  // dial's lower edge.
  P(Obj(PivotFlechePing), {0, 0}, {0, 0.23f * H});
  // The needle turns about its hub, at the dial's centre.
  Pivot(Obj(CompteurFleche), {0.125f, 0.5f});
  // The pivot at 0.125 of a length of 0.08 H lies 0.01 H from the needle's end, half its
  // thickness, so the needle swings about its end and not its middle when Updateping turns it.
  P(Obj(CompteurFleche), {0.08f * H, 0.02f * H}, {0, 0});
  P(Obj(TextPing), {0.25f * H, 0.03f * H}, {0, 0.19f * H});
  T(Obj(TextPing));
  if (engine::Text* t = TexteDe(Obj(TextPing))) t->SetLineSpacing(1.3f);

  // 19. Region.
  P(Obj(TitreRegion), {W - 0.13f * H, 0.035f * H}, {0, 0.35f * H});
  T(Obj(TitreRegion));
  // The same distance from the middle as BoutonRefresh, so it too ends in line with the sides of
  // the wider panels.
  P(Obj(BoutonRegion), fleche, {coin, 0.34f * H});
  Taille(Enfant(Obj(BoutonRegion), 0), {0.06f * H, 0.06f * H});
  T(Obj(TitreOuEtesVous), 105);

  // 20. Favourites.
  P(Obj(FondFavoris), {W - 0.11f * H, 0.145f * H}, {0, -0.24f * H});
  // Placed without B because its label is a widget of its own, narrower than the button.
  P(Obj(BoutonFavoris), grand, {0, -0.24f * H});
  Taille(Obj(TextBoutonFavoris), {0.5f * W, 0.07f * H});
  T(Obj(TextBoutonFavoris), 90);
  P(Obj(TitrFavoris), {W - 0.23f * H, 0.04f * H}, {-0.05f * H, 0.425f * H});
  T(Obj(TitrFavoris), 90);
  // Placed by its right edge, so the counter keeps its right end whatever its width.
  Pivot(Obj(CompteurFavoris), {1, 0.5f});
  P(Obj(CompteurFavoris), {0.1f * H, 0.04f * H}, {0.5f * W - 0.07f * H, 0.425f * H});
  T(Obj(CompteurFavoris), -1, capB);
  P(Obj(FondFavConnect), {W - 0.11f * H, 0.64f * H}, {0, 0.075f * H});
  P(Obj(TitreFavConnect), {W - 0.25f * H, 0.08f * H}, {0.07f * H - 0.5f * W, 0.355f * H});
  Pivot(Obj(TitreFavConnect), {0, 0.5f});
  T(Obj(TitreFavConnect), 91);
  // On its right edge, so it ends inside the list's background.
  Pivot(Obj(ButFavConnect), {1, 0.5f});
  P(Obj(ButFavConnect), {0.12f * H, 0.06f * H}, {0.5f * W - 0.065f * H, 0.355f * H});
  Taille(Enfant(Obj(ButFavConnect), 0), {0.1f * H, 0.03f * H});
  T(Obj(ButFavConnect), 94);
  Pivot(Obj(BoutonRefreshFavoris), {1, 0.5f});
  // Sits to the left of ButFavConnect. With W 500 and H 1000 that button runs from 65 to 185 and
  // this one ends at 55, so 10 stays free between them.
  P(Obj(BoutonRefreshFavoris), {0.06f * H, 0.06f * H}, {0.5f * W - 0.195f * H, 0.355f * H});
  Taille(Enfant(Obj(BoutonRefreshFavoris), 0), {0.045f * H, 0.045f * H});
  P(Obj(ScollFriends), {W - 0.13f * H, 0.55f * H}, {0, 0.04f * H});
  // Centred where the list is; SetFriendList shows either the one or the other.
  P(Obj(TitrePasDAmis), {W - 0.17f * H, 0.3f * H}, {0, 0.04f * H});
  T(Obj(TitrePasDAmis), 95);
  P(Obj(FondInfosFavoris), {W - 0.11f * H, 0.56f * H}, {0, 0.04f * H});
  P(Obj(TextInfosFavoris), {W - 0.13f * H, 0.5f * H}, {0, 0.04f * H});
  // A long text, so it takes cap B instead of the cap A used for titles and labels.
  T(Obj(TextInfosFavoris), 96, capB);

  // 21. Yellow card: the same texts in every language.
  P(Obj(TitreCarton), {W - 0.13f * H, 0.035f * H}, {0, 0.35f * H});
  P(Obj(ExpliCarton), {W - 0.13f * H, 0.03f * H}, {0, 0.2f * H});
  P(Obj(ImageCarton), {0.06f * H, 0.08f * H}, {-0.05f * H, 0.28f * H});
  P(Obj(TimerCarton), {0.12f * H, 0.035f * H}, {0.05f * H, 0.28f * H});
  // Only the font is set, and the contents of the three texts are kept.
  for (SceneObject* o : {Obj(TitreCarton), Obj(ExpliCarton), Obj(TimerCarton)}) T(o);

  // 22. The information panel: the three sections of the lobby's help.
  SceneObject* infos = Obj(CanInfos);
  P(Enfant(infos, 0), {W - 0.11f * H, 0.74f * H}, {0, 0.035f * H});
  P(Enfant(infos, 1), {W - 0.13f * H, 0.05f * H}, {0, 0.37f * H});
  T(Enfant(infos, 1), 84);
  P(Enfant(infos, 2), {W - 0.15f * H, 0.58f * H}, {0, 0.04f * H});
  // No text number is given, since the content is joined from several texts just below.
  T(Enfant(infos, 2), -1, capB);
  // Texts 78 to 83 are joined in pairs with a blank line between the pairs, so that one text box
  // holds the three sections.
  Ecris(Enfant(infos, 2), Traductions::Texte(78) + Traductions::Texte(79) + "\n\n" + Traductions::Texte(80) +
                              Traductions::Texte(81) + "\n\n" + Traductions::Texte(82) + Traductions::Texte(83));
  B(Enfant(infos, 3), {0.5f * W, 0.07f * H}, {0, -0.31f * H}, 46);
}

}  // namespace game
