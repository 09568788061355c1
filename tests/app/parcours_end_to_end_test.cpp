// The whole road of a new player, from the start-up scene on an empty data
// folder, played through scripted mouse and keyboard frames only: the intro,
// the nickname and the language, the tutorial offer, the level board, a decor
// made in the editor from a picture of the Pictures folder and saved, a solo
// match on it to its end; then a second launch on the same folder. And the
// same launch on a folder left with damaged files and values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "cles_decor.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "field/build_scene.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "match/principal.h"
#include "menu/intro.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "menu/ui_menu1.h"
#include "menu/ui_menu7.h"
#include "menu/ui_menu9.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Etat = game::EcranEditeur::AfficheMessage;
using game::MenuPrincipal;

constexpr int kSolo = 1, kEditeur = 5;  // carousel slots
constexpr int kThai = 2;

// What a decor key holds, whichever kind it was stored as.
using Valeurs = std::map<std::string, std::pair<int, float>>;
Valeurs Decor(const engine::SettingsStore& s) {
  Valeurs v;
  for (const char* cle : kClesDecor) v[cle] = {s.GetInt(cle), s.GetFloat(cle)};
  return v;
}

// One launch of the game on a data folder, from scene 0, with the Pictures
// folder as its camera.
struct Lancement {
  Lancement(const fs::path& dossier, const fs::path& images) : j(1280, 720, true, &dossier), m(j) {
    j.te->AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(images));
    MenuPrincipal::FinIntro = false;
    game::Fader::ApercuCarre.reset();
    j.eng().LoadSceneNow(0);
  }
  ~Lancement() { game::Fader::ApercuCarre.reset(); }

  engine::SettingsStore& store() { return j.store(); }
  fs::path Fichier(const char* nom) { return j.device.appData().DataFolder() / nom; }
  MenuPrincipal& menu() { return *m.menu(); }
  template <class Page>
  Page& page(int n) {
    return *menu().Menus[static_cast<std::size_t>(n)]->GetComponent<Page>();
  }
  game::UIPhoto& editeur() { return *j.eng().FindComponent<game::UIPhoto>(); }
  static bool Montre(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }

  // Waits through the start-up and the menu's intro; true when the menu
  // then shows page `n`. `intro` tells whether the title's letters played.
  bool Demarre(int n, bool& intro) {
    intro = false;
    return j.te.RunUntil(
        [&] {
          if (auto* i = j.eng().FindComponent<game::Intro>(); i && i->Apparition) intro = true;
          return m.SurLaPage(n) && MenuPrincipal::FinIntro && !game::Fader::Fading;
        },
        900);
  }
  bool Editeur() {
    return m.Choisit(kEditeur) && j.te.RunUntil(
                                      [&] {
                                        return j.eng().activeScene().number == MenuPrincipal::kEditeur &&
                                               !game::Fader::Fading && j.eng().FindComponent<game::UIPhoto>() &&
                                               Montre(editeur().IntroCommencer);
                                      },
                                      150);
  }
  bool Menu() {
    return m.Arrive(MenuPrincipal::kMenu, 150) && j.te.RunUntil([&] { return m.SurLaPage(0); }, 60);
  }
  // The level board, reached from the carousel; through the tutorial offer
  // first when it shows.
  game::UiMenu1* Tableau() {
    if (!m.Choisit(kSolo) || !j.te.RunUntil([&] { return m.SurLaPage(1) || m.SurLaPage(9); }, 30)) return nullptr;
    if (m.SurLaPage(9)) {
      j.Clique(*page<game::UiMenu9>(9).Uis[game::UiMenu9::kNon]);
      if (!j.te.RunUntil([&] { return m.SurLaPage(1); }, 30)) return nullptr;
    }
    j.te.Step(2);
    return &page<game::UiMenu1>(1);
  }

  JoueurSolo j;
  JoueurMenu m;
};

class ParcoursEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing_support::WritePng(images.path() / "jardin.png", testing_support::Quarters(320, 240)));
  }

  testing_support::TempDir dossier, images;
  testing_support::LogCapture log;
};

