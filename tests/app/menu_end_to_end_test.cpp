// The menu played with the mouse: the carousel dragged, each entry centred
// and opened, and every page or scene it leads to left again by its back
// button (or Escape), all through scripted mouse frames into Input and the UI.
#include <gtest/gtest.h>

#include <string>

#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/core/image.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "field/build_scene.h"
#include "field/decor_manager.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "lobby/can_region.h"
#include "lobby/mui.h"
#include "menu/menu_principal.h"
#include "menu/page_lecture.h"
#include "menu/scene_menu.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu1.h"
#include "menu/ui_menu3.h"
#include "menu/ui_menu9.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/log_capture.h"
#include "training/e_logic.h"
#include "training/eui.h"
#include "tutorial/messages_tuto.h"

namespace app {
namespace {

using game::MenuPrincipal;
using game::ScrollMenu;

class MenuEndToEndTest : public ::testing::Test {
 protected:
  MenuEndToEndTest() {
    j.store().SetString("PlayerName", "Marius");
    j.store().SetInt("niveau", 4);
    MenuPrincipal::FinIntro = false;
  }

  void Menu() { ASSERT_TRUE(m.Ouvre()); }
  MenuPrincipal* menu() { return m.menu(); }
  bool SurLaPage(int n) { return m.SurLaPage(n); }
  ScrollMenu& carrousel() { return m.carrousel(); }
  engine::Vec2 Centre(engine::SceneObject& o) { return engine::RectTransform::Of(o).worldRect().center(); }
  void Centre(int slot) { ASSERT_TRUE(m.Centre(slot)); }

  // The back button of whatever is shown (a page or a scene's notice); the
  // help page's is its last large button.
  void Retour() {
    engine::SceneObject* bouton = SurLaPage(3) ? &AideBouton(4) : j.eng().Find("ButtonRetour(Clone)");
    ASSERT_NE(bouton, nullptr);
    j.Clique(*bouton);
  }
  engine::SceneObject& AideBouton(int k) {
    return *menu()->Menus[3]->GetComponent<game::UiMenu3>()->Uis[game::UiMenu3::Bouton(k)];
  }
  // Drags from one point to another in small steps and lets go there.
  void Glisse(engine::Vec2 de, engine::Vec2 vers) {
    j.Souris(de, false);
    j.Souris(de, true);
    for (int i = 1; i <= 20; ++i) j.Souris(de + (vers - de) * (static_cast<float>(i) / 20), true);
    j.Souris(vers, false, 20);
  }

  JoueurSolo j{1280, 720};
  JoueurMenu m{j};
  testing_support::LogCapture log;
};

TEST_F(MenuEndToEndTest, DraggingTheCarouselCentresAnotherEntryAndItStaysLaidOut) {
  Menu();
  ASSERT_EQ(carrousel().Position, 1);
  const engine::Vec2 depart = Centre(*carrousel().Boutons[1]);
  j.Souris(depart, false);
  j.Souris(depart, true);
  // Upwards: the list moves up and a later entry comes to the centre.
  for (int i = 1; i <= 12; ++i) j.Souris(depart + engine::Vec2{0, 6.0f * i}, true);
  j.Souris(depart + engine::Vec2{0, 72}, false, 45);
  const int apres = carrousel().Position;
  EXPECT_GT(apres, 1) << "the drag moved the list";
  EXPECT_LE(apres, 6);
  EXPECT_TRUE(SurLaPage(0)) << "a drag opens nothing";
  const float H = 720;
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*carrousel().Boutons[static_cast<std::size_t>(apres)]).anchoredPosition().y,
                  carrousel().hauteurs[6] * H);
  // And back down to the top.
  const engine::Vec2 haut = Centre(*carrousel().Boutons[static_cast<std::size_t>(apres)]);
  j.Souris(haut, true);
  for (int i = 1; i <= 20; ++i) j.Souris(haut - engine::Vec2{0, 8.0f * i}, true);
  j.Souris(haut - engine::Vec2{0, 160}, false, 60);
  EXPECT_EQ(carrousel().Position, 0);
}

