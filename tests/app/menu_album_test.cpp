// The menu, the terrain editor and the courts pictured in every state a
// player sees, in French and in Thai, in landscape and in portrait: left
// beside the test executable as "album_menu_<width>x<height>_<language>_<state>.png"
// (and "album_editeur_…", "album_terrain_…") to be looked at. Each state is
// drawn once, each editor tool opened alone, the editor from the Pictures
// folder and from a webcam; the checks are that every state is reached, that
// a tool put away leaves its tab as it was, and that the editor's button
// labels keep inside their plates' rounded ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "compte_pixels.h"
#include "editor/pipette.h"
#include "editor/ui_photo.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "field/build_scene.h"
#include "field/decor_manager.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "lignes_texte.h"
#include "match/scene_solo.h"
#include "menu/menu_principal.h"
#include "menu/page_lecture.h"
#include "menu/ui_menu1.h"
#include "menu/ui_menu2.h"
#include "menu/ui_menu7.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/fausse_webcam.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"

namespace app {
namespace {

using Vue = std::tuple<int, int, int>;  // width, height, language
using game::MenuPrincipal;
using Etat = game::EcranEditeur::AfficheMessage;

// Each instance of the suite gets its own device `j` and menu driver `m`, so no state is inherited
// from another size or language. Tests bring the menu, editor or court to a state, then call
// `Photo`, mixing real clicks through `j` with direct calls such as `AfficheMenu`.
class AlbumTest : public ::testing::TestWithParam<Vue> {
 protected:
  // The profile is stored before a scene is loaded, so the first screen already has the name and
  // language. `FinIntro` and `ApercuCarre` are static and outlive a fixture, so they are put back
  // by hand.
  AlbumTest() : j(std::get<0>(GetParam()), std::get<1>(GetParam()), true), m(j) {
    j.store().SetString("PlayerName", "Marius");
    j.store().SetInt("lang", std::get<2>(GetParam()));
    j.store().SetInt("first", 1);
    MenuPrincipal::FinIntro = false;
    game::Fader::ApercuCarre.reset();
  }
  ~AlbumTest() override { game::Fader::ApercuCarre.reset(); }

  // Three steps let the last change reach the screen before the capture. Size and language are in
  // the name so that the four instances don't overwrite each other: 1280, 720, language 0, "menu"
  // and "9" give album_menu_1280x720_fr_9.png. A failed write is reported, but the remaining
  // pictures are still taken.
  void Photo(const std::string& partie, const std::string& etat) {
    j.te.Step(3);
    const std::string nom = "album_" + partie + "_" + std::to_string(j.width) + "x" + std::to_string(j.height) + "_" +
                            (std::get<2>(GetParam()) ? "th" : "fr") + "_" + etat + ".png";
    EXPECT_TRUE(engine::PngFile::Write(nom, j.Capture())) << nom;
  }
  // A decor saved in the editor with its preview: a sky over a green court.
  void DecorSauve() {
    // The manager is only needed to write the decor: it saves what the static `Nouveau` holds,
    // then both are removed so that this setup doesn't linger into the scene loaded next.
    auto& dm = j.eng().CreateObject("SampleScene").AddComponent<game::DecorManager>();
    game::DecorManager::Boulodrome d = dm.Defauts();
    d.typeBordures = 0;
    d.densite = 1;
    game::DecorManager::Nouveau = d;
    dm.SaveAll();
    game::DecorManager::Nouveau.reset();
    j.eng().DestroyImmediate(dm.object());
    engine::Image apercu(64, 64);
    // Row 0 is the top of the picture: rows 0 to 31 take the sky's blue and rows 32 to 63 the
    // court's green.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        apercu.SetPixel(x, y, y < 32 ? engine::Color{0.55f, 0.75f, 0.95f, 1} : engine::Color{0.3f, 0.6f, 0.25f, 1});
    // A fatal assertion only returns from the helper it stands in, so callers wrap this one in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(engine::PngFile::Write(j.device.appData().DataFolder() / "apercu.png", apercu));
  }
  MenuPrincipal& menu() { return *m.menu(); }
  // The page isn't taken as shown right after the request: the wait gives it up to 30 steps, and a
  // failure names the page number.
  void Page(int n) {
    menu().AfficheMenu(n);
    ASSERT_TRUE(j.te.RunUntil([&] { return m.SurLaPage(n); }, 30)) << n;
  }
  // A reading page at its top and scrolled to its end; its title keeps to its banner.
  void Lecture(int n, const std::string& etat) {
    // Stops here if the page never came up, since the lines below dereference its components.
    ASSERT_NO_FATAL_FAILURE(Page(n));
    Photo("menu", etat + "_haut");
    auto& page = *menu().Menus[static_cast<std::size_t>(n)]->GetComponent<game::PageLecture>();
    engine::SceneObject& bandeau = *page.Uis[game::PageLecture::kTitre];
    SurSaBande(bandeau, bandeau.transform().GetChild(0)->object(), etat + " title");
    // The normalized position runs from 1 at the top of the text to 0 at its end.
    page.Uis[game::PageLecture::kVue]->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
    Photo("menu", etat + "_fin");
  }

