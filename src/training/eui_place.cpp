// The training screen's layout: every size a fraction of the current
// screen's height H or width W, positions offsets from the parent's centre.
#include <initializer_list>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/widgets.h"
#include "training/eui.h"
#include "training/test_gyro_entrainement.h"

namespace game {

using engine::SceneObject;
using engine::Vec2;

namespace {

// A button and its label (child 0) at the same size.
void PlaceBouton(SceneObject* b, Vec2 taille, Vec2 position) {
  game::Place(b, taille, position);
  game::Place(game::Enfant(b, 0), taille, {0, 0});
}

}  // namespace

// PlaceMenu has to come before AfficheRegles, which reads the inner panel's width back.
// AfficheMenu ends the layout with the menu shown and the panels from the score board on hidden.
void EUI::Place() {
  const Vec2 e = engine().screen().size();
  const float W = e.x, H = e.y;
  PlaceMenu(W, H);
  PlaceJeu(W, H);
  PlacePause(W, H);
  for (const int i : {kResultats, kPause}) {
    if (SceneObject* o = Partie(i)) o->SetActive(false);
  }
  AfficheCompteur(false);
  AfficheRegles(false);
  AfficheMenu(true);
}

void EUI::PlaceMenu(float W, float H) {
  // Caps follow the mean of width and height: 1600 by 1000 gives 1300, times 0.042, cut down to
  // 54.
  const int c1 = Cap(W, H, 0.042f), c2 = Cap(W, H, 0.04f);
  // The margin is taken from the height on both axes, so it is equal all round. At 1600 by 1000
  // with TailleMenu 0.95 the menu is 1550 by 950, 25 from each edge.
  const float Wm = W - (1 - TailleMenu) * H, Hm = TailleMenu * H;
  // B is the width of a trial button, P that of the inner panel. At 1600 by 1000 they are 720 and
  // 1490, so two buttons fit side by side with room to spare.
  const float B = W / 2 - 0.08f * H, P = Wm - 0.06f * H;
  game::Place(menu, {Wm, Hm}, {0, 0});
  auto m = [this](int i) { return DuMenu(i); };
  game::Place(m(kFond), {Wm - 0.02f * H, Hm - 0.02f * H}, {0, 0});
  game::Place(m(kCadre), {Wm - 0.04f * H, Hm - 0.04f * H}, {0, 0});
  game::Place(m(kInterieur), {P, 0.41f * H}, {0, 0.06f * H});
  game::Place(m(kBarreTitre), {P, 0.04f * H}, {0, 0.42f * H});
  game::Place(m(kTitre), {P, 0.03f * H}, {0, 0.42f * H});
  TexteDe(m(kTitre), kTxtEntrainement, c1);
  game::Place(m(kSousTitre), {Wm - 0.1f * H, 0.03f * H}, {0, 0.23f * H});
  TexteDe(m(kSousTitre), kTxtEpreuves, c1);
  // Half a button plus half the gap: with B at 720 and H at 1000 the centres lie at -365 and 365,
  // leaving 10 between the columns.
  const float gauche = -(B / 2 + 0.005f * H), droite = B / 2 + 0.005f * H;
  const Vec2 places[6] = {{gauche, 0.15f * H}, {droite, 0.15f * H}, {gauche, 0.04f * H},
                          {droite, 0.04f * H}, {gauche, -0.07f * H}, {droite, -0.07f * H}};
  // Fills the grid row by row, even indices on the left. The sixth place goes to kTout, which
  // directly follows the five trials in the enum.
  for (int i = 0; i < 6; ++i) game::Place(m(kEpreuve1 + i), {B, 0.1f * H}, places[i]);
  for (int i = 0; i < 4; ++i) game::Place(game::Enfant(m(kEpreuve1 + i), 0), {0.08f * H, 0.08f * H}, {0, 0});
  // The fifth trial's picture is wider than the other four, which are square.
  game::Place(game::Enfant(m(kEpreuve1 + 4), 0), {0.125f * H, 0.08f * H}, {0, 0});
  game::Place(game::Enfant(m(kTout), 0), {B - 0.02f * H, 0.08f * H}, {0, 0});
  TexteDe(game::Enfant(m(kTout), 0), kTxtTout, c1);
  PlaceBouton(m(kRegles), {W / 2, 0.07f * H}, {0, -0.31f * H});
  TexteDe(game::Enfant(m(kRegles), 0), kTxtRegles, c1);
  PlaceBouton(m(kRetour), {W / 2, 0.07f * H}, {0, -0.39f * H});
  TexteDe(game::Enfant(m(kRetour), 0), kTxtRetour, c1);
  // The rules page scrolls its text inside the inner panel.
  SceneObject* page = m(kPageRegles);
  // Fits the inner panel as AfficheRegles(true) enlarges it: same centre at 0.03 H, and 0.7 H high
  // inside 0.72 H.
  game::Place(page, {Wm - 0.1f * H, 0.7f * H}, {0, 0.03f * H});
  SceneObject* contenu = game::Enfant(page, 0);
  // The content is 1.7 H high in a page of 0.7 H, which leaves H to scroll. Its horizontal offset
  // is half the page's width, to the left.
  game::Place(contenu, {Wm - 0.12f * H, 1.7f * H}, {-(Wm - 0.1f * H) / 2, 0});
  game::Place(game::Enfant(contenu, 0), {Wm - 0.12f * H, 1.7f * H}, {0, 0});
  TexteDe(game::Enfant(contenu, 0), kTxtPageRegles, Cap(W, H, 0.028f));
  // The two tabs share the inner panel's width and meet at its middle. Both are laid out at full
  // size; SwitchTirPointe then shrinks the one not chosen.
  PlaceBouton(m(kTir), {P / 2, 0.07f * H}, {-P / 4, 0.3f * H});
  TexteDe(game::Enfant(m(kTir), 0), kTxtTir, c2);
  PlaceBouton(m(kPointe), {P / 2, 0.07f * H}, {P / 4, 0.3f * H});
  TexteDe(game::Enfant(m(kPointe), 0), kTxtPointe, c2);
}

void EUI::PlaceJeu(float W, float H) {
  const int c1 = Cap(W, H, 0.042f);
  game::Place(Partie(kJeu), {W, H}, {0, 0});

  SceneObject* compteur = Partie(kCompteur);
  const float Wb = W - 0.02f * H;
  game::Place(compteur, {W, H}, {0, 0});
  // A strip 0.12 H high centred at 0.43 H ends at 0.49 H, which leaves the same 0.01 H margin
  // above as at the sides.
  for (const int i : {0, 1}) game::Place(game::Enfant(compteur, i), {Wb, 0.12f * H}, {0, 0.43f * H});
  for (int c = 0; c < 4; ++c) {
    SceneObject* cellule = game::Enfant(compteur, 2 + c);
    // Centres of four equal columns: with Wb at 1600 they are -600, -200, 200 and 600, each column
    // 400 wide.
    const float x = (-3 + 2 * c) * Wb / 8;
    // The cell itself stays at the centre; its children carry the column's offset and height.
    // Moving a column therefore means changing x, not the cell's position.
    game::Place(cellule, {Wb / 4, 0.12f * H}, {0, 0});
    game::Place(game::Enfant(cellule, 0), {Wb / 4, 0.12f * H}, {x, 0.43f * H});
    game::Place(game::Enfant(cellule, 1), {Wb / 4, 0.08f * H}, {x, 0.44f * H});
    game::Place(game::Enfant(cellule, 2), {Wb / 4, 0.028f * H}, {x, 0.39f * H});
    Police(game::Enfant(cellule, 1), Cap(W, H, 0.06f), true);
    Police(game::Enfant(cellule, 2), Cap(W, H, 0.04f), true);
  }

  const Vec2 panneau{W - 0.1f * H, 0.6f * H}, ligne{W - 0.12f * H, 0.035f * H}, titre{W - 0.12f * H, 0.04f * H};
  const Vec2 ok{W / 2, 0.07f * H};
  // The results and the new-record panels: backdrop and frame, title, lines, OK.
  struct Ligne {
    int enfant;
    float y;
    int texte;  // -1: a value written when shown
  };
  // Lays out either panel from its list of lines. Children 0 to 2 must be the backdrop, the frame
  // and the title in both; the OK button's index differs, so it is passed in.
  auto panneauDe = [&](SceneObject* o, int titreTexte, std::initializer_list<Ligne> lignes, int boutonOk) {
    game::Place(o, panneau, {0, 0});
    for (const int i : {0, 1}) game::Place(game::Enfant(o, i), panneau, {0, 0});
    game::Place(game::Enfant(o, 2), titre, {0, 0.22f * H});
    TexteDe(game::Enfant(o, 2), titreTexte, c1);
    for (const Ligne& l : lignes) {
      game::Place(game::Enfant(o, l.enfant), ligne, {0, l.y * H});
      if (l.texte >= 0) TexteDe(game::Enfant(o, l.enfant), l.texte, c1);
      // Also reaches the value lines, which get no text here and so miss the size that TexteDe
      // sets.
      Police(game::Enfant(o, l.enfant), c1, true);
    }
    PlaceBouton(game::Enfant(o, boutonOk), ok, {0, -0.22f * H});
    TexteDe(game::Enfant(game::Enfant(o, boutonOk), 0), kTxtOk, c1);
  };
  // Each value sits 0.04 H under its label: at H 1000, points are labelled at 120 with the number
  // at 80, precision at -20 with its number at -60.
  panneauDe(Partie(kResultats), kTxtResultats,
            {{3, 0.12f, kTxtPoints}, {4, -0.02f, kTxtPrecision}, {5, 0.08f, -1}, {6, -0.06f, -1}}, 7);
  panneauDe(Partie(kRecord), kTxtRecord, {{3, 0.02f, kTxtPoints}, {4, -0.02f, kTxtPrecision}}, 5);

  // The overhead frame sits in the bottom left corner, 0.01 H from both edges. Its top is at -0.29
  // H, exactly where the pause button above it begins, so changing one size means moving the
  // other.
  game::Place(Partie(kCadrePlan), {0.2f * H, 0.2f * H}, {-W / 2 + 0.11f * H, -0.39f * H});
  game::Place(Partie(kBoutonPause), {0.06f * H, 0.06f * H}, {-W / 2 + 0.04f * H, -0.26f * H});
  game::Place(game::Enfant(Partie(kBoutonPause), 0), {0.06f * H, 0.06f * H}, {0, 0});
}

void EUI::PlacePause(float W, float H) {
  const int c1 = Cap(W, H, kFacteurC1), c2 = Cap(W, H, kFacteurC2);
  SceneObject* pause = Partie(kPause);
  auto p = [pause](int i) { return game::Enfant(pause, i); };
  game::Place(pause, {0.3f * H, 0.65f * H}, {0, 0});
  for (const int i : {kPauseFond, kPauseCadre}) game::Place(p(i), {0.3f * H, 0.65f * H}, {0, 0});
  game::Place(p(kPauseTitre), {0.3f * H, 0.04f * H}, {0, 0.25f * H});
  TexteDe(p(kPauseTitre), kTxtPause, c1);
  PlaceBouton(p(kTuto), {0.2f * H, 0.05f * H}, {0, 0.16f * H});
  TexteDe(game::Enfant(p(kTuto), 0), kTxtTutoriel, c2);
  game::Place(p(kCigalesTexte), {0.3f * H, 0.03f * H}, {0, 0.09f * H});
  TexteDe(p(kCigalesTexte), kTxtCigales, c2);
  game::Place(p(kCigales), {0.2f * H, 0.04f * H}, {0, 0.04f * H});
  if (auto* slider = p(kCigales) ? p(kCigales)->GetComponent<engine::Slider>() : nullptr)
    if (engine::RectTransform* poignee = slider->handleRect()) poignee->SetSizeDelta({0.04f * H, 0});
  game::Place(p(kVibration), {0.06f * H, 0.06f * H}, {-0.05f * H, -0.03f * H});
  game::Place(p(kVibrationTexte), {0.15f * H, 0.03f * H}, {-0.04f * H, -0.03f * H});
  TexteDe(p(kVibrationTexte), kTxtVibrations, c2);
  PlaceBouton(p(kControle), {0.2f * H, 0.05f * H}, {0, -0.12f * H});
  // Only the size is set: the label names the current control mode, and SetMode writes it after
  // the layout and after each choice.
  Police(game::Enfant(p(kControle), 0), c2, true);
  PlaceBouton(p(kContinuer), {0.2f * H, 0.05f * H}, {0, -0.19f * H});
  TexteDe(game::Enfant(p(kContinuer), 0), kTxtContinuer, c2);
  PlaceBouton(p(kQuitter), {0.2f * H, 0.05f * H}, {0, -0.26f * H});
  TexteDe(game::Enfant(p(kQuitter), 0), kTxtQuitter, c2);
}

// Runs each time the control choice opens, so it follows the current screen size and clears the
// marks of an earlier test. It shows nothing itself; RetourMode does that afterwards.
void EUI::PlaceTest() {
  const Vec2 e = engine().screen().size();
  const float H = e.y;
  const int c2 = Cap(e.x, H, kFacteurC2);
  // The test component gets its parts from here. If it is absent, the panel is still laid out.
  if (auto* test = GetComponent<TestGyroEntrainement>()) {
    test->FondGyro = DuChoix(kFondGyro);
    test->CadreGyro = DuChoix(kCadreGyro);
    test->TitreTest = DuChoix(kTitreTest);
    test->TextDisponible = DuChoix(kTextDisponible);
    test->TextEnabled = DuChoix(kTextEnabled);
    test->ImageDisponible = DuChoix(kImageDisponible);
    test->ImageEnabled = DuChoix(kImageEnabled);
    test->TextBougez = DuChoix(kTextBougez);
    test->ImageCible = DuChoix(kImageCible);
    test->ImagePointeur = DuChoix(kImagePointeur);
  }
  // Kept so that RetourMode(false) can hide the two buttons without going through the panel.
  BoutonTactile = DuChoix(kBoutonTactile);
  BoutonGyro = DuChoix(kBoutonGyro);
  for (const int i : {kFondGyro, kCadreGyro}) game::Place(DuChoix(i), {0.3f * H, 0.6f * H}, {0, 0});
  game::Place(DuChoix(kTitreTest), {0.2f * H, 0.04f * H}, {0, 0.25f * H});
  TexteDe(DuChoix(kTitreTest), kTxtTest, c2);
  struct Ligne {
    int texte, boite, index;
    float y;
  };
  for (const Ligne l : {Ligne{kTextDisponible, kImageDisponible, kTxtDisponible, 0.18f},
                        Ligne{kTextEnabled, kImageEnabled, kTxtAllume, 0.12f}}) {
    // At H 1000 the text runs from -60 to 140 and its box from -130 to -70, so they sit side by
    // side with 10 between them.
    game::Place(DuChoix(l.texte), {0.2f * H, 0.04f * H}, {0.04f * H, l.y * H});
    TexteDe(DuChoix(l.texte), l.index, c2);
    game::Place(DuChoix(l.boite), {0.06f * H, 0.06f * H}, {-0.1f * H, l.y * H});
    if (auto* image = DuChoix(l.boite) ? DuChoix(l.boite)->GetComponent<engine::UiImage>() : nullptr) {
      // Unticked and white again, whatever sprite or tint the box had before.
      image->SetSprite(checkOff);
      image->SetColor({1, 1, 1, 1});
    }
  }
  game::Place(DuChoix(kTextBougez), {0.24f * H, 0.1f * H}, {0, 0.01f * H});
  TexteDe(DuChoix(kTextBougez), kTxtBougez, c2);
  const Vec2 bouton{0.24f * H, 0.25f * H};
  // Two buttons 0.25 H high centred 0.1375 H above and below the middle leave 0.025 H between
  // them. They cover the area of the test's lines, so the two sets are not meant to be shown
  // together.
  for (const auto& [b, y, texte] : {std::tuple{kBoutonTactile, 0.1375f, kTxtTactile}, std::tuple{kBoutonGyro, -0.1375f, kTxtGyroscope}}) {
    SceneObject* o = DuChoix(b);
    game::Place(o, bouton, {0, y * H});
    // The label is shifted right to leave room for the check box: at H 1000 the box spans -115 to
    // -65 and the label starts at -57.5, both centred 30 below the button's top.
    game::Place(game::Enfant(o, 0), {bouton.x - 0.075f * H, 0.05f * H}, {0.025f * H, bouton.y / 2 - 0.03f * H});
    TexteDe(game::Enfant(o, 0), texte, c2);
    game::Place(game::Enfant(o, 1), {0.22f * H, 0.11f * H}, {0, -0.02f * H});
    game::Place(game::Enfant(o, 2), {0.05f * H, 0.05f * H}, {0.03f * H - bouton.x / 2, bouton.y / 2 - 0.03f * H});
  }
  game::Place(DuChoix(kImageCible), {0.2f * H, 0.2f * H}, {0, -0.16f * H});
  // Shares the target's centre, so the pointer is laid out in the middle of it.
  game::Place(DuChoix(kImagePointeur), {0.04f * H, 0.04f * H}, {0, -0.16f * H});
}

}  // namespace game