TEST_F(MenuEndToEndTest, EveryEntryOpensItsPageOrSceneAndLeadsBack) {
  struct Entree {
    int slot;
    int page;   // the page it opens, or -1
    int scene;  // the scene it leaves for, or -1
  };
  const Entree kEntrees[] = {{3, 3, -1}, {4, 5, -1}, {6, 10, -1}, {1, 1, -1}, {0, -1, MenuPrincipal::kEntrainement},
                             {2, -1, 6}, {5, -1, 4}};
  Menu();
  for (const Entree& e : kEntrees) {
    SCOPED_TRACE(e.slot);
    Centre(e.slot);
    j.Clique(*carrousel().Boutons[static_cast<std::size_t>(e.slot)]);
    if (e.page >= 0) {
      ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(e.page); }, 30));
      Retour();
    } else {
      ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == e.scene && !game::Fader::Fading; }, 120));
      if (e.scene == MenuPrincipal::kEntrainement) {
        // The training opens on its own menu, whose back button leads to the carousel.
        EXPECT_NE(j.eng().FindComponent<game::ELogic>(), nullptr);
        game::EUI* ecran = nullptr;
        ASSERT_TRUE(j.te.RunUntil(
            [&] {
              ecran = j.eng().FindComponent<game::EUI>();
              return ecran && ecran->Partie(game::EUI::kMenu) && ecran->Partie(game::EUI::kMenu)->activeInHierarchy();
            },
            30));
        EXPECT_EQ(j.eng().Find("ButtonRetour(Clone)"), nullptr) << "no not-built notice";
        j.Clique(*ecran->DuMenu(game::EUI::kRetour));
      } else if (e.scene == MenuPrincipal::kLobby) {
        // No region yet: the region list; a row starts going online (with no
        // service here it stops on screen 3), Back leads to the choice, and
        // Back again to the menu.
        game::Mui* ui = nullptr;
        ASSERT_TRUE(j.te.RunUntil(
            [&] {
              ui = j.eng().FindComponent<game::Mui>();
              return ui && ui->Affichage == game::Mui::Affiche::Region;
            },
            30));
        j.te.RunSeconds(1.1);
        j.Clique(ui->canRegion->ContentRegion->transform().GetChild(0)->object());
        ASSERT_TRUE(j.te.RunUntil([&] { return ui->Affichage == game::Mui::Affiche::MessageConnecteServer; }, 60));
        j.Clique(*ui->ButRetour);
        ASSERT_EQ(ui->Affichage, game::Mui::Affiche::Connexion);
        j.Clique(*ui->ButRetour);
        ASSERT_NO_FATAL_FAILURE(Menu());
        EXPECT_EQ(game::Progression::Region, 0);
      } else {
        // The terrain editor opens on its intro, whose back button leads to the menu.
        game::UIPhoto* ecran = nullptr;
        ASSERT_TRUE(j.te.RunUntil(
            [&] {
              ecran = j.eng().FindComponent<game::UIPhoto>();
              return ecran && ecran->IntroCommencer && ecran->IntroCommencer->activeInHierarchy();
            },
            30));
        EXPECT_FALSE(log.Contains("is not built yet"));
        j.Clique(*ecran->BoutonRetour);
      }
    }
    ASSERT_NO_FATAL_FAILURE(Menu());
    // Back on page 0 the carousel centres the last play mode opened.
    EXPECT_EQ(carrousel().Position, game::Progression::LastMenu);
  }
  EXPECT_EQ(game::Progression::LastMenu, 2) << "multiplayer was the last play mode opened";
}

TEST_F(MenuEndToEndTest, LeavingTheTutorialByItsChapterMenuRaisesAFreshLevelAndLeadsBack) {
  j.store().SetInt("niveau", 0);
  Menu();
  Centre(3);
  j.Clique(*carrousel().Boutons[3]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(3); }, 30));
  j.Clique(AideBouton(0));
  ASSERT_TRUE(
      j.te.RunUntil([&] { return j.eng().activeScene().number == MenuPrincipal::kTuto && !game::Fader::Fading; }, 120));
  game::MessagesTuto* tuto = nullptr;
  ASSERT_TRUE(j.te.RunUntil(
      [&] {
        tuto = j.eng().FindComponent<game::MessagesTuto>();
        return tuto && tuto->Affichage == game::MessagesTuto::kChapitres;
      },
      60));
  j.Clique(*tuto->UIMessage[22]);
  ASSERT_NO_FATAL_FAILURE(Menu());
  EXPECT_EQ(game::Progression::Niveau, 1);
  EXPECT_EQ(j.store().GetInt("niveau"), 1);
}

TEST_F(MenuEndToEndTest, TheHelpLeadsToBothReadingPagesAndBackToTheCarousel) {
  Menu();
  Centre(3);
  j.Clique(*carrousel().Boutons[3]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(3); }, 30));
  // The rules, read to their end by dragging the text up.
  j.Clique(AideBouton(1));
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(6); }, 30));
  auto& regles = *menu()->Menus[6]->GetComponent<game::PageLecture>();
  auto& vue = *regles.Uis[game::PageLecture::kVue]->GetComponent<engine::ScrollRect>();
  EXPECT_NEAR(vue.verticalNormalizedPosition(), 1, 1e-3);
  const engine::Rect cadre = engine::RectTransform::Of(*regles.Uis[game::PageLecture::kVue]).worldRect();
  for (int i = 0; i < 6 && vue.verticalNormalizedPosition() > 1e-3f; ++i)
    Glisse({cadre.center().x, cadre.y + 0.1f * cadre.height}, {cadre.center().x, cadre.y + 0.9f * cadre.height});
  EXPECT_NEAR(vue.verticalNormalizedPosition(), 0, 1e-3) << "the end of the text";
  Retour();
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(3); }, 30)) << "the rules lead back to the help";
  j.Clique(AideBouton(2));
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(12); }, 30));
  Retour();
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(0); }, 30)) << "the multiplayer help leads to the carousel";
  EXPECT_TRUE(log.Contains("vers aide multi"));
}

