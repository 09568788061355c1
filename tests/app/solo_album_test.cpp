// A whole solo match pictured at every state it passes through, in landscape
// and in portrait: the coin toss, a jack out of its zone, aiming the jack, a
// pointed ball and a shot, throws in flight, the computer's turn, the
// scoring, the pause menu, the control modes and the gyroscope test, the
// ball-choice panels, the wrong-gesture hint, the result and what follows. The pictures are left beside the
// test executable as "album_<width>x<height>_<state>.png" to be looked at.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/ui/rect_transform.h"
#include "joueur_solo.h"
#include "lignes_texte.h"
#include "match/boule.h"
#include "match/camera_cible.h"
#include "match/choix_boules.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "match/ui_jeu.h"
#include "profile/fader.h"
#include "support/log_capture.h"

namespace app {
namespace {

using game::Principal;

struct Taille {
  int w, h;
};

class SoloAlbumTest : public ::testing::TestWithParam<Taille> {
 protected:
  SoloAlbumTest() : j(GetParam().w, GetParam().h, true) {}

  std::string Nom(const std::string& etat) const {
    return "album_" + std::to_string(j.width) + "x" + std::to_string(j.height) + "_" + etat + ".png";
  }
  // Pictures a state the first time it is seen.
  void Photo(const std::string& etat) {
    if (photos.count(etat)) return;
    photos[etat] = j.Capture();
    EXPECT_TRUE(engine::PngFile::Write(Nom(etat), photos[etat])) << etat;
  }
  // Overlapping or closer than a pixel.
  static bool Touche(const engine::Rect& a, const engine::Rect& b) {
    return SeChevauchent({a.x - 1, a.y - 1, a.width + 2, a.height + 2}, b);
  }
  static bool EnMain(const char* nom) {
    return Principal::bec && Principal::bec->name().find(nom) != std::string::npos;
  }

  // After each frame: the states that come by themselves.
  void Regarde() {
    if (game::Fader::Fading) return;
    const int a = j.message().Affichage;
    if (a == 3) Photo("tirage");
    if (a == 4) Photo("resultat");
    if (a == 5 || a == 6) Photo("bouchon_refait");
    if (Principal::Lancer && !Principal::MonTour && EnMain("Noire") && ++vol["ordinateur"] == 25)
      Photo("ordinateur_vol");
    if (Principal::Lancer && Principal::MonTour && EnMain("Blanche") && ++vol["joueur"] == 25) Photo("joueur_vol");
    if (Principal::AnimFin && ++vol["fin"] == 30) Photo("attente_points");
    if (Principal::Montee && ++vol["montee"] == 15) Photo("envol_points");
  }

  // Each side's total stays clear of its ball icons.
  void Totaux() {
    for (const char* camp : {"ScoreBlanc", "ScoreNoir"}) {
      engine::SceneObject* panneau = j.eng().Find(camp);
      ASSERT_TRUE(panneau) << camp;
      const engine::Rect total = LignesTexte(panneau->transform().Find("Total")->object());
      for (const char* icone : {"Boule1", "Boule2", "Boule3"})
        EXPECT_FALSE(SeChevauchent(total, engine::RectTransform::Of(panneau->transform().Find(icone)->object()).worldRect()))
            << camp << " " << icone;
    }
  }

  // While the aim is held, once a release throws, the first time for the
  // jack, a pointed ball and a shot.
  void Visee() {
    // A release throws now: nothing of the match screen stays over the view.
    for (const char* dessus : {"ScoreBlanc", "ScoreNoir", "BoutonPause", "ScoreMene"})
      EXPECT_FALSE(j.eng().Find(dessus)) << dessus << " over the target view";
    Photo(EnMain("och") ? "visee_bouchon" : Principal::BlancPointe ? "visee_pointe" : "visee_tir");
  }