  // No pixel of the text's colour just above or below the band it is written on.
  void SurSaBande(engine::SceneObject& bande, engine::SceneObject& texte, const std::string& quoi) {
    const engine::Text& t = *texte.GetComponent<engine::Text>();
    // Works on the pixels drawn, so the band and its text must be on screen when this is called.
    // The last argument follows the screen's height: 7.2 pixels at 720, 12.8 at 1280.
    EXPECT_EQ(HorsDeSaBande(j.Capture(), engine::RectTransform::Of(bande).worldRect(),
                            engine::RectTransform::Of(texte).worldRect(), t.color(),
                            0.01f * static_cast<float>(j.height)),
              0)
        << quoi << " runs off its band";
  }

  // Every button label shown, and every tab's, lies inside its plate, clear of its rounded ends.
  static void LibellesDansLeursPlaques(game::UIPhoto& ui, const std::string& etat) {
    // Only the width is trimmed, by 4% at both ends: a plate 300 wide leaves its label the middle
    // 276. The label is the button's first child.
    const auto dedans = [&etat](engine::SceneObject& bouton) {
      const engine::Rect plaque = engine::RectTransform::Of(bouton).worldRect();
      const float bout = 0.04f * plaque.width;
      EXPECT_TRUE(Contient({plaque.x + bout, plaque.y, plaque.width - 2 * bout, plaque.height},
                           LignesTexte(bouton.transform().GetChild(0)->object())))
          << etat << ": " << bouton.name();
    };
    // Which buttons exist and show depends on the editor's state, so null and hidden ones are
    // passed over.
    for (const auto* b : {&ui.IntroCommencer, &ui.IntroVideo, &ui.But1, &ui.But2, &ui.ButQuit, &ui.ButSave})
      if (*b && (*b)->activeInHierarchy()) dedans(**b);
    for (const auto& onglet : ui.Tabs)
      if (onglet && onglet->activeInHierarchy()) dedans(*onglet);
  }