TEST_F(MenuEndToEndTest, AFreshProfilesSoloEntryOffersTheTutorialAndNoOpensTheBoard) {
  j.store().SetInt("niveau", 0);
  Menu();
  j.Clique(*carrousel().Boutons[1]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(9); }, 30));
  j.Clique(*menu()->Menus[9]->GetComponent<game::UiMenu9>()->Uis[game::UiMenu9::kNon]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(1); }, 30));
  EXPECT_EQ(j.store().GetInt("niveau"), 1);
  EXPECT_EQ(j.store().GetInt("level"), 1);
  EXPECT_EQ(menu()->Menus[1]->GetComponent<game::UiMenu1>()->LevelSelect, 1);
}

TEST_F(MenuEndToEndTest, TheSoloBoardChoosesALevelAndItsGravelAndPlayStartsThatMatch) {
  j.store().SetInt("niveau", 12);
  j.store().SetInt("Grav", 0);
  Menu();
  Centre(1);
  j.Clique(*carrousel().Boutons[1]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(1); }, 30));
  j.te.Step(2);
  auto& board = *menu()->Menus[1]->GetComponent<game::UiMenu1>();
  auto slot = [&](int i) -> engine::SceneObject& { return *board.Uis[static_cast<std::size_t>(i)]; };
  EXPECT_EQ(board.AfficheTableau, 2);
  EXPECT_EQ(board.LevelSelect, 12);
  // Back a board, level 8, gravel on, then play.
  j.Clique(slot(game::UiMenu1::kGauche));
  j.te.Step(2);
  EXPECT_EQ(board.AfficheTableau, 1);
  j.Clique(slot(game::UiMenu1::kNiveau1 + 2));
  j.te.Step(2);
  EXPECT_EQ(board.LevelSelect, 8);
  j.Clique(slot(game::UiMenu1::kCheck));
  j.te.Step(2);
  EXPECT_EQ(game::Progression::Grav, 3);
  j.Clique(slot(game::UiMenu1::kJouer));
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == MenuPrincipal::kJeuSolo; }, 120));
  EXPECT_EQ(game::Progression::Level, 8);
  EXPECT_EQ(j.store().GetInt("level"), 8);
  EXPECT_EQ(j.store().GetInt("Grav"), 3);
  // The court is the decor of the board shown: level 8's.
  EXPECT_TRUE(j.te.RunUntil([&] { return log.Contains("Build decor"); }, 120));
  EXPECT_TRUE(log.Contains("Build decor 1"));
}

TEST_F(MenuEndToEndTest, TheCustomDecorButtonAndTheGravelBoxChooseTheCourtPlayOpens) {
  // A custom decor saved in the editor, with its preview, chosen last time.
  {
    auto& dm = j.eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Nouveau = dm.Defauts();
    dm.SaveAll();
    j.eng().DestroyImmediate(dm.object());
  }
  ASSERT_TRUE(engine::PngFile::Write(j.device.appData().DataFolder() / "apercu.png", engine::Image(16, 8)));
  game::Fader::ApercuCarre.reset();
  j.store().SetInt("niveau", 12);
  j.store().SetInt("Grav", 0);
  j.store().SetInt("decorSolo", -1);
  Menu();
  Centre(1);
  j.Clique(*carrousel().Boutons[1]);
  ASSERT_TRUE(j.te.RunUntil([&] { return SurLaPage(1); }, 30));
  auto& board = *menu()->Menus[1]->GetComponent<game::UiMenu1>();
  ASSERT_TRUE(j.te.RunUntil([&] { return board.TerrainTrouve && board.afficheCustom; }, 200));
  auto slot = [&](int i) -> engine::SceneObject& { return *board.Uis[static_cast<std::size_t>(i)]; };
  // Each press of the custom button switches between the custom decor and
  // the decor of the board shown (level 12's).
  for (const int decor : {2, -1, 2}) {
    j.Clique(slot(game::UiMenu1::kCustom));
    j.te.Step(2);
    EXPECT_EQ(j.store().GetInt("decorSolo"), decor);
    EXPECT_EQ(board.afficheCustom, decor == -1);
  }
  j.Clique(slot(game::UiMenu1::kCheck));
  j.te.Step(2);
  const int grav = game::Progression::Grav;
  EXPECT_GT(grav, 0);
  j.Clique(slot(game::UiMenu1::kJouer));
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == MenuPrincipal::kJeuSolo; }, 120));
  ASSERT_TRUE(j.te.RunUntil([&] { return log.Contains("Build decor"); }, 120));
  const game::BuildScene* court = j.eng().FindComponent<game::BuildScene>();
  ASSERT_NE(court, nullptr);
  EXPECT_EQ(court->Decor, 2);
  EXPECT_TRUE(log.Contains("Build decor 2"));
  // The court lays out as many gravel patches as the board chose.
  int patches = 0;
  for (int i = 0; i < court->Graviers->transform().childCount(); ++i)
    patches += court->Graviers->transform().GetChild(i)->object().activeSelf();
  EXPECT_EQ(patches, grav);
  game::Fader::ApercuCarre.reset();
}

}  // namespace
}  // namespace app