TEST_F(ParcoursEndToEndTest, AFreshFolderFromStartUpToAMatchOnTheSavedDecorThenASecondLaunch) {
  Valeurs sauve;
  {
    Lancement l(dossier.path(), images.path());
    JoueurSolo& j = l.j;
    bool intro = false;
    ASSERT_TRUE(l.Demarre(7, intro)) << "no nickname page after the intro; " << j.Ou();
    EXPECT_TRUE(intro);
    EXPECT_EQ(l.store().GetInt("first"), 1);
    ASSERT_TRUE(l.store().HasKey("lang"));
    EXPECT_EQ(l.store().GetInt("lastMenu"), 1);
    EXPECT_FALSE(l.store().HasKey("PlayerName"));

    // The nickname typed, Thai picked in the list, OK to the carousel.
    auto& nom = l.page<game::UiMenu7>(7);
    l.m.Tape(*nom.Uis[game::UiMenu7::kChamp], "Marius");
    EXPECT_EQ(l.store().GetString("PlayerName"), "Marius");
    j.Clique(*nom.Uis[game::UiMenu7::kLangues]);
    engine::SceneObject* liste = j.eng().Find(engine::Dropdown::kListName);
    ASSERT_NE(liste, nullptr);
    j.Clique(*game::Enfant(game::Enfant(game::Enfant(liste, 0), 0), 1 + kThai));
    j.te.Step(2);
    EXPECT_EQ(l.store().GetInt("lang"), kThai);
    j.Clique(*nom.Uis[game::UiMenu7::kOk]);
    ASSERT_TRUE(j.te.RunUntil([&] { return l.m.SurLaPage(0); }, 30));
    EXPECT_EQ(l.m.carrousel().Position, kSolo);

    // Solo: the tutorial offer declined, the board on level 1, gravel on,
    // and back.
    game::UiMenu1* board = l.Tableau();
    ASSERT_TRUE(board) << j.Ou();
    EXPECT_EQ(l.store().GetInt("niveau"), 1);
    EXPECT_EQ(l.store().GetInt("level"), 1);
    EXPECT_FALSE(board->afficheCustom) << "no custom decor yet";
    j.Clique(*board->Uis[game::UiMenu1::kCheck]);
    j.te.Step(2);
    const int grav = l.store().GetInt("Grav");
    EXPECT_GT(grav, 0);
    j.Clique(*board->Uis[game::UiMenu1::kRetour]);
    ASSERT_TRUE(j.te.RunUntil([&] { return l.m.SurLaPage(0); }, 30));
    EXPECT_EQ(l.store().GetInt("lastMenu"), kSolo);

    // The editor: a new decor on the picture, through the tabs to the save.
    ASSERT_TRUE(l.Editeur()) << j.Ou();
    EXPECT_FALSE(l.Montre(l.editeur().BoutonModifier)) << "nothing to change yet";
    j.te.Step(2);
    j.Clique(*l.editeur().IntroCommencer);
    j.Clique(*l.editeur().But1);
    game::ChoixImage& choix = *l.editeur().ct->cap->choix;
    ASSERT_TRUE(j.te.RunUntil([&] { return choix.ouvert() && choix.complet(); }, 120));
    ASSERT_EQ(choix.vignettes().size(), 1u);
    j.Clique(choix.vignettes()[0].bouton->object());
    ASSERT_TRUE(j.te.RunUntil([&] { return !choix.ouvert() && l.editeur().afficheMessage == Etat::Capture2; }, 60));
    EXPECT_TRUE(engine::PngFile::Read(l.Fichier("photo.png"))) << "the pick is the shutter";
    j.Clique(*l.editeur().But1);
    ASSERT_EQ(l.editeur().afficheMessage, Etat::Ajuste);
    for (std::size_t i = 2; i < l.editeur().Tabs.size(); ++i) j.Clique(*l.editeur().Tabs[i]);
    ASSERT_EQ(l.editeur().afficheMessage, Etat::Sauve);
    j.Clique(*l.editeur().ButSave);
    ASSERT_TRUE(l.Menu()) << j.Ou();
    for (const char* cle : kClesDecor) EXPECT_TRUE(l.store().HasKey(cle)) << cle;
    EXPECT_EQ(l.store().GetInt("texFond"), -1) << "the picture is the background";
    ASSERT_TRUE(engine::PngFile::Read(l.Fichier("apercu.png")));
    sauve = Decor(l.store());

    // The board offers the custom decor; a solo match on it to its end.
    board = l.Tableau();
    ASSERT_TRUE(board) << j.Ou();
    ASSERT_TRUE(j.te.RunUntil([&] { return board->TerrainTrouve; }, 200));
    if (!board->afficheCustom) j.Clique(*board->Uis[game::UiMenu1::kCustom]);
    j.te.Step(2);
    EXPECT_TRUE(board->afficheCustom);
    EXPECT_EQ(l.store().GetInt("decorSolo"), -1);
    j.Clique(*board->Uis[game::UiMenu1::kJouer]);
    ASSERT_TRUE(l.m.Arrive(MenuPrincipal::kJeuSolo)) << j.Ou();
    ASSERT_TRUE(j.te.RunUntil(
        [&] {
          const auto* court = j.eng().FindComponent<game::BuildScene>();
          return court && court->FondCustom && court->FondCustom->activeInHierarchy();
        },
        200))
        << "not the custom court";
    ASSERT_TRUE(j.Joue()) << "the match did not end; " << j.Ou();
    const bool victoire = j.message().Affichage == 7;
    EXPECT_EQ(13, victoire ? game::Principal::ScoreBlanc : game::Principal::ScoreNoir);
    EXPECT_EQ(l.store().GetInt("niveau"), victoire ? 2 : 1);
    EXPECT_EQ(l.store().GetInt("Grav"), grav);
    EXPECT_EQ(Decor(l.store()), sauve) << "the match wrote a decor key";
  }

  // The second launch: no nickname page, the intro again, the carousel in
  // Thai, and the editor offers to change the saved decor.
  Lancement l(dossier.path(), images.path());
  bool intro = false;
  ASSERT_TRUE(l.Demarre(0, intro)) << l.j.Ou();
  EXPECT_TRUE(intro) << "the intro plays at every launch";
  EXPECT_EQ(l.store().GetString("PlayerName"), "Marius");
  EXPECT_EQ(l.store().GetInt("lang"), kThai);
  EXPECT_EQ(l.m.carrousel().Position, kSolo);
  ASSERT_TRUE(l.Editeur()) << l.j.Ou();
  EXPECT_TRUE(l.Montre(l.editeur().BoutonModifier));
  EXPECT_EQ(Decor(l.store()), sauve);
}

