// The seat list of each format drawn on a headless window, landscape and
// portrait, offline and online: written beside the test executable as
// "sieges_<width>x<height>_<hl|enligne>_<format>.png" to be looked at. Every
// seat lies on the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "joueur_solo.h"
#include "lobby_ouvert.h"
#include "lobby/m_lobby.h"
#include "lobby/player_lisings_menu.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "profile/progression.h"

namespace app {
namespace {

using game::Mui;
using game::Placement;
using game::PlayerUIRoom;
using game::TypeSiege;

class SiegesPictureTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void TearDown() override {
    Placement::Reset();
    game::Progression::Mode = 0;
  }
};

void SurEcran(const PlayerUIRoom& s, int w, int h) {
  const engine::Rect r = engine::RectTransform::Of(*s.pivot).worldRect();
  EXPECT_GE(r.x, -1) << s.indexBouton;
  EXPECT_GE(r.y, -1) << s.indexBouton;
  EXPECT_LE(r.x + r.width, w + 1) << s.indexBouton;
  EXPECT_LE(r.y + r.height, h + 1) << s.indexBouton;
}

TEST_P(SiegesPictureTest, EachFormatOfflineAndOnline) {
  const auto [w, h] = GetParam();
  JoueurSolo j(w, h, true);
  ASSERT_TRUE(j.drawing());
  j.store().SetString("PlayerName", "Fanny");
  Mui* ui = OuvreLobby(j);
  ASSERT_TRUE(ui);
  game::MLobby& ml = *j.eng().FindComponent<game::MLobby>();
  const std::string prefixe = "sieges_" + std::to_string(w) + "x" + std::to_string(h) + "_";
  const char* noms[] = {"Robot", "Lucie", "Marius", "Ordi", "Zoe"};
  for (int mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(mode);
    game::Progression::Mode = mode;
    // Offline: the owner, then a computer and a same-screen player by turns, the sides chosen.
    Placement::ModeHorsLigne = true;
    ui->OnClick_CreateOffline();
    const int n = static_cast<int>(ml.BoutonsEquipe.size());
    for (int k = 1; k < n - (n > 2 ? 1 : 0); ++k) {
      PlayerUIRoom& s = *ui->SiegeUi(k);
      ml.SetOwnerHorsligne(k, k % 2 ? -2 : -1, false);
      s.SetTextesHorsligne({noms[k - 1], 3 * k, k % 5, 0.5f, 0.5f});
      s.Affichage = TypeSiege::Info;
      s.Afficheur();
    }
    for (int k = 0; k < n - (n > 2 ? 1 : 0); ++k) ml.plm->ClientDeplace(k, k % 2 + 1);
    j.te.Step(2);
    for (int k = 0; k < n; ++k) SurEcran(*ui->SiegeUi(k), w, h);
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "hl_" + std::to_string(mode) + ".png", j.Capture()));

    // Online, as a device other than the master sees it: the master, a player,
    // a computer, an empty seat and a reserved one.
    Placement::ModeHorsLigne = false;
    ui->Affichage = Mui::Affiche::Room;
    ui->Afficheur();
    ui->InitScrollRoom(mode, true);
    Placement::codeOwners = n == 2 ? "1|2|0|0|0|0" : n == 4 ? "1|2|-2|0|0|0" : "1|2|-2|3|0|0";
    ml.idFavoris = {"0", "0", "0", "0", "0", "ami7"};
    game::Progression::Favoris = {"ami7"};
    game::Progression::FavorisNom = {"Zoe"};
    const auto codes = *game::LireCodes(Placement::codeOwners);
    for (int k = 0; k < n; ++k) {
      PlayerUIRoom& s = *ui->SiegeUi(k);
      Placement::Liste[k].owner = codes[k];
      if (codes[k] != 0) {
        s.SetType(k == 0 ? 0 : codes[k] == -2 ? 2 : 1);
        s.SetTextes(k == 0 ? "Fanny" : noms[k - 1], 4 + k, 120 * k, k % 5, 0.5f, 0.5f);
        s.SetPing(codes[k] > 0, 3 - k % 4);
        s.Affichage = TypeSiege::Info;
        s.Decale(k % 2 + 1);
      } else {
        s.Affichage = k == 5 ? TypeSiege::Reserve : TypeSiege::Vide;
      }
      s.Afficheur();
    }
    j.te.Step(2);
    for (int k = 0; k < n; ++k) SurEcran(*ui->SiegeUi(k), w, h);
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "enligne_" + std::to_string(mode) + ".png", j.Capture()));
  }
  game::Progression::Favoris.clear();
  game::Progression::FavorisNom.clear();
}

INSTANTIATE_TEST_SUITE_P(Tailles, SiegesPictureTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}),
                         [](const auto& v) { return std::to_string(v.param.first) + "x" + std::to_string(v.param.second); });

}  // namespace
}  // namespace app