  // The editor opened, its intro up with `bouton` once the fade is over.
  game::UIPhoto* Editeur(game::UIPhoto::Objet game::UIPhoto::*bouton) {
    // The member pointer says which intro is expected: `IntroCommencer` for a new terrain,
    // `BoutonModifier` once one has been saved. The component is looked up again at each step
    // because the scene may not have it yet. Returns null on a timeout, which callers must check.
    j.eng().LoadSceneNow(MenuPrincipal::kEditeur);
    game::UIPhoto* ui = nullptr;
    const bool pret = j.te.RunUntil(
        [&] {
          ui = j.eng().FindComponent<game::UIPhoto>();
          return ui && !game::Fader::Fading && ui->*bouton && (ui->*bouton)->activeInHierarchy();
        },
        150);
    return pret ? ui : nullptr;
  }
  // Each tool of the tab shown, opened alone by its button and pictured,
  // then put away.
  void Outils(game::UIPhoto& ui, const std::string& onglet) {
    // Remembered before a tool is opened, to check at the end that closing it led back to the same
    // tab.
    const Etat etat = ui.afficheMessage;
    // Leaves the colour picker open; the case that calls it must press `ButRetourPicker` itself.
    const auto couleur = [&](game::UIPhoto::Objet& bouton) {
      j.Clique(*bouton);
      Photo("editeur", onglet + "_couleur");
      LibellesDansLeursPlaques(ui, onglet + " colour");
    };
    // Unlike the colour tool, this one closes what it opened, so another tool can follow it
    // directly.
    const auto liste = [&](game::UIPhoto::Objet& drop) {
      j.Clique(*drop);
      j.te.Step(5);
      Photo("editeur", onglet + "_liste");
      drop->GetComponent<engine::Dropdown>()->Hide();
      j.te.Step(3);
    };
    switch (ui.afficheMessage) {
      case Etat::Ajuste:
        couleur(ui.ButCouleurFond);
        // The pipette is opened while the colour picker is still up. Its OK closes the pipette
        // alone, so the picker needs its own back button afterwards.
        j.Clique(*ui.ButPipette);
        j.te.RunSeconds(0.5);
        Photo("editeur", onglet + "_pipette");
        j.Clique(ui.pipette->ImageApercu->object());  // its OK
        j.te.RunSeconds(0.5);
        EXPECT_FALSE(ui.PrefabPipette->activeInHierarchy());
        j.Clique(*ui.ButRetourPicker);
        break;
      case Etat::Terrain:
        couleur(ui.ButCouleurSol);
        j.Clique(*ui.ButRetourPicker);
        break;
      case Etat::Bordures:
        liste(ui.DropBordures);
        couleur(ui.ButCouleurVeget);
        j.Clique(*ui.ButRetourPicker);
        break;
      case Etat::Lumiere:
        liste(ui.DropOmbres);
        couleur(ui.ButCouleurLumiere);
        j.Clique(*ui.ButRetourPicker);
        break;
      case Etat::Test:
        // The pairs hold addresses of the button handles, hence the double dereference. Each view
        // is left by `BoutonFinTest` before the next button is pressed.
        for (const auto& [bouton, vue] : {std::pair{&ui.ButVuePlan, "_plan"}, std::pair{&ui.ButVueZoom, "_zoom"}}) {
          j.Clique(**bouton);
          j.te.RunSeconds(1);
          Photo("editeur", onglet + vue);
          j.Clique(*ui.BoutonFinTest);
        }
        couleur(ui.ButCouleurGraviers);
        j.Clique(*ui.ButRetourPicker);
        break;
      // No tool to open on such a tab, so the checks on putting one away are skipped.
      default:
        return;
    }
    j.te.Step(3);
    EXPECT_EQ(ui.afficheMessage, etat) << onglet << ": back on its tab";
    EXPECT_FALSE(ui.Picker->activeInHierarchy()) << onglet;
  }

