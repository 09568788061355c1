// The lobby's option screens drawn with the courts the game itself draws:
// the create panel and the offline set-up with a decor, a gravel and a
// format chosen, the filter moved, an offline room filled and the nickname's
// "Invalide" flash, and the information panel, landscape and portrait. Written as
// "lobby_options_<width>x<height>_<screen>.png" to be looked at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "field/photos_courts.h"
#include "compte_pixels.h"
#include "joueur_solo.h"
#include "lobby/m_lobby.h"
#include "lobby/mui.h"
#include "lobby/player_ui_room.h"
#include "lobby_ouvert.h"
#include "play/widgets.h"
#include "profile/progression.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using game::Mui;
using A = Mui::Affiche;

TEST(LobbyOptionsPicture, TheOptionScreensShowTheDrawnCourtAndTheGravelAtBothSizes) {
  // The game under test is built with the address sanitizer, whose leak
  // report at exit (Mesa's, out of our reach) would fail the run.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  testing_support::TempDir cache;
  for (const auto& [w, h] : {std::pair{1280, 720}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    JoueurSolo j(w, h, true);
    ASSERT_TRUE(j.drawing());
    auto& photos = j.eng().AddSystem<game::PhotosCourts>(game::PhotosCourts::Reglages{PETANQUE_GAME, cache.path(), 256});
    j.store().SetString("PlayerName", "Fanny");
    j.store().SetInt("niveau", 8);
    j.store().SetInt("decorSolo", 1);
    j.store().SetInt("Grav", 3);
    j.store().SetInt("Mode", 2);
    j.store().SetInt("region", 0);
    Mui* ui = OuvreLobby(j);
    ASSERT_TRUE(ui);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (!photos.Pret(1) && !photos.Echoue(0) && !photos.Echoue(1) && std::chrono::steady_clock::now() < limite) {
      j.te.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(photos.Pret(1)) << "see the runs' logs in " << cache.path();
    const std::string prefixe = "lobby_options_" + std::to_string(w) + "x" + std::to_string(h) + "_";
    auto dessine = [&](A a, const std::string& nom) {
      ui->Affichage = a;
      ui->Afficheur();
      j.te.Step(2);
      const engine::Image img = j.Capture();
      EXPECT_TRUE(engine::PngFile::Write(prefixe + nom + ".png", img));
      return img;
    };

    // The create panel: the court of decor 1, lit and textured, and the gravel.
    engine::Image img = dessine(A::Creer, "0_Creer");
    EXPECT_EQ(ui->ImageDecor->GetComponent<engine::RawImage>()->texture(), photos.textures()[1]);
    EXPECT_GT(Couleurs(img, engine::RectTransform::Of(*ui->ImageDecor).worldRect()), 40u);
    ASSERT_TRUE(ui->ImageGrav->activeInHierarchy());
    EXPECT_EQ(ui->ImageGrav->GetComponent<engine::UiImage>()->sprite(), ui->gravs[3]);
    EXPECT_GT(Couleurs(img, engine::RectTransform::Of(*ui->ImageGrav).worldRect()), 4u) << "grains, not a flat bar";

    // The filter with its level slider moved and a format left out.
    ui->Affichage = A::Filtrage;
    ui->Afficheur();
    game::Enfant(ui->Filtrage, 2)->GetComponent<engine::Slider>()->SetValue(5);
    ui->FiltreDuelX6();
    dessine(A::Filtrage, "18_Filtrage");

    // Offline: the same options on the set-up panel, then a room of four.
    game::Placement::ModeHorsLigne = true;
    img = dessine(A::CreerHorsLigne, "20_CreerHorsLigne");
    engine::SceneObject* decor = game::Enfant(ui->CreerHorsLigne, 4);
    EXPECT_EQ(decor->GetComponent<engine::RawImage>()->texture(), photos.textures()[1]);
    EXPECT_GT(Couleurs(img, engine::RectTransform::Of(*decor).worldRect()), 40u);
    EXPECT_TRUE(game::Enfant(ui->CreerHorsLigne, 8)->activeInHierarchy());
    ui->OnClick_CreateOffline();
    game::MLobby& ml = *j.eng().FindComponent<game::MLobby>();
    const char* noms[] = {"", "IA 0", "Lucie", "Robot"};
    for (int k = 1; k < 4; ++k) {
      ml.SetOwnerHorsligne(k, k == 2 ? -1 : -2, false);
      ui->SiegeUi(k)->SetTextesHorsligne({noms[k], 4 + k, k, 0.5f, 0.4f});
      ui->SiegeUi(k)->Affichage = game::TypeSiege::Info;
    }
    dessine(A::RoomHorsLigne, "21_RoomHorsLigne");
    game::Placement::Reset();

    // The information panel over the online/offline choice.
    ui->Affichage = A::Connexion;
    ui->Afficheur();
    ui->RetourInfos();
    dessine(A::Connexion, "19_Infos");
    ui->RetourInfos();

    // The nickname refused: the entry flashes "Invalide".
    ui->Affichage = A::NomInvalide;
    ui->Afficheur();
    game::Enfant(ui->UiNewNom, 0)->GetComponent<engine::InputField>()->SetText("a|b");
    ui->ValideNewName();
    j.te.Step(2);
    EXPECT_TRUE(engine::PngFile::Write(prefixe + "25_NomInvalide.png", j.Capture()));
    game::Progression::Mode = 0;
  }
}

}  // namespace
}  // namespace app
