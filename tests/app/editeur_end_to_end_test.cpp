// Visits of the terrain editor played with the mouse from the menu's
// carousel, through the input layer and the UI as the game runs them: one
// leaving without saving, one on a picture of the Pictures folder whose
// ground takes a colour from the picture with the eyedropper, saved and
// played on in a solo match. The second writes "editeur_pipette.png" (the
// eyedropper over the picture) and "editeur_jouer.png" (the saved preview
// left, the match on its court right) into the build folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "editor/pipette.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/services/video_player.h"
#include "engine/services/video_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "field/build_scene.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu1.h"
#include "profile/fader.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using Etat = game::EcranEditeur::AfficheMessage;
using engine::Vec2;

constexpr int kEntreeTerrain = 5;  // the carousel's "Creer un terrain"

// A point of a view's plainly red pixels (row 0 at the top), in screen
// pixels from the bottom left: across the middle and near the foot, so that
// the eyedropper taking it stays on the screen. None when there are too few.
std::optional<Vec2> Rouge(const engine::Image& vue) {
  double x = 0;
  long n = 0;
  int bas = vue.height, haut = -1;
  for (int ligne = 0; ligne < vue.height; ++ligne)
    for (int i = 0; i < vue.width; ++i) {
      const std::uint8_t* p = vue.Pixel(i, ligne);
      if (p[0] <= 180 || p[1] >= 60 || p[2] >= 60) continue;
      const int y = vue.height - 1 - ligne;
      x += i, ++n;
      bas = std::min(bas, y), haut = std::max(haut, y);
    }
  if (n < 400) return std::nullopt;
  return Vec2{static_cast<float>(x / n), static_cast<float>(bas) + 0.25f * static_cast<float>(haut - bas)};
}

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

  void Entree(int slot) {
    while (carrousel().Position != slot) {
      const int vers = carrousel().Position + (slot > carrousel().Position ? 1 : -1);
      j.Clique(*carrousel().Boutons[static_cast<std::size_t>(vers)]);
    }
    j.Clique(*carrousel().Boutons[static_cast<std::size_t>(slot)]);
  }
  bool DansLEditeur() {
    return j.eng().activeScene().number == 4 && !game::Fader::Fading && j.eng().FindComponent<game::UIPhoto>() &&
           Montre(ui().IntroCommencer);
  }

  // Drawn only when a picture is asked for; the save asks for one.
  JoueurSolo j{720, 1280, true};
};

TEST_F(EditeurEndToEndTest, FromTheCarouselThroughEveryTabAndBackWithoutSaving) {
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return AuMenu(); }, 150));
  while (carrousel().Position != kEntreeTerrain)
    j.Clique(*carrousel().Boutons[static_cast<std::size_t>(carrousel().Position + 1)]);
  j.Clique(*carrousel().Boutons[kEntreeTerrain]);
  ASSERT_TRUE(j.te.RunUntil(
      [&] {
        return j.eng().activeScene().number == 4 && !game::Fader::Fading && j.eng().FindComponent<game::UIPhoto>() &&
               Montre(ui().IntroCommencer);
      },
      150));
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