  // Must stay declared before `m`, which is built from it.
  JoueurSolo j;
  JoueurMenu m;
};

TEST_P(AlbumTest, MenuPages) {
  // With level 0 the solo entry leads to page 9; the levels used in LevelBoards lead to page 1
  // instead.
  j.store().SetInt("niveau", 0);
  ASSERT_TRUE(m.Ouvre());
  Photo("menu", "0");
  menu().Boutons("menu0", 1);
  ASSERT_TRUE(j.te.RunUntil([&] { return m.SurLaPage(9); }, 30));
  Photo("menu", "9");
  // Page 2 comes last because the check after the loop measures its texts while it is shown.
  for (const int page : {3, 5, 10, 11, 2}) {
    ASSERT_NO_FATAL_FAILURE(Page(page));
    Photo("menu", std::to_string(page));
  }
  // The two-player page's nickname and level line stand apart on their band.
  const auto& deux = *menu().Menus[2]->GetComponent<game::UiMenu2>();
  const engine::Rect pseudo = LignesTexte(*deux.Uis[game::UiMenu2::kNom]);
  // The gap runs from the nickname's right edge to the level's left edge and must exceed 1% of the
  // screen's height, 7.2 pixels at 720.
  EXPECT_GT(LignesTexte(*deux.Uis[game::UiMenu2::kNiveau]).x - (pseudo.x + pseudo.width), 0.01f * j.height)
      << "the nickname runs into the level";
  ASSERT_NO_FATAL_FAILURE(Lecture(6, "6"));
  ASSERT_NO_FATAL_FAILURE(Lecture(12, "12"));
  // The nickname page refusing a blank name.
  ASSERT_NO_FATAL_FAILURE(Page(7));
  auto& nom = *menu().Menus[7]->GetComponent<game::UiMenu7>();
  // Three spaces are a typed name that is still blank; the page answers by setting `Clignotte`.
  m.Tape(*nom.Uis[game::UiMenu7::kChamp], "   ");
  EXPECT_TRUE(nom.Clignotte);
  Photo("menu", "7_erreur");
}

TEST_P(AlbumTest, LevelBoards) {
  // The three levels fall in different groups of five: 1 to 5, 11 to 15 and 26 to 30.
  for (const int niveau : {3, 12, 30}) {
    j.store().SetInt("niveau", niveau);
    ASSERT_TRUE(m.Ouvre());
    menu().Boutons("menu0", 1);
    ASSERT_TRUE(j.te.RunUntil([&] { return m.SurLaPage(1); }, 30));
    Photo("menu", "1_niveau" + std::to_string(niveau));
    const auto& board = j.eng().FindComponent<game::UiMenu1>()->Uis;
    // Read from the current frame, so this has to come before the board is left below.
    for (const int slot : {game::UiMenu1::kPseudo, game::UiMenu1::kLigneNiveau})
      SurSaBande(*board[game::UiMenu1::kBande], *board[slot], "board slot " + std::to_string(slot));
    menu().Boutons("menu1(", 1);
  }
  ASSERT_NO_FATAL_FAILURE(DecorSauve());
  // -1 chooses the custom decor just saved; 0 and up are the built-in ones.
  j.store().SetInt("decorSolo", -1);
  j.store().SetInt("niveau", 12);
  // Drops any preview held in memory, so the one shown can't date from before the save.
  game::Fader::ApercuCarre.reset();
  j.eng().LoadSceneNow(MenuPrincipal::kMenu);
  ASSERT_TRUE(m.Ouvre());
  menu().Boutons("menu0", 1);
  // Waits longer than for a plain page, as the board must also have switched to the custom decor.
  // The page test comes first so that the component is only dereferenced once the board is up.
  ASSERT_TRUE(
      j.te.RunUntil([&] { return m.SurLaPage(1) && j.eng().FindComponent<game::UiMenu1>()->afficheCustom; }, 200));
  Photo("menu", "1_perso");
}

TEST_P(AlbumTest, EditorStates) {
  // Lives to the end of the test, because the picture source is given this folder's path.
  const testing_support::TempDir images;
  ASSERT_TRUE(testing_support::WritePng(images.path() / "jardin.png", testing_support::Quarters(320, 240)));
  // Added before the editor's scene is loaded, so the editor finds a camera system when it starts.
  j.te->AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(images.path()));
  game::UIPhoto* ui = Editeur(&game::UIPhoto::IntroCommencer);
  ASSERT_NE(ui, nullptr);
  Photo("editeur", "intro");
  LibellesDansLeursPlaques(*ui, "intro");
  j.Clique(*ui->IntroCommencer);
  Photo("editeur", "source");
  LibellesDansLeursPlaques(*ui, "source");
  j.Clique(*ui->But2);
  Photo("editeur", "classiques");
  // The first press of `But1` takes the picture and leads to the confirmation; the second accepts
  // it and leads to the adjustment tabs.
  j.Clique(*ui->But1);
  ASSERT_EQ(ui->afficheMessage, Etat::Capture2);
  Photo("editeur", "confirme");
  j.Clique(*ui->But1);
  ASSERT_EQ(ui->afficheMessage, Etat::Ajuste);
  // Indexed like `Tabs`: entry 0 keeps the names aligned though the loop starts at 1. A tab added
  // to the editor needs a name here too.
  const char* const kOnglets[] = {"fond", "ajuste", "terrain", "bordures", "lumiere", "test", "sauve"};
  for (std::size_t i = 1; i < ui->Tabs.size(); ++i) {
    j.Clique(*ui->Tabs[i]);
    const std::string onglet = std::to_string(i) + "_" + kOnglets[i];
    Photo("editeur", onglet);
    LibellesDansLeursPlaques(*ui, kOnglets[i]);
    ASSERT_NO_FATAL_FAILURE(Outils(*ui, onglet));
  }
  j.Clique(*ui->ButSave);
  ASSERT_TRUE(j.te.RunUntil([&] { return j.eng().activeScene().number == MenuPrincipal::kMenu; }, 200));
  // Saving left the editor's scene, so the old pointer is replaced by the component of the newly
  // loaded one.
  ui = Editeur(&game::UIPhoto::BoutonModifier);
  ASSERT_NE(ui, nullptr);
  Photo("editeur", "intro_modifier");
}

TEST_P(AlbumTest, EditorWebcam) {
  j.te->AddSystem<engine::CameraSystem>(
      std::make_unique<testing_support::FausseWebcam>(testing_support::Quarters(640, 480)));
  game::UIPhoto* ui = Editeur(&game::UIPhoto::IntroCommencer);
  ASSERT_NE(ui, nullptr);
  j.Clique(*ui->IntroCommencer);
  // With a webcam, starting goes straight to the live capture, without the source choice pictured
  // in EditorStates.
  ASSERT_EQ(ui->afficheMessage, Etat::Capture);
  Photo("editeur", "webcam");
  LibellesDansLeursPlaques(*ui, "webcam");
  j.Clique(*ui->But1);
  j.te.Step(5);
  ASSERT_EQ(ui->afficheMessage, Etat::Capture2);
  Photo("editeur", "webcam_confirme");
  LibellesDansLeursPlaques(*ui, "webcam confirm");
}

TEST_P(AlbumTest, Courts) {
  ASSERT_NO_FATAL_FAILURE(DecorSauve());
  for (const int decor : {0, 1, 2, 3, 4, -1}) {
    j.store().SetInt("decorSolo", decor);
    // Decor 3 gives level 16, the first of its five; the custom decor simply uses level 1.
    j.store().SetInt("level", decor < 0 ? 1 : 1 + 5 * decor);  // the career's decor changes every five levels
    // Must follow the two writes above, so that the progression in memory matches the store before
    // the scene is built.
    game::Progression::Load();
    j.eng().LoadSceneNow(game::SceneSolo::kNumero);
    ASSERT_TRUE(j.te.RunUntil(
        [&] {
          // The custom background must be active exactly when the custom decor is asked for; the
          // decor number is compared only for the built-in ones.
          const auto* court = j.eng().FindComponent<game::BuildScene>();
          return court && !game::Fader::Fading && court->FondCustom &&
                 court->FondCustom->activeInHierarchy() == (decor < 0) && (decor < 0 || court->Decor == decor);
        },
        200))
        << decor;
    j.te.Step(20);
    Photo("terrain", decor < 0 ? "perso" : std::to_string(decor));
  }
}

// Test names accept only letters, digits and underscores and must be unique: {720, 1280, 2}
// becomes 720x1280Th.
std::string NomDeVue(const ::testing::TestParamInfo<Vue>& v) {
  return std::to_string(std::get<0>(v.param)) + "x" + std::to_string(std::get<1>(v.param)) +
         (std::get<2>(v.param) ? "Th" : "Fr");
}

// Two orientations by two languages, so each test above runs four times. Language 0 is French;
// `Photo` and `NomDeVue` label any other value Thai.
INSTANTIATE_TEST_SUITE_P(Vues, AlbumTest,
                         ::testing::Values(Vue{1280, 720, 0}, Vue{1280, 720, 2}, Vue{720, 1280, 0}, Vue{720, 1280, 2}),
                         NomDeVue);

}  // namespace
}  // namespace app
