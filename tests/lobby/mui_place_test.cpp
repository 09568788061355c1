// The lobby's layout on a landscape, a portrait and a square screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/can_region.h"
#include "lobby/carre_centre.h"
#include "lobby/nouveau_joueurs.h"
#include "play/widgets.h"
#include "room/placement.h"
#include "lobby_fixture.h"

namespace game_test {
namespace {

using engine::Vec2;
using game::Mui;

// A screen size with the two font caps expected on it. The sizes are 1280 x 720, the same turned
// upright, and a square, where widths worked out from the height leave the least room.
struct Ecran {
  int w, h, capA, capB;
};

// (W + H) / 2 × 0.042 and × 0.032, truncated.
const Ecran kEcrans[] = {{1280, 720, 42, 32}, {720, 1280, 42, 32}, {800, 800, 33, 25}};

// Each test here runs once per entry of kEcrans, on a scene of its own opened at that size.
class MuiPlaceTest : public LobbyFixture, public ::testing::WithParamInterface<Ecran> {
 protected:
  void SetUp() override { Ouvre(GetParam().w, GetParam().h); }

  // The size as floats, so that expected values can be written as shares of the width and height.
  float W() const { return static_cast<float>(GetParam().w); }
  float H() const { return static_cast<float>(GetParam().h); }

  static engine::RectTransform& R(const Mui::Widget& w) { return engine::RectTransform::Of(*w); }

