// A person plays whole training series with the mouse, through the app's UI
// and the training's own input: the main menu's carousel to the training,
// the training menu's kind and full-series buttons, every throw pressed on
// the court and let go, the results panel and the new-record panels, and
// the training menu's back button to the carousel at the end. A second run
// on the same data folder finds the four records and measures a series
// against them. The pause menu's tutorial button leads to the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "auditeur.h"
#include "engine/core/engine.h"
#include "field/build_scene.h"
#include "joueur_menu.h"
#include "joueur_solo.h"
#include "menu/menu_principal.h"
#include "menu/scroll_menu.h"
#include "play/widgets.h"
#include "profile/fader.h"
#include "profile/progression.h"
#include "support/temp_dir.h"
#include "training/e_jeu.h"
#include "training/e_logic.h"
#include "training/eui.h"
#include "tutorial/messages_tuto.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::ELogic;
using game::EUI;
using game::MenuPrincipal;
using Etat = game::ELogic::Etat;

class JoueurEntrainement {
 public:
  static constexpr int kMaxFrames = 40000;
  static constexpr int kOkResultats = 7, kOkRecord = 5;
  static constexpr int kEntree = 0;  // the carousel's training entry

  explicit JoueurEntrainement(const std::filesystem::path& dossier)
      : j(1280, 720, false, &dossier), menu(j), oreille(Auditeur::Ecoute(j.eng())) {
    j.store().SetString("PlayerName", "Marius");
    MenuPrincipal::FinIntro = false;
  }

  // From the main menu's carousel to the training menu; what is heard
  // from there on is the training's.
  bool Entre() {
    const bool entre = menu.Ouvre() && menu.Choisit(kEntree) && menu.Arrive(MenuPrincipal::kEntrainement) &&
                       j.te.RunUntil([&] { return Montre(ecran().Partie(EUI::kMenu)) && !game::Fader::Fading; }, 300);
    oreille.entendus.clear();
    return entre;
  }
  // The training menu's back button, to the carousel centred on the training.
  bool Sort() {
    j.Clique(*ecran().DuMenu(EUI::kRetour));
    return menu.Arrive(MenuPrincipal::kMenu, 300) && menu.Ouvre() && menu.carrousel().Position == kEntree;
  }

  EUI& ecran() { return *j.eng().FindComponent<EUI>(); }
  ELogic& logic() { return *j.eng().FindComponent<ELogic>(); }
  static bool Montre(const SceneObject* o) { return o && o->activeInHierarchy(); }

  // Where the player aims: the target ball to shoot away, or short of the
  // circle's centre for a pointed ball to roll up to it.
  Vec3 Cible() {
    const Vec3 c = logic().cibles[static_cast<std::size_t>(logic().indexDistances)]->transform().position();
    constexpr float y = game::BuildScene::kHautSol;
    if (!ELogic::Tir) return {c.x, y, c.z - 0.9f};
    const SceneObject* bat = j.eng().Find("Bat");
    const Vec3 b = bat ? bat->transform().position() : c;
    return {b.x, y, b.z};
  }

  // From the training menu, a full series of that kind to the menu back.
  // Returns false when stuck.
  bool Serie(bool tir) {
    j.Clique(*ecran().DuMenu(tir ? EUI::kTir : EUI::kPointe));
    j.Clique(*ecran().DuMenu(EUI::kTout));
    if (logic().mode != ELogic::Mode::Tout || ELogic::Tir != tir) return false;
    lancers = resultats = records = 0;
    bool fini = false;
    for (int n = 0; n < kMaxFrames; ++n) {
      SceneObject* resultat = ecran().Partie(EUI::kResultats);
      SceneObject* record = ecran().Partie(EUI::kRecord);
      if (Montre(resultat)) {
        ++resultats;
        j.Clique(*game::Enfant(resultat, kOkResultats));
        fini = true;
      } else if (Montre(record)) {
        ++records;
        j.Clique(*game::Enfant(record, kOkRecord));
      } else if (fini && Montre(ecran().Partie(EUI::kMenu))) {
        return true;
      } else if (logic().etat == Etat::Avant && game::EJeu::Bec && !game::Fader::Fading) {
        const Vec2 p = j.Ecran(Cible());
        j.Souris(p, true, 15);
        j.Souris(p, false);
        ++lancers;
      } else {
        j.Souris({640, 300}, false);
      }
    }
    return false;
  }

  JoueurSolo j;
  JoueurMenu menu;
  Auditeur& oreille;
  int lancers = 0, resultats = 0, records = 0;
};

struct Records {
  float score, precision, scorePointe, precisionPointe;
};

Records Stockes(JoueurSolo& j) {
  return {j.store().GetFloat("recScore"), j.store().GetFloat("recPrecision"), j.store().GetFloat("recScoreP"),
          j.store().GetFloat("recPrecisionP")};
}

