// A full Triplette room as the master's device and another device draw it
// through the room refresh, four players over the real server with a
// computer and a same-screen player, sides chosen; then the move screen on
// the same device with a seat freed and one reserved. Landscape and portrait,
// written beside the test executable as
// "lobby_salle_<width>x<height>_<maitre|client>_<plein|classe>.png" to be
// looked at. Every seat and the start button lie on the screen, the header
// line's texts keep apart, and no team arrow shown is clipped.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/appareils_fixture.h"
#include "lobby/player_lisings_menu.h"

namespace game_test {
namespace {

using T = game::TypeSiege;
using A = game::Mui::Affiche;

// Screen width, height, and whether the master's device is drawn.
using Vue = std::tuple<int, int, bool>;

class LobbySallePicture : public AppareilsFixture, public ::testing::WithParamInterface<Vue> {
 protected:
  // The window opens before any device connects: it takes long enough for
  // the server to drop a device left unstepped meanwhile.
  LobbySallePicture() : window_(engine::WindowOptions::Headless(std::get<0>(GetParam()), std::get<1>(GetParam()))) {
    ecran = {static_cast<float>(std::get<0>(GetParam())), static_cast<float>(std::get<1>(GetParam()))};
  }
  void AvantLobby(std::size_t i, engine::Engine& e) override {
    if (i == Dessine()) e.AddSystem<engine::Renderer>(window_.Ok() ? &window_ : nullptr).SetDrawEveryFrame(false);
  }
  std::size_t Dessine() const { return std::get<2>(GetParam()) ? 0 : 1; }

  void Photo(const std::string& etat, const std::vector<engine::SceneObject*>& montres) {
    const std::size_t d = Dessine();
    Pendant(300);
    for (engine::SceneObject* o : montres) {
      ASSERT_TRUE(o && o->activeInHierarchy()) << etat << ": " << (o ? o->name() : "none");
      EXPECT_TRUE(Dans(*o, {0, 0, ecran.x, ecran.y})) << etat << ": " << o->name();
    }
    // The header line's texts keep apart.
    game::Mui& ui = Ui(d);
    std::vector<engine::SceneObject*> ligne;
    for (engine::SceneObject* o : {ui.TitreJoueur.get(), ui.Titre.get(), ui.TitreNiveauJoueur.get()})
      if (o->activeInHierarchy() && !o->GetComponent<engine::Text>()->text().empty()) ligne.push_back(o);
    for (std::size_t a = 0; a < ligne.size(); ++a)
      for (std::size_t b = a + 1; b < ligne.size(); ++b) {
        const engine::Rect ra = Bloc(*ligne[a]), rb = Bloc(*ligne[b]);
        EXPECT_TRUE(ra.x + ra.width <= rb.x || rb.x + rb.width <= ra.x)
            << etat << ": " << ligne[a]->name() << " overlaps " << ligne[b]->name();
      }
    // The team arrows shown lie whole inside whatever clips them.
    for (int k = 0; k < 6; ++k)
      for (engine::SceneObject* fleche : {Ui(d).SiegeUi(k)->flGauche.get(), Ui(d).SiegeUi(k)->flDroite.get()}) {
        if (!fleche->activeInHierarchy()) continue;
        for (engine::Transform* t = fleche->transform().parent(); t; t = t->parent()) {
          if (!t->object().GetComponent<engine::RectMask>()) continue;
          EXPECT_TRUE(Dans(*fleche, engine::RectTransform::Of(t->object()).worldRect()))
              << etat << ": seat " << k << "'s " << fleche->name() << " clipped by " << t->object().name();
        }
      }
    const engine::Image image = E(d).GetSystem<engine::Renderer>()->RenderAndCapture(true);
    const std::string nom = "lobby_salle_" + std::to_string(std::get<0>(GetParam())) + "x" +
                            std::to_string(std::get<1>(GetParam())) + "_" + (d == 0 ? "maitre" : "client") + "_" +
                            etat + ".png";
    EXPECT_TRUE(engine::PngFile::Write(nom, image)) << nom;
  }
  static bool Dans(engine::SceneObject& o, const engine::Rect& cadre) {
    const engine::Rect r = engine::RectTransform::Of(o).worldRect();
    return r.x >= cadre.x - 0.5f && r.y >= cadre.y - 0.5f && r.x + r.width <= cadre.x + cadre.width + 0.5f &&
           r.y + r.height <= cadre.y + cadre.height + 0.5f;
  }
  // Where a text's lines are drawn, on the screen.
  static engine::Rect Bloc(engine::SceneObject& o) {
    engine::RectTransform& rt = engine::RectTransform::Of(o);
    const engine::Rect monde = rt.worldRect(), local = rt.rect();
    const engine::Rect bloc = o.GetComponent<engine::Text>()->blockRect();
    const float sx = local.width > 0 ? monde.width / local.width : 1;
    return {monde.x + (bloc.x - local.x) * sx, monde.y, bloc.width * sx, monde.height};
  }
  std::vector<engine::SceneObject*> Sieges() {
    std::vector<engine::SceneObject*> out;
    for (int k = 0; k < 6; ++k) out.push_back(Ui(Dessine()).SiegeUi(k)->pivot.get());
    return out;
  }