  // Finds the text on the widget itself or else on its first child, as for a button and its label.
  // A widget with no text of its own must have a child, because GetChild(0) is followed unchecked.
  static const engine::Text* TexteDe(const engine::SceneObject* o) {
    if (auto* t = o->GetComponent<engine::Text>()) return t;
    return o->transform().GetChild(0)->object().GetComponent<engine::Text>();
  }
};

// Positions are products and sums of floats, so they are compared within a thousandth of a unit
// and not exactly.
void ExpectVec(Vec2 a, Vec2 b, const std::string& quoi) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << quoi;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << quoi;
}

TEST_P(MuiPlaceTest, TheFontCapsAreWholeAndTheSameForEveryTextOfTheirClass) {
  EXPECT_EQ(Mui::Cap(eng().screen().size(), Mui::kCapA), GetParam().capA);
  EXPECT_EQ(Mui::Cap(eng().screen().size(), Mui::kCapB), GetParam().capB);
  for (const Mui::Widget* w : {&ui().TextMessage, &ui().Titre, &ui().ButRetour, &ui().BoutonHorsLigne,
                               &ui().TitreJoueur, &ui().TextMode, &ui().TextDecon, &ui().TitreRegion}) {
    // With best fit on, the font size is the upper limit and the text may be drawn smaller. That
    // is why one cap can serve texts of different lengths.
    const engine::Text* t = TexteDe(w->get());
    EXPECT_TRUE(t->bestFit()) << (*w)->name();
    EXPECT_EQ(t->fontSize(), GetParam().capA) << (*w)->name();
  }
  for (const Mui::Widget* w : {&ui().TextInfosFavoris, &ui().CompteurFavoris})
    EXPECT_EQ(TexteDe(w->get())->fontSize(), GetParam().capB) << (*w)->name();
}

TEST_P(MuiPlaceTest, WidgetsTakeTheirSizesAndPositions) {
  // bord is the distance from the middle of the screen to the side edge of the header's contents.
  // On 1280 x 720 it is (1280 - 86.4) / 2 = 596.8.
  const float w = W(), h = H(), bord = (w - 0.12f * h) / 2;
  // The widget is named by a pointer to member, so the table needs no Mui object and ui() is asked
  // only when a case is checked.
  struct Cas {
    Mui::Widget Mui::*champ;
    Vec2 taille, position;
  };
  const Cas cas[] = {
      {&Mui::ButRetour, {0.5f * w, 0.07f * h}, {0, -0.39f * h}},
      {&Mui::BoutonPret, {0.5f * w, 0.07f * h}, {0, -0.31f * h}},
      {&Mui::FondTitre, {w - 0.11f * h, 0.04f * h}, {0, 0.425f * h}},
      {&Mui::TitrPretRoom, {0.07f * h, 0.04f * h}, {bord, 0.425f * h}},
      {&Mui::TitreTimerRoom, {0.07f * h, 0.04f * h}, {-bord, 0.425f * h}},
      {&Mui::TitreCoupe, {0.04f * h, 0.04f * h}, {bord - 0.02f * h, 0.425f * h}},
      {&Mui::FondMessage, {0.3f * h, 0.3f * h}, {0, 0}},
      {&Mui::ImageDecor, {0.17f * h, 0.17f * h}, {0, 0.12f * h}},
      {&Mui::flmode_Gauche, {0.07f * h, 0.07f * h}, {-0.13f * h, -0.2f * h}},
      {&Mui::BoutonRefresh, {0.07f * h, 0.07f * h}, {(w - 0.13f * h) / 2 - 0.035f * h, 0.28f * h}},
      {&Mui::BoutonRandomDepart, {w - 0.13f * h, 0.125f * h}, {0, -0.0725f * h}},
      {&Mui::BoutonCommencerHL, {0.5f * w, 0.07f * h}, {0, -0.31f * h}},
      {&Mui::CompteurFond, {w - 0.11f * h, 0.22f * h}, {0, 0.275f * h}},
      {&Mui::CompteurFavoris, {0.1f * h, 0.04f * h}, {0.5f * w - 0.07f * h, 0.425f * h}},
      {&Mui::ImageCarton, {0.06f * h, 0.08f * h}, {-0.05f * h, 0.28f * h}},
  };
  // The widget's own name goes into the message, as the table carries no text for its cases.
  for (const Cas& c : cas) {
    const engine::RectTransform& r = R(ui().*c.champ);
    ExpectVec(r.sizeDelta(), c.taille, (ui().*c.champ)->name() + " size");
    ExpectVec(r.anchoredPosition(), c.position, (ui().*c.champ)->name() + " position");
  }
  // Pivots on the named edges.
  EXPECT_EQ(R(ui().TitrPretRoom).pivot(), (Vec2{1, 0.5f}));
  // The pivot says which point of the widget its position places. TitreTimerRoom sits at -bord
  // with pivot x 0, so its left edge is there, and TitrPretRoom at bord with pivot x 1 ends there.
  // Other pivots would shift them by part of their width.
  EXPECT_EQ(R(ui().TitreTimerRoom).pivot(), (Vec2{0, 0.5f}));
  EXPECT_EQ(R(ui().TitreJoueur).pivot(), (Vec2{1, 0.5f}));
  EXPECT_EQ(R(ui().TitreNiveauJoueur).pivot(), (Vec2{0, 0.5f}));
}

TEST_P(MuiPlaceTest, TheTabsFillTheWidthInsideTheFrameEvenOnASquareScreen) {
  // Each tab takes half of the width inside the frame. On 1280 x 720 that is (1280 - 79.2) / 2 =
  // 600.4, and centres at plus and minus half of it make the tabs meet in the middle.
  const float w = W(), h = H(), onglet = (w - 0.11f * h) / 2;
  ExpectVec(R(ui().ButServer).sizeDelta(), {onglet, 0.07f * h}, "ButServer");
  ExpectVec(R(ui().ButServer).anchoredPosition(), {-onglet / 2, 0.36f * h}, "ButServer");
  ExpectVec(R(ui().ButJoin).anchoredPosition(), {onglet / 2, 0.36f * h}, "ButJoin");
  // On the square screen the width inside the frame is 0.89 of the height, so each tab is 356 wide
  // at 800.
  if (w == h) {
    EXPECT_NEAR(onglet, 0.89f * h / 2, 1e-3f);
  }
}

TEST(CarreCentre, CropsTheLongerSideOfThePicture) {
  struct Cas {
    float w, h;
    engine::Rect attendu;
  };
  // The visible part is given in shares of the picture. For 1280 x 720 the kept width is 720 /
  // 1280 = 0.5625, and the remaining 0.4375 is split in two, so the crop starts at 0.21875. A
  // square picture is kept whole.
  for (const Cas& c : {Cas{1280, 720, {0.21875f, 0, 0.5625f, 1}}, Cas{720, 1280, {0, 0.21875f, 1, 0.5625f}},
                       Cas{512, 512, {0, 0, 1, 1}}}) {
    const engine::Rect uv = game::CarreCentre(c.w, c.h);
    EXPECT_NEAR(uv.x, c.attendu.x, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(uv.y, c.attendu.y, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(uv.width, c.attendu.width, 1e-5f) << c.w << " x " << c.h;
    EXPECT_NEAR(uv.height, c.attendu.height, 1e-5f) << c.w << " x " << c.h;
  }
}

// The text boxes have sizes of their own, taken from the height and not from the entry, so they
// could stick out of it on some screen shape. World rectangles put the entry and its children in
// the same coordinates for the comparison.
TEST_P(MuiPlaceTest, TheMatchNamesTextAndPlaceholderLieInsideTheirEntry) {
  const engine::Rect entree = R(ui().InputNom).worldRect();
  for (int k : {0, 1}) {
    engine::RectTransform& t = engine::RectTransform::Of(*game::Enfant(ui().InputNom, k));
    // The placeholder is child 0, 0.2 H wide; the typed text 0.22 H.
    ExpectVec(t.rect().size(), {(k == 0 ? 0.2f : 0.22f) * H(), 0.03f * H()}, "entry text");
    // The four checks compare both edges on both axes, so a box that fits in size but is shifted
    // out fails too.
    const engine::Rect r = t.worldRect();
    EXPECT_GE(r.x, entree.x);
    EXPECT_GE(r.y, entree.y);
    EXPECT_LE(r.x + r.width, entree.x + entree.width);
    EXPECT_LE(r.y + r.height, entree.y + entree.height);
  }
}

TEST_P(MuiPlaceTest, TheSquareDecorPicturesShowWholeOnEveryScreenShape) {
  // The offline set-up's picture has no field in Mui and is found as child 4 of its panel.
  // Changing the order of that panel's children breaks this lookup.
  for (engine::SceneObject* o : {ui().ImageDecor.get(), &ui().CreerHorsLigne->transform().GetChild(4)->object()}) {
    // A uv rectangle from 0, 0 with size 1, 1 shows the whole picture. A crop made for the
    // screen's shape would give less than 1 on one side.
    const engine::Rect uv = o->GetComponent<engine::RawImage>()->uvRect();
    EXPECT_NEAR(uv.x, 0, 1e-5f);
    EXPECT_NEAR(uv.y, 0, 1e-5f);
    EXPECT_NEAR(uv.width, 1, 1e-5f);
    EXPECT_NEAR(uv.height, 1, 1e-5f);
  }
}

TEST_P(MuiPlaceTest, TheRegionListHoldsOneRowATenthOfTheHeightHighPerRegion) {
  game::CanRegion& can = *ui().canRegion;
  EXPECT_EQ(can.ContentRegion->transform().childCount(), game::CanRegion::kRegions);
  // Fourteen rows of a tenth of the height make 1.4 times the height: 1008 on a screen 720 high. A
  // region added to the list changes this number as well.
  EXPECT_NEAR(R(can.ContentRegion).sizeDelta().y, 1.4f * H(), 1e-3f);
  ExpectVec(R(can.Fond).sizeDelta(), {W() - 0.11f * H(), 0.84f * H()}, "Fond");
  ExpectVec(R(can.ScrollRegion).anchoredPosition(), {0, -0.06f * H()}, "ScrollRegion");
  const char* premiers[] = {"Europe", "Asia", "USA (East)"};
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Texte(&can.ContentRegion->transform().GetChild(k)->object()), premiers[k]);
  // Index 13 is the last of the fourteen rows, so the list's far end is checked as well as its
  // first three names.
  EXPECT_EQ(Texte(&can.ContentRegion->transform().GetChild(13)->object()), "Australia");
  EXPECT_EQ(TexteDe(&can.ContentRegion->transform().GetChild(0)->object())->fontSize(), GetParam().capA);
}

// Where a text's lines are drawn, on the screen.
engine::Rect Encre(engine::SceneObject& o) {
  // Only the horizontal part follows the drawn lines; y and height are those of the whole box.
  // That is enough here because the caller compares texts that share a line.
  engine::RectTransform& rt = engine::RectTransform::Of(o);
  const engine::Rect monde = rt.worldRect(), local = rt.rect();
  const engine::Rect bloc = o.GetComponent<engine::Text>()->blockRect();
  // Scale from the text's own units to the screen's. With a local box from -100, 200 wide, drawn
  // 100 wide from x 300, the scale is 0.5, and lines from -40, 80 wide, cover 330 to 370. A box of
  // no width takes 1 to avoid dividing by zero.
  const float sx = local.width > 0 ? monde.width / local.width : 1;
  return {monde.x + (bloc.x - local.x) * sx, monde.y, bloc.width * sx, monde.height};
}

// The screens that put a title in the header's line, online and offline:
// the player's nickname and points keep clear of it.
TEST_P(MuiPlaceTest, TheHeadersNicknameAndPointsKeepClearOfATitleOnTheirLine) {
  using A = Mui::Affiche;
  struct Cas {
    A ecran;
    bool horsLigne;
  };
  for (const Cas& c : {Cas{A::NouvelleIa, false}, Cas{A::NouvelleIa, true}, Cas{A::RetrouveReserve, false},
                       Cas{A::Classe, false}}) {
    // Set before the drawing, which chooses its widgets by this mode.
    game::Placement::ModeHorsLigne = c.horsLigne;
    Dessine(c.ecran);
    if (c.ecran == A::RetrouveReserve) {
      // Its caller opens the dialog on the screen.
      ui().NouveauJoueurs->SetActive(true);
      ui().nj->Affiche(true);
    }
    // The texts are put in after the drawing so that these are the ones measured: a long nickname
    // and points of four digits.
    ui().TitreJoueur->GetComponent<engine::Text>()->SetText("Escartefigue");
    ui().TitreNiveauJoueur->GetComponent<engine::Text>()->SetText("1234");
    // The move screen has its title in the title bar. The other screens here have it in the seat
    // dialog, as the first child of FondTitreNew.
    engine::SceneObject* titre = c.ecran == A::Classe ? ui().Titre.get() : game::Enfant(ui().nj->FondTitreNew, 0);
    const std::string quoi = std::string(Mui::Nom(c.ecran)) + (c.horsLigne ? " offline" : " online");
    ASSERT_TRUE(titre->activeInHierarchy()) << quoi;
    const engine::Rect t = Encre(*titre);
    // An empty title would overlap nothing, and the checks below would pass without testing
    // anything.
    ASSERT_GT(t.width, 0) << quoi;
    for (engine::SceneObject* o : {ui().TitreJoueur.get(), ui().TitreNiveauJoueur.get()}) {
      ASSERT_TRUE(o->activeInHierarchy()) << quoi << ": " << o->name();
      const engine::Rect r = Encre(*o);
      // Clear means wholly to the left or wholly to the right of the title; edges that just touch
      // are allowed.
      EXPECT_TRUE(r.x + r.width <= t.x || t.x + t.width <= r.x) << quoi << ": " << o->name() << " overlaps the title";
    }
  }
  // The mode is static and outlives the scene, so it is set back for what runs after this test.
  game::Placement::ModeHorsLigne = false;
}

// Test names may hold only letters, digits and underscores, hence a form like "1280x720".
std::string NomEcran(const ::testing::TestParamInfo<Ecran>& e) {
  return std::to_string(e.param.w) + "x" + std::to_string(e.param.h);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, MuiPlaceTest, ::testing::ValuesIn(kEcrans), NomEcran);

}  // namespace
}  // namespace game_test