TEST_F(EditeurEndToEndTest, AColourTakenFromThePhotoIsSavedOfferedByTheBoardAndPlayedOn) {
  if (!j.drawing()) GTEST_SKIP() << "no headless window";
  const testing_support::TempDir images;
  ASSERT_TRUE(testing_support::WritePng(images.path() / "jardin.png", testing_support::Quarters(320, 240)));
  j.te->AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(images.path()));
  j.store().SetInt("niveau", 3);
  j.eng().LoadSceneNow(game::MenuPrincipal::kMenu);
  ASSERT_TRUE(j.te.RunUntil([&] { return AuMenu(); }, 150));
  Entree(kEntreeTerrain);
  ASSERT_TRUE(j.te.RunUntil([&] { return DansLEditeur(); }, 150));
  j.te.Step(2);

  // A new decor on the picture, kept.
  j.Clique(*ui().IntroCommencer);
  j.Clique(*ui().But1);
  game::ChoixImage& choix = *ui().ct->cap->choix;
  ASSERT_TRUE(j.te.RunUntil([&] { return choix.ouvert() && choix.complet(); }, 120));
  ASSERT_EQ(choix.vignettes().size(), 1u);
  j.Clique(choix.vignettes()[0].bouton->object());
  ASSERT_TRUE(j.te.RunUntil([&] { return !choix.ouvert() && ui().afficheMessage == Etat::Capture2; }, 60));
  j.Clique(*ui().But1);
  ASSERT_EQ(ui().afficheMessage, Etat::Ajuste);

  // The ground's colour taken from the picture's red quarter with the eyedropper.
  j.Clique(*ui().Tabs[2]);
  ASSERT_EQ(ui().afficheMessage, Etat::Terrain);
  j.Clique(*ui().ButCouleurSol);
  const engine::Color avant = game::DecorManager::Nouveau->CouleurSol;
  const Vec2 roue = Centre(ui().Picker->transform().Find("PickMain")->object());
  j.Clique(*ui().ButPipette);
  game::Pipette& pipette = *ui().pipette;
  ASSERT_TRUE(j.te.RunUntil([&] { return pipette.run; }, 30));
  ASSERT_TRUE(pipette.tex);
  const std::optional<Vec2> rouge = Rouge(*pipette.tex);
  ASSERT_TRUE(rouge) << "the picture's red quarter is not in the view";
  // Dragged there in small steps, the sample 0.115 h above the finger, from
  // where the picker lies hidden: it takes no part.
  const Vec2 doigt = *rouge - Vec2{0, game::Pipette::kDecalageY * 1280};
  ASSERT_GT(doigt.y, 0);
  Glisse(roue, doigt);
  EXPECT_EQ(game::DecorManager::Nouveau->CouleurSol, avant) << "the hidden picker followed the drag";
  const engine::Color pris = pipette.Picked;
  EXPECT_GT(pris.r, 0.6f);
  EXPECT_LT(pris.g, 0.3f);
  EXPECT_LT(pris.b, 0.3f);
  EXPECT_EQ(pipette.ImageApercu->color(), pris);
  // The swatch shows that colour from its foot to near its top, beside its OK.
  const engine::Image vue = j.Capture();
  EXPECT_TRUE(engine::PngFile::Write("editeur_pipette.png", vue));
  const engine::Rect nuancier = engine::RectTransform::Of(pipette.ImageApercu->object()).worldRect();
  ASSERT_TRUE(engine::Rect(0, 0, 720, 1280).Contains(nuancier.max())) << "the swatch is off the screen";
  for (float cote : {-0.045f, 0.045f})
    for (float haut = 0.25f; haut <= 0.9f; haut += 0.05f) {
      const int x = static_cast<int>(nuancier.center().x + cote * 1280);
      const int y = static_cast<int>(nuancier.y + haut * nuancier.height);
      const engine::Color vu = vue.GetPixel(x, vue.height - 1 - y);
      EXPECT_NEAR(vu.r, pris.r, 0.25f) << "at " << haut << " of the swatch's height";
      EXPECT_NEAR(vu.g, pris.g, 0.25f) << "at " << haut << " of the swatch's height";
    }
  j.Clique(pipette.ImageApercu->object());
  EXPECT_FALSE(pipette.object().activeSelf());
  j.te.Step(3);
  EXPECT_EQ(game::DecorManager::Nouveau->CouleurSol, pris);
  j.te.RunSeconds(0.4);
  j.Clique(*ui().ButRetourPicker);
  ASSERT_EQ(ui().afficheMessage, Etat::Terrain);

  // Saved from the save tab, tab by tab along the strip.
  for (std::size_t i = 3; i < ui().Tabs.size(); ++i) j.Clique(*ui().Tabs[i]);
  ASSERT_EQ(ui().afficheMessage, Etat::Sauve);
  j.Clique(*ui().ButSave);
  ASSERT_TRUE(j.te.RunUntil([&] { return AuMenu(); }, 150));
  EXPECT_EQ(j.store().GetInt("texFond"), -1);
  EXPECT_EQ((engine::Color{j.store().GetFloat("sr"), j.store().GetFloat("sg"), j.store().GetFloat("sb"), 1}), pris);
  const auto apercu = engine::PngFile::Read(j.device.appData().DataFolder() / "apercu.png");
  ASSERT_TRUE(apercu);

  // The board shows the custom decor's square preview and plays on it.
  Entree(1);
  game::UiMenu1* board = nullptr;
  ASSERT_TRUE(j.te.RunUntil(
      [&] {
        engine::SceneObject* page = j.eng().Find("Main")->GetComponent<game::MenuPrincipal>()->Menus[1].get();
        board = page && page->activeSelf() ? page->GetComponent<game::UiMenu1>() : nullptr;
        return board && board->TerrainTrouve;
      },
      200));
  auto slot = [&](int i) -> engine::SceneObject& { return *board->Uis[static_cast<std::size_t>(i)]; };
  if (!board->afficheCustom) j.Clique(slot(game::UiMenu1::kCustom));
  j.te.Step(2);
  ASSERT_TRUE(board->afficheCustom);
  EXPECT_EQ(j.store().GetInt("decorSolo"), -1);
  const auto* vignette = slot(game::UiMenu1::kImage).GetComponent<engine::RawImage>();
  ASSERT_TRUE(vignette && vignette->texture());
  EXPECT_EQ(vignette->texture()->width(), 1024);
  EXPECT_EQ(vignette->texture()->pixels().rgba, game::Fader::ApercuCarre->rgba);
  j.Clique(slot(game::UiMenu1::kJouer));
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == game::MenuPrincipal::kJeuSolo; }, 120));
  ASSERT_TRUE(j.te.RunUntil(
      [&] {
        const auto* court = j.eng().FindComponent<game::BuildScene>();
        return court && court->FondCustom && court->FondCustom->activeInHierarchy() && !game::Fader::Fading;
      },
      200));
  const auto* court = j.eng().FindComponent<game::BuildScene>();
  const int bord = j.store().GetInt("tb");
  ASSERT_LT(bord, static_cast<int>(court->Sols.size()));
  const auto* sol = court->Sols[static_cast<std::size_t>(bord)]->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(sol && sol->material);
  EXPECT_EQ(sol->material->color, pris);
  j.te.Step(10);
  const engine::Image match = j.Capture();
  engine::Image cote(apercu->width + match.width, std::max(apercu->height, match.height));
  for (int y = 0; y < apercu->height; ++y)
    for (int x = 0; x < apercu->width; ++x) cote.SetPixel(x, y, apercu->GetPixel(x, y));
  for (int y = 0; y < match.height; ++y)
    for (int x = 0; x < match.width; ++x) cote.SetPixel(apercu->width + x, y, match.GetPixel(x, y));
  EXPECT_TRUE(engine::PngFile::Write("editeur_jouer.png", cote));
  game::Fader::ApercuCarre.reset();
}

}  // namespace
}  // namespace app
