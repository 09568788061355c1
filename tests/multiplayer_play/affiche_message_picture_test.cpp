// Pictures of the multiplayer panel, drawn headless in French and Thai on a
// landscape and a portrait screen: every state an offline device reaches,
// by its own road, and one of each other message, by its operation. In each
// the panel stays on the screen and its texts fit their boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "multiplayer_play/affiche_message.h"
#include "multiplayer_play/mui_jeu.h"
#include "support/multiplayer/seating_fixture.h"
#include "support/play/pointeur_scripte.h"

namespace game_test {
namespace {

using engine::Rect;
using engine::Vec2;
using game::AfficheMessage;
using A = AfficheMessage;
using T = AfficheMessage::Types;

struct Ecran {
  Vec2 taille;
  int langue;  // 0 French, 2 Thai
};

// Pixels: the smallest text still read at arm's length, which the long
// bodies with the cup's line come down to on a landscape screen.
constexpr int kLisible = 10;

class ImagesPanneau : protected Fenetre, public SeatingFixture, protected PointeurScripte,
                      public ::testing::WithParamInterface<Ecran> {
 protected:
  ImagesPanneau()
      : Fenetre(true, static_cast<int>(GetParam().taille.x), static_cast<int>(GetParam().taille.y)),
        PointeurScripte(te, *this, GetParam().taille.x, GetParam().taille.y) {
    eng().screen().SetSize(GetParam().taille);
    store().SetInt("lang", GetParam().langue);
  }
  ~ImagesPanneau() override { MultiManager::ModeHorsLigne = true; }

  A& a() { return *controleur().am; }
  std::string Nom(const std::string& etat) const {
    const Ecran& e = GetParam();
    return "panneau_" + std::string(e.langue == 2 ? "th_" : "fr_") + std::to_string(int(e.taille.x)) + "x" +
           std::to_string(int(e.taille.y)) + "_" + etat + ".png";
  }
  static Rect Zone(SceneObject& o) { return engine::RectTransform::Of(o).worldRect(); }

  // What is shown lies on the screen, and every text shown fits its box.
  void Verifie(const std::string& quoi) {
    const Vec2 e = GetParam().taille;
    std::vector<SceneObject*> a_voir;
    for (const auto& w : a().UIMessage)
      if (w && w->activeInHierarchy()) a_voir.push_back(w.get());
    for (std::size_t i = 0; i < a_voir.size(); ++i)
      for (int k = 0; k < a_voir[i]->transform().childCount(); ++k)
        if (SceneObject& c = a_voir[i]->transform().GetChild(k)->object(); c.activeInHierarchy()) a_voir.push_back(&c);
    ASSERT_FALSE(a_voir.empty()) << quoi;
    for (SceneObject* o : a_voir) {
      const Rect r = Zone(*o);
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= e.x + 0.5f && r.y + r.height <= e.y + 0.5f)
          << quoi << ": " << o->name() << " on the screen";
      engine::Text* t = o->GetComponent<engine::Text>();
      if (!t || t->text().empty()) continue;
      EXPECT_LE(t->block().width(), r.width + 1) << quoi << ": " << o->name() << " \"" << t->text() << "\"";
      EXPECT_LE(t->block().height(), r.height + 1) << quoi << ": " << o->name() << " \"" << t->text() << "\"";
      EXPECT_GE(t->fontSizeUsed(), kLisible) << quoi << ": " << o->name() << " readable";
    }
  }
  void Photo(const std::string& etat) {
    te.Step(2);
    Verifie(etat);
    const engine::Image image = te->GetSystem<engine::Renderer>()->RenderAndCapture(true);
    EXPECT_TRUE(engine::PngFile::Write(Nom(etat), image)) << etat;
  }
};

TEST_P(ImagesPanneau, EveryStateAnOfflineDeviceReachesAndOneOfEachOther) {
  store().SetString("PlayerName", "Mireille");
  Assoit({1, -2, -1, -2}, 2);
  Charge();
  ASSERT_EQ(a().Etat(), T::ChoixTos);
  te.RunSeconds(0.5);  // the scene change's cover gone
  Photo("choix");
  controleur().mj->RetourPause();
  Photo("pause");
  a().RetourQuitter();
  ASSERT_EQ(a().Etat(), T::ConfirmQuitte);
  Photo("confirmation");
  a().RetourBouton2();
  controleur().mj->RetourPause();
  // The result as the coin routine hands it over, with the coin framed.
  controleur().FinTos(true, {}, true);
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 120));
  Photo("resultat");
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch; }, 90));
  a().AfficheFinDePartie(true);
  Photo("gagne");
  a().AfficheFinDePartie(false);
  Photo("perdu");

  const std::vector<std::pair<std::string, std::function<void(A&)>>> autres = {
      {"remplace", [](A& m) { m.AfficheRemplace("Mireille", "IA 3", true); }},
      {"maitre_parti", [](A& m) { m.AfficheMasterDeconnecte(true); }},
      {"temps_ecoule", [](A& m) { m.AfficheTimeOut("Mireille", false); }},
      {"choix_client", [](A& m) { m.AfficheTosClient("Mireille", true); }},
      {"hors_limite", [](A& m) { m.mm->TentativesBouchon = 2; m.AfficheBouchonHosLimite(); }},
      {"changement", [](A& m) { m.AfficheRemplaceBouchon("Mireille"); }},
      {"choix_auto", [](A& m) { m.AfficheChoixTosAuto(); }},
      {"hors_ligne", [](A& m) { m.AfficheSwitchorsLigne(); }},
      {"trop_longtemps", [](A& m) { m.AfficheTimeoutBackground(); }},
      {"hors_limite_client", [](A& m) { m.AfficheBouchonHorsLimiteClient("1"); }},
      {"changement_client", [](A& m) { m.AfficheSwitchBouchonClient("Mireille"); }},
      {"remplacement_client", [](A& m) { m.AfficheRemplacementClient("Mireille", "IA 3"); }},
  };
  for (const auto& [nom, appel] : autres) {
    a().Affichage = static_cast<int>(T::Vide);
    a().Afficheur();
    appel(a());
    EXPECT_NE(a().Etat(), T::Vide) << nom;
    Photo(nom);
  }
  // Behind in a running online match, the confirmation carries the yellow card.
  MultiManager::ModeHorsLigne = false;
  MultiManager::Local = MultiManager::ListeJeu[0];
  controleur().SetScorePartie(2, 6);
  a().AfficheConfirmQuitte();
  ASSERT_EQ(a().Etat(), T::ConfirmQuittePerd);
  Photo("confirmation_carton");
}

INSTANTIATE_TEST_SUITE_P(Ecrans, ImagesPanneau,
                         ::testing::Values(Ecran{{1280, 720}, 0}, Ecran{{720, 1280}, 0}, Ecran{{1280, 720}, 2},
                                           Ecran{{720, 1280}, 2}));

}  // namespace
}  // namespace game_test