TEST(EntrainementEndToEnd, FullSeriesOfEachKindKeepTheirRecordsAcrossARestart) {
  testing_support::TempDir dossier;
  Records avant{};
  float dernierScore = 0, dernierePrecision = 0;
  {
    JoueurEntrainement e(dossier.path());
    ASSERT_TRUE(e.Entre());
    for (bool tir : {true, false}) {
      ASSERT_TRUE(e.Serie(tir)) << (tir ? "shooting" : "pointing") << ", state " << static_cast<int>(e.logic().etat)
                                << ", throws " << e.lancers;
      EXPECT_EQ(e.lancers, 20) << "five trials of four throws";
      EXPECT_EQ(e.resultats, 1);
      EXPECT_GE(e.records, 1) << "a first series on a fresh profile sets a record";
    }
    ASSERT_TRUE(e.Sort());
    for (const char* son : {"click", "cigales", "carreau", "pouet"})
      EXPECT_TRUE(e.oreille.Entendu(son)) << son << " among " << ::testing::PrintToString(e.oreille.entendus);
    avant = Stockes(e.j);
    EXPECT_GT(avant.score + avant.precision, 0);
    EXPECT_GT(avant.scorePointe + avant.precisionPointe, 0);
    EXPECT_FLOAT_EQ(avant.score, game::Progression::RecordScore);
    EXPECT_FLOAT_EQ(avant.precisionPointe, game::Progression::RecordPrecisionPointe);
  }
  JoueurEntrainement e(dossier.path());
  ASSERT_TRUE(e.Entre());
  EXPECT_FLOAT_EQ(game::Progression::RecordScore, avant.score);
  EXPECT_FLOAT_EQ(game::Progression::RecordPrecision, avant.precision);
  EXPECT_FLOAT_EQ(game::Progression::RecordScorePointe, avant.scorePointe);
  EXPECT_FLOAT_EQ(game::Progression::RecordPrecisionPointe, avant.precisionPointe);

  ASSERT_TRUE(e.Serie(true));
  dernierScore = e.ecran().ScoreFin;
  dernierePrecision = e.ecran().PrecisionFin;
  const Records apres = Stockes(e.j);
  const bool mieux = dernierScore > avant.score || dernierePrecision > avant.precision;
  EXPECT_EQ(e.records > 0, mieux) << "a record panel only for a better series: " << dernierScore << " / "
                                  << dernierePrecision << " against " << avant.score << " / " << avant.precision;
  EXPECT_FLOAT_EQ(apres.score, std::max(avant.score, dernierScore));
  EXPECT_FLOAT_EQ(apres.precision, std::max(avant.precision, dernierePrecision));
  EXPECT_FLOAT_EQ(apres.scorePointe, avant.scorePointe) << "pointing's records stay";
  EXPECT_FLOAT_EQ(apres.precisionPointe, avant.precisionPointe);
  EXPECT_TRUE(e.Sort());
}

// Paused in a trial, the tutorial button leads to the tutorial's chapter
// menu in running time, and that menu's back button to the carousel.
TEST(EntrainementEndToEnd, ThePausesTutorialButtonLeadsToTheTutorial) {
  testing_support::TempDir dossier;
  JoueurEntrainement e(dossier.path());
  ASSERT_TRUE(e.Entre());
  e.j.Clique(*e.ecran().DuMenu(EUI::kEpreuve1));
  ASSERT_TRUE(e.j.te.RunUntil([&] { return JoueurEntrainement::Montre(e.ecran().Partie(EUI::kBoutonPause)); }, 300));
  e.j.Clique(*e.ecran().Partie(EUI::kBoutonPause));
  SceneObject* tuto = game::Enfant(e.ecran().Partie(EUI::kPause), EUI::kTuto);
  ASSERT_TRUE(JoueurEntrainement::Montre(tuto)) << "the pause menu is open";
  EXPECT_EQ(e.j.eng().time().timeScale, 0);
  e.j.Clique(*tuto);
  ASSERT_TRUE(e.menu.Arrive(MenuPrincipal::kTuto, 300));
  EXPECT_EQ(e.j.eng().time().timeScale, 1);
  game::MessagesTuto* messages = nullptr;
  ASSERT_TRUE(e.j.te.RunUntil(
      [&] {
        messages = e.j.eng().FindComponent<game::MessagesTuto>();
        return messages && messages->Affichage == game::MessagesTuto::kChapitres && !game::Fader::Fading;
      },
      300));
  constexpr int kRetourChapitres = 22;
  e.j.Clique(*messages->UIMessage[kRetourChapitres]);
  EXPECT_TRUE(e.menu.Arrive(MenuPrincipal::kMenu, 300) && e.menu.Ouvre());
}

}  // namespace
}  // namespace app
