// A visit of the terrain editor played with the mouse from the menu's
// carousel, through the input layer and the UI as the game runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/services/video_player.h"
#include "engine/services/video_writer.h"
#include "engine/ui/rect_transform.h"
#include "field/decor_manager.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "profile/fader.h"

namespace app {
namespace {

using Etat = game::EcranEditeur::AfficheMessage;
using engine::Vec2;

constexpr int kEntreeTerrain = 5;  // the carousel's "Creer un terrain"

class EditeurEndToEndTest : public ::testing::Test {
 protected:
  EditeurEndToEndTest() {
    j.store().SetString("PlayerName", "Marius");
    game::MenuPrincipal::FinIntro = false;
  }

  bool AuMenu() {
    engine::SceneObject* main = j.eng().Find("Main");
    auto* menu = main ? main->GetComponent<game::MenuPrincipal>() : nullptr;
    return menu && j.eng().activeScene().number == game::MenuPrincipal::kMenu && menu->Menus[0] &&
           menu->Menus[0]->activeSelf() && !game::Fader::Fading;
  }
  game::ScrollMenu& carrousel() { return *j.eng().FindComponent<game::ScrollMenu>(); }
  game::UIPhoto& ui() { return *j.eng().FindComponent<game::UIPhoto>(); }
  bool Montre(const game::UIPhoto::Objet& o) { return o && o->activeInHierarchy(); }
  static Vec2 Centre(engine::SceneObject& o) { return engine::RectTransform::Of(o).worldRect().center(); }
  void Glisse(Vec2 de, Vec2 vers) {
    j.Souris(de, false);
    j.Souris(de, true);
    for (int i = 1; i <= 20; ++i) j.Souris(de + (vers - de) * (static_cast<float>(i) / 20), true);
    j.Souris(vers, false, 10);
  }

  JoueurSolo j{720, 1280};
};

TEST_F(EditeurEndToEndTest, FromTheCarouselThroughEveryTabAndBackWithoutSaving) {
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return AuMenu(); }, 150));
  while (carrousel().Position != kEntreeTerrain)
    j.Clique(*carrousel().Boutons[static_cast<std::size_t>(carrousel().Position + 1)]);
  j.Clique(*carrousel().Boutons[kEntreeTerrain]);
  ASSERT_TRUE(j.te.RunUntil([&] {
    return j.eng().activeScene().number == 4 && !game::Fader::Fading && j.eng().FindComponent<game::UIPhoto>() &&
           Montre(ui().IntroCommencer);
  }, 150));
  // What the editor stored when it opened; leaving without saving keeps it.
  const float soleil = j.store().GetFloat("soleil");

  // The video help: to its end, then closed early.
  const std::string clip = (j.dir.path() / "aide.webm").string();
  {
    auto writer = engine::VideoWriter::Open(clip, 50, 72, 15);
    ASSERT_TRUE(writer);
    for (int i = 0; i < 9; ++i) writer->Add(engine::Image(50, 72));
    ASSERT_TRUE(writer->Finish());
  }
  ui().vp->url = clip;
  j.Clique(*ui().IntroVideo);
  EXPECT_TRUE(Montre(ui().VideoPlay));
  ASSERT_TRUE(j.te.RunUntil([&] { return Montre(ui().IntroCommencer); }, 60));
  j.Clique(*ui().IntroVideo);
  j.Clique(*ui().VideoFin);
  EXPECT_TRUE(Montre(ui().IntroCommencer));
  EXPECT_FALSE(Montre(ui().VideoPlay));

  // A new decor on a classic background.
  j.Clique(*ui().IntroCommencer);
  ASSERT_EQ(ui().afficheMessage, Etat::Capture);
  j.Clique(*ui().But2);
  ASSERT_TRUE(ui().ChoixClassique);
  j.Clique(*ui().fleche_droite);
  j.Clique(*ui().fleche_droite);
  j.Clique(*ui().But1);
  ASSERT_EQ(ui().afficheMessage, Etat::Capture2);
  EXPECT_EQ(game::DecorManager::Nouveau->texture, 2);
  j.Clique(*ui().But1);
  ASSERT_EQ(ui().afficheMessage, Etat::Ajuste);

  // Each tab by its button, then back along the strip by dragging it.
  const Etat kTabs[] = {Etat::Capture2, Etat::Ajuste, Etat::Terrain, Etat::Bordures,
                        Etat::Lumiere,  Etat::Test,   Etat::Sauve};
  for (std::size_t i = 0; i < ui().Tabs.size(); ++i) {
    j.Clique(*ui().Tabs[i]);
    EXPECT_EQ(ui().afficheMessage, kTabs[i]) << "tab " << i;
  }
  const float pas = 0.16f * 1280;
  const Vec2 depart = Centre(*ui().Tabs[6]);
  // Two tabs and a bit to the right: the tab nearest where it is let go.
  Glisse(depart, depart + Vec2{2.2f * pas, 0});
  EXPECT_EQ(ui().afficheMessage, Etat::Lumiere);
  EXPECT_EQ(ui().lastIndex, 4);

  // The menu hides and comes back.
  j.Clique(*ui().SwitchMenu);
  j.te.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(ui().tweenLevel, 1);
  j.Clique(*ui().SwitchMenu);
  j.te.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(ui().tweenLevel, 0);

  // Leaving without saving, the save tab dragged back under the frame.
  const Vec2 milieu = Centre(*ui().CadreScoll);
  Glisse(milieu, milieu - Vec2{2 * pas, 0});
  ASSERT_EQ(ui().afficheMessage, Etat::Sauve);
  j.Clique(*ui().ButQuit);
  ASSERT_TRUE(j.te.RunUntil([&] { return AuMenu(); }, 150));
  EXPECT_FLOAT_EQ(j.store().GetFloat("soleil"), soleil);
  EXPECT_FALSE(std::filesystem::exists(j.device.appData().DataFolder() / "apercu.png"));
}

}  // namespace
}  // namespace app
