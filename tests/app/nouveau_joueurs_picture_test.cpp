// The seat dialog drawn on a headless window, landscape and portrait: online
// with its reservation row, offline, each block chosen, the gauge sliders
// shown and the reservation list open; written beside the test executable as
// "nouveau_joueur_<width>x<height>_<case>.png" to be looked at. Its controls
// lie on the screen without overlapping, and a covered block is darker than
// the same block uncovered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compte_pixels.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "joueur_solo.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby_ouvert.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "room/placement.h"

namespace app {
namespace {

using game::Mui;
using game::NouveauJoueurs;
using game::Placement;
using game::Progression;
using W = NouveauJoueurs::Widget;

class NouveauJoueursPictureTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void TearDown() override {
    Placement::Reset();
    Progression::Favoris.clear();
    Progression::FavorisNom.clear();
  }
};

engine::Rect Rect(const W& w) { return engine::RectTransform::Of(*w).worldRect(); }

// Where a line of text inks its box: the height of its capitals, centred; the
// layout stacks a text's box against the control below it.
engine::Rect Encre(const W& w) {
  engine::Rect r = Rect(w);
  if (const auto* t = w->GetComponent<engine::Text>()) {
    const float h = std::min(r.height, 0.7f * static_cast<float>(t->fontSize()));
    r.y += (r.height - h) / 2;
    r.height = h;
  }
  return r;
}

bool Croise(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kJeu = 1;  // edges that touch do not overlap
  return a.x + kJeu < b.x + b.width && b.x + kJeu < a.x + a.width && a.y + kJeu < b.y + b.height &&
         b.y + kJeu < a.y + a.height;
}

// The controls shown (the backgrounds and veils aside) lie on the screen and
// none overlaps another.
void Range(NouveauJoueurs& nj, int w, int h) {
  std::vector<W> montres;
  for (const W* c : {&nj.CheckReserve, &nj.ButReserve, &nj.BoutonMemeEcran, &nj.newTitre1, &nj.boutonStyleMemeEcran,
                     &nj.textTireME, &nj.SlTireME, &nj.textPointeME, &nj.SlPointeME, &nj.textDescoME, &nj.BoutonNewIa,
                     &nj.newTitre2, &nj.boutonStyleNewIa, &nj.textTireIa, &nj.slTireIa, &nj.textPointeIa,
                     &nj.slPointeIA, &nj.slNivIa, &nj.textDescroIa, &nj.handTireME, &nj.handPointeME, &nj.handTireIa,
                     &nj.handPointeIa})
    if (*c && (*c)->activeInHierarchy()) montres.push_back(*c);
  for (int k = 0; k < 3; ++k) montres.emplace_back(game::Enfant(nj.FondTitreNew, k));
  for (std::size_t i = 0; i < montres.size(); ++i) {
    const engine::Rect r = Encre(montres[i]);
    EXPECT_GE(r.x, -1) << montres[i]->name();
    EXPECT_GE(r.y, -1) << montres[i]->name();
    EXPECT_LE(r.x + r.width, w + 1) << montres[i]->name();
    EXPECT_LE(r.y + r.height, h + 1) << montres[i]->name();
    for (std::size_t j = i + 1; j < montres.size(); ++j)
      EXPECT_FALSE(Croise(r, Encre(montres[j]))) << montres[i]->name() << " / " << montres[j]->name();
  }
}

// The mean brightness of a block's background area.
double Clarte(const engine::Image& img, const engine::Rect& r) {
  double somme = 0;
  int n = 0;
  Compte(img, r, [&](engine::Color c) {
    somme += c.r + c.g + c.b;
    ++n;
    return true;
  });
  return n ? somme / n : 0;
}

TEST_P(NouveauJoueursPictureTest, OnlineOfflineEachBlockAndTheReservationList) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Fanny");
  Mui* ui = OuvreLobby(j);
  ASSERT_TRUE(ui);
  NouveauJoueurs& nj = *ui->nj;
  Progression::Niveau = 12;
  const std::string prefixe = "nouveau_joueur_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  auto photo = [&](const std::string& cas) {
    j.te.Step(2);
    engine::Image img = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(prefixe + cas + ".png", img));
    return img;
  };
  auto ouvre = [&](bool horsLigne) {
    Placement::ModeHorsLigne = horsLigne;
    ui->Affichage = Mui::Affiche::Room;
    ui->Afficheur();
    nj.indexNlleIa = 1;
    ui->Affichage = Mui::Affiche::NouvelleIa;
    ui->Afficheur();
  };

  for (bool horsLigne : {false, true}) {
    SCOPED_TRACE(horsLigne ? "offline" : "online");
    const std::string mode = horsLigne ? "hl_" : "enligne_";
    ouvre(horsLigne);
    EXPECT_EQ(nj.ButReserve->activeInHierarchy(), !horsLigne);
    Range(nj, w, h);
    const engine::Image libre = photo(mode + "ouvert");
    nj.RetourBoutonTypeIa();
    Range(nj, w, h);
    const engine::Image ia = photo(mode + "ia");
    nj.RetourBoutonTypeJoueur();
    Range(nj, w, h);
    const engine::Image meme = photo(mode + "meme_ecran");
    // Each covered block reads darker than itself uncovered.
    EXPECT_LT(Clarte(ia, Rect(nj.FondMemeEcran)), 0.8 * Clarte(libre, Rect(nj.FondMemeEcran)));
    EXPECT_LT(Clarte(meme, Rect(nj.FondNewIa)), 0.8 * Clarte(libre, Rect(nj.FondNewIa)));
    // The same-screen gauges of the tunable set, shown after its button.
    for (int k = 0; k < 4; ++k) nj.ChoixBoulesJoueur();
    nj.ChoixBoulesIA();
    j.te.RunSeconds(0.4);
    Range(nj, w, h);
    photo(mode + "curseurs");
  }

  ouvre(false);
  Progression::Favoris = {"ami-a", "ami-b", "ami-c"};
  Progression::FavorisNom = {"Escartefigue", "Panisse", "Monsieur Brun"};
  nj.RetourBoutonReserve();
  ASSERT_EQ(nj.EntreesReserve().size(), 3u);
  for (const W& e : nj.EntreesReserve()) {
    const engine::Rect r = Rect(e);
    EXPECT_GE(r.x, Rect(nj.ScrollFriends).x - 1);
    EXPECT_LE(r.x + r.width, Rect(nj.ScrollFriends).x + Rect(nj.ScrollFriends).width + 1);
  }
  photo("reserve_liste");
  Progression::Favoris.clear();
  Progression::FavorisNom.clear();
  nj.RetourBoutonReserve();
  nj.RetourBoutonReserve();
  photo("reserve_vide");
}

INSTANTIATE_TEST_SUITE_P(Tailles, NouveauJoueursPictureTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](const auto& v) { return std::to_string(v.param.first) + "x" + std::to_string(v.param.second); });

}  // namespace
}  // namespace app