TEST_F(ParcoursEndToEndTest, DamagedFilesAndValuesLeftInTheFolderFallBackAndStayStored) {
  const std::string abime = "not a picture";
  {
    JoueurSolo avant(1280, 720, false, &dossier.path());
    auto& dm = avant.eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Nouveau = dm.Defauts();
    dm.SaveAll();
    game::DecorManager::Nouveau.reset();
    engine::SettingsStore& s = avant.store();
    s.SetInt("texFond", 9);
    s.SetInt("tb", 12);
    s.SetInt("texSol", 40);
    s.SetString("PlayerName", "Marius");
    s.SetInt("niveau", -3);
    s.SetInt("level", 1);
    s.SetInt("lastMenu", 9);
    s.SetInt("Grav", 8);
    s.SetInt("decorSolo", -1);
    for (const char* nom : {"photo.png", "apercu.png"})
      std::ofstream(avant.device.appData().DataFolder() / nom, std::ios::binary) << abime;
  }
  Lancement l(dossier.path(), images.path());
  JoueurSolo& j = l.j;
  const Valeurs stocke = Decor(l.store());
  bool intro = false;
  ASSERT_TRUE(l.Demarre(0, intro)) << j.Ou();
  ASSERT_TRUE(j.te.RunUntil([&] { return l.m.SurLaPage(0); }, 30));
  EXPECT_EQ(l.m.carrousel().Position, kSolo);

  // The editor finds no usable preview: nothing to change, and back.
  ASSERT_TRUE(l.Editeur()) << j.Ou();
  EXPECT_FALSE(l.Montre(l.editeur().BoutonModifier));
  j.Clique(*l.editeur().BoutonRetour);
  ASSERT_TRUE(l.Menu()) << j.Ou();

  // A profile read as level 0 is offered the tutorial; the board's gravel
  // box is off and, with no preview to show, it offers no custom decor.
  game::UiMenu1* board = l.Tableau();
  ASSERT_TRUE(board) << j.Ou();
  EXPECT_TRUE(log.Contains("AfficheMenu 9")) << "no tutorial offer";
  EXPECT_EQ(l.store().GetInt("niveau"), 1) << "the player answered the offer";
  EXPECT_EQ(game::Progression::Grav, 0);
  EXPECT_FALSE(board->TerrainTrouve);
  // The stored choice still plays the custom court, on the fallbacks.
  j.Clique(*board->Uis[game::UiMenu1::kJouer]);
  ASSERT_TRUE(l.m.Arrive(MenuPrincipal::kJeuSolo)) << j.Ou();
  ASSERT_TRUE(j.te.RunUntil([&] { return log.Contains("Custom decor"); }, 200)) << j.Ou();
  j.te.Step(30);
  const auto* court = j.eng().FindComponent<game::BuildScene>();
  ASSERT_TRUE(court && court->FondCustom && court->FondCustom->activeInHierarchy());
  const auto* fond = court->FondCustom->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(fond && fond->material && !court->FondsClassiques.empty());
  EXPECT_EQ(fond->material->mainTexture, court->FondsClassiques[0]) << "classic background 0";
  ASSERT_GT(court->Sols.size(), 4u);
  EXPECT_TRUE(court->Sols[4]->activeSelf()) << "border type 4";

  // Each damaged value is reported once; each picture once by each reader.
  for (const char* ligne : {"of \"niveau\" is outside", "of \"lastMenu\" is outside", "of \"Grav\" is outside",
                            "Custom decor: \"tb\" 12", "Custom decor: \"texFond\" 9", "Custom decor: \"texSol\" 40"})
    EXPECT_EQ(log.Count(ligne), 1) << ligne;
  for (const char* nom : {"photo.png: not a PNG", "apercu.png: not a PNG"}) {
    EXPECT_GE(log.Count(nom), 1) << nom;
    EXPECT_LE(log.Count(nom), 3) << nom;
  }

  // Nothing stored is lost: only the level the player answered for changed.
  EXPECT_EQ(Decor(l.store()), stocke);
  EXPECT_EQ(l.store().GetInt("Grav"), 8);
  EXPECT_EQ(l.store().GetInt("decorSolo"), -1);
  EXPECT_EQ(l.store().GetInt("lastMenu"), 9);
  for (const char* nom : {"photo.png", "apercu.png"}) {
    std::ifstream in(l.Fichier(nom), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), abime) << nom;
  }
}

}  // namespace
}  // namespace app