  // Through the pause button into the pause menu and the control-mode
  // choice, and back to the match.
  void Pause() {
    j.Clique(*j.eng().Find("BoutonPause"));
    ASSERT_EQ(j.message().Affichage, 1) << j.Ou();
    EXPECT_FALSE(game::CameraCible::Vise) << "the press on the pause button also started an aim";
    Photo("pause");
    // The volume labels keep clear of both sliders.
    for (std::size_t rangee : {37u, 38u}) {
      const engine::Rect label = LignesTexte(*j.message().UIMessage[rangee]);
      for (std::size_t curseur : {37u, 38u}) {
        engine::SceneObject& slider = j.message().UIMessage[curseur]->transform().GetChild(0)->object();
        EXPECT_FALSE(Touche(label, engine::RectTransform::Of(slider).worldRect()))
            << "the label of row " << rangee << " touches the slider of row " << curseur;
      }
    }
    j.Clique(14);
    ASSERT_EQ(j.message().Affichage, 16) << j.Ou();
    j.Souris({0, 0}, false, 10);
    Photo("mode");
    // The tilt option first runs the gyroscope test, which finds none here.
    j.Clique(30);
    j.Souris({0, 0}, false, 30);
    ASSERT_EQ(j.message().Affichage, 12) << j.Ou();
    Photo("test_gyro");
    j.Clique(9);
    ASSERT_EQ(j.message().Affichage, 1) << "Ok goes back to the pause menu; " << j.Ou();
    j.Clique(14);
    j.Clique(29);
    ASSERT_EQ(j.message().Affichage, 1) << j.Ou();
    j.Clique(8);
    ASSERT_EQ(j.message().Affichage, 0) << j.Ou();
  }

  // The player's panel opens the ball-choice panel; a row takes that set.
  void ChoixDesBoules() {
    game::ChoixBoules* choix = j.eng().FindComponent<game::ChoixBoules>();
    ASSERT_TRUE(choix);
    j.Clique(*j.eng().Find("ScoreBlanc"));
    ASSERT_TRUE(choix->UIChoix[2]->activeInHierarchy()) << "the ball-choice panel did not open";
    EXPECT_FALSE(game::CameraCible::Vise) << "the press on the panel also started an aim";
    j.Souris({0, 0}, false, 5);
    Photo("choix_boules");
    for (int rangee = 2; rangee <= 14; rangee += 3)
      EXPECT_TRUE(Contient(engine::RectTransform::Of(*choix->UIChoix[static_cast<std::size_t>(rangee)]).worldRect(),
                           engine::RectTransform::Of(*choix->UIChoix[static_cast<std::size_t>(rangee + 1)]).worldRect()))
          << "the icon of row " << rangee << " leaves its row";
    for (std::size_t rangee = 2; rangee <= 14; rangee += 3)
      EXPECT_FALSE(Touche(LignesTexte(*choix->UIChoix[rangee + 2]),
                          engine::RectTransform::Of(*choix->UIChoix[rangee + 1]).worldRect()))
          << "the label of row " << rangee << " touches its icon";
    j.Clique(*choix->UIChoix[5]);
    EXPECT_EQ(Principal::choixJ1, 1);
    EXPECT_FALSE(choix->UIChoix[2]->activeInHierarchy());

    // The special set's gauges, through its row and its OK button.
    j.Clique(*j.eng().Find("ScoreBlanc"));
    j.Clique(*choix->UIChoix[14]);
    ASSERT_TRUE(choix->ReglageSpeciale[9]->activeInHierarchy()) << "the special set's panel did not open";
    j.Souris({0, 0}, false, 5);
    Photo("reglage_special");
    for (std::size_t texte : {1u, 2u, 5u})
      EXPECT_TRUE(Contient(engine::RectTransform::Of(*choix->ReglageSpeciale[texte]).worldRect(),
                           LignesTexte(*choix->ReglageSpeciale[texte])))
          << "text " << texte << " of the special set's panel leaves its box";
    j.Clique(*choix->ReglageSpeciale[9]);
    EXPECT_EQ(Principal::choixJ1, 4);
    EXPECT_FALSE(choix->ReglageSpeciale[9]->activeInHierarchy());

    // One panel at a time: the pause closes the list, "Continue" leaves it closed.
    j.Clique(*j.eng().Find("ScoreBlanc"));
    ASSERT_TRUE(choix->UIChoix[2]->activeInHierarchy());
    j.Clique(*j.eng().Find("BoutonPause"));
    ASSERT_EQ(j.message().Affichage, 1) << j.Ou();
    EXPECT_FALSE(choix->UIChoix[2]->activeInHierarchy());
    Photo("pause_sur_choix");
    j.Clique(8);
    EXPECT_FALSE(choix->UIChoix[2]->activeInHierarchy());
  }