 private:
  engine::Window window_;
};

TEST_P(LobbySallePicture, AFullTripletteThenTheMoveScreen) {
  Salle(3, 4);
  ASSERT_FALSE(HasFatalFailure());
  Sur(0, [] { game::Progression::Favoris = {"user3"}; });
  Sur(0, [&] {
    Ml(0).CreateMjoueur(4, true, 3, 0.7f, 0.3f, 12, "Robot");
    Ml(0).CreateMjoueur(5, false, 1, 0.5f, 0.25f, 20, "Mamie Jeanne");
  });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("nick user4"),
                          Info("Robot"), Info("Mamie Jeanne")}))
      << testing::PrintToString(Vus(Dessine()));
  // Sides by turns: each player for his own seat, the master for the others.
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t qui = k < 4 ? k : 0;
    Sur(qui, [&] { Ml(qui).plm->ClientDeplace(static_cast<int>(k), static_cast<int>(k % 2) + 1); });
    ASSERT_TRUE(Attends([&] {
      const auto* eq = Propriete<std::string>(Dessine(), "eq");
      return eq && (*eq)[2 * k] == static_cast<char>('1' + k % 2);
    })) << k;
  }
  ASSERT_TRUE(Attends([&] { return *Propriete<std::int32_t>(Dessine(), "pret") == 6; }));
  ASSERT_TRUE(Attends([&] {
    for (int k = 0; k < 6; ++k)
      if (Ui(Dessine()).SiegeUi(k)->Equipe() != k % 2 + 1) return false;
    return true;
  }));
  std::vector<engine::SceneObject*> montres = Sieges();
  if (Dessine() == 0) montres.push_back(Ui(0).BoutonPret.get());
  Photo("plein", montres);

  // The computer's seat freed, the same-screen player's freed and kept for a
  // friend; the drawn device's player asks to move.
  Sur(0, [&] {
    Ml(0).RegleVide(4);
    Ml(0).RegleVide(5);
  });
  ASSERT_TRUE(Attends([&] { return *Propriete<std::string>(Dessine(), "own") == "1|2|3|4|0|0"; }));
  Sur(0, [&] { Ml(0).AjouteReserve("ami9", 5); });
  ASSERT_TRUE(TousVoient({Info("nick user1"), Info("nick user2"), Info("nick user3"), Info("nick user4"), Vide(),
                          Reserve()}));
  const std::size_t d = Dessine();
  Sur(d, [&] { Ml(d).OnClick_BoutonEquipe(static_cast<int>(d)); });
  ASSERT_TRUE(Attends([&] {
    return Ui(d).Affichage == A::Classe && Ui(d).SiegeUi(4)->Affichage == T::Remplacer;
  }));
  EXPECT_EQ(Ui(d).SiegeUi(0)->Affichage, d == 0 ? T::Retour : T::Info);
  EXPECT_EQ(Ui(d).SiegeUi(5)->Affichage, T::Reserve);
  Photo("classe", Sieges());
}

INSTANTIATE_TEST_SUITE_P(Ecrans, LobbySallePicture,
                         ::testing::Values(Vue{1280, 720, true}, Vue{1280, 720, false}, Vue{720, 1280, true},
                                           Vue{720, 1280, false}),
                         [](const auto& p) {
                           return std::to_string(std::get<0>(p.param)) + "x" + std::to_string(std::get<1>(p.param)) +
                                  (std::get<2>(p.param) ? "_maitre" : "_client");
                         });

}  // namespace
}  // namespace game_test