  // A drag up from the bottom strip is the wrong gesture: the hint shows
  // how to aim.
  void Alerte() {
    const float x = j.width / 2.0f, y = 0.08f * j.height;
    j.Souris({x, y}, true, 2);
    j.Souris({x, y + 0.07f * j.height}, true, 2);
    j.Souris({x, y + 0.07f * j.height}, false);
    game::UIJeu* ui = j.eng().FindComponent<game::UIJeu>();
    ASSERT_TRUE(ui && ui->AlerteInstance) << "no hint; " << j.Ou();
    j.Souris(j.Repos(), false, 20);
    Photo("alerte");
  }

  JoueurSolo j;
  testing_support::LogCapture log;
  std::map<std::string, engine::Image> photos;
  std::map<std::string, int> vol;
};

TEST_P(SoloAlbumTest, EveryStateOfAMatchIsPictured) {
  j.store().SetInt("niveau", 1);
  j.store().SetInt("level", 1);
  j.store().SetString("PlayerName", "Marius");
  j.eng().LoadSceneNow(game::SceneSolo::kNumero);
  j.te.Step();
  ASSERT_TRUE(j.drawing()) << "no headless window";

  // The first throws are played here to picture the aims, a jack out of its
  // zone, the shooting mark and the panels; the rest of the match plays
  // itself.
  int mains = 0;
  bool horsZone = false, totaux = false;
  while (mains < 3 && j.frames < JoueurSolo::kMaxFrames) {
    Regarde();
    if (j.Repond()) {
    } else if (JoueurSolo::AMoi() && EnMain("och") && !horsZone) {
      // The player's first jack goes out of its zone, for the retry message.
      horsZone = true;
      ASSERT_TRUE(j.Lance({1.6f, 0, 5}, [&] { Visee(); })) << j.Ou();
    } else if (JoueurSolo::AMoi()) {
      if (!EnMain("och") && !totaux) {
        ASSERT_NO_FATAL_FAILURE(Totaux());
        totaux = true;
      }
      if (mains == 1) {
        ASSERT_NO_FATAL_FAILURE(Pause());
        ASSERT_NO_FATAL_FAILURE(ChoixDesBoules());
        ASSERT_NO_FATAL_FAILURE(Alerte());
      }
      if (mains == 2) {
        j.Souris(j.Repos(), false, 10);  // the button slides in
        j.Clique(*j.eng().Find("TirePointe"));
        ASSERT_FALSE(Principal::BlancPointe) << "the throw-mode button did not switch to shooting; " << j.Ou();
      }
      ASSERT_TRUE(j.Lance(j.Cible(), [&] { Visee(); })) << j.Ou();
      ++mains;
    } else {
      j.Souris(j.Repos(), false);
    }
  }
  ASSERT_TRUE(j.Joue([&] { Regarde(); })) << j.Ou();
  j.te.RunSeconds(1.5);
  const bool victoire = j.message().Affichage == 7;
  Photo(victoire ? "victoire" : "defaite");
  if (victoire) {
    ASSERT_TRUE(j.Jusqua(17, 11)) << j.Ou();
    Photo("stabilite");
  }
  ASSERT_TRUE(j.Jusqua(victoire ? 10 : 9, 11)) << j.Ou();
  Photo(victoire ? "continuer" : "rejouer");
  for (const auto& [etat, image] : photos) EXPECT_FALSE(image.Empty()) << etat;
}

INSTANTIATE_TEST_SUITE_P(Orientations, SoloAlbumTest, ::testing::Values(Taille{1280, 720}, Taille{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });

}  // namespace
}  // namespace app
