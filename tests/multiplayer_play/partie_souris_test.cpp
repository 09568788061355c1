// Whole offline matches of 2, 4 and 6 seats, every seat a person on this
// device, played with the mouse through the input layer: the toss called on
// its button, every jack and ball aimed and released on the court, a spin
// swipe on white's balls, the end message and the lobby. White points at
// the jack, black throws far out of play, so white wins each mène.
#include <gtest/gtest.h>

#include <ostream>

#include "controles_multi_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "multiplayer_play/affiche_message.h"

namespace game_test {
namespace {

using game::AfficheMessage;
using T = AfficheMessage::Types;

struct Format {
  int mode;
  std::vector<int> owners;
  friend void PrintTo(const Format& f, std::ostream* os) { *os << "mode " << f.mode; }
};

class PartieSouris : public ControlesMultiFixture, public ::testing::WithParamInterface<Format> {
 protected:
  PartieSouris() { eng().scenes().Register(6, "MLobby", [](engine::Engine&) {}); }

  AfficheMessage& a() { return *controleur().am; }

  // A click of the mouse on the widget, through the UI.
  void Clique(SceneObject& o) {
    te.Step();
    const Vec2 c = engine::RectTransform::Of(o).worldRect().center();
    engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
    events.PointerDown(engine::EventSystem::kMouse, c);
    events.PointerUp(engine::EventSystem::kMouse, c);
    te.Step();
  }
  // Pressed at `p` until the view has grown, then released; the UI sees
  // the mouse come there, as the window's events would tell it.
  void Vise(Vec2 p) {
    engine::UiSystem::Of(eng()).events().PointerMove(engine::EventSystem::kMouse, p);
    Souris(p, true, kApresZoom);
    Souris(p, false);
  }
  // Something in hand for a person of this device, nothing moving.
  bool Pret() const {
    return MultiManager::Bec && MultiManager::MonTour && !MultiManager::Lancer && !MultiManager::Mouvement &&
           !MultiManager::TOS && !MultiManager::AnimFin;
  }
  bool Blanc() const { return MultiManager::Jec && MultiManager::Jec->equ == 1; }
};

TEST_P(PartieSouris, EveryPersonCallsAimsThrowsAndSpinsToTheLobby) {
  const Format& f = GetParam();
  Controle(false);
  Assoit(f.owners, f.mode);
  Charge();
  ASSERT_TRUE(te.RunUntil([&] { return !game::Fader::Fading; }, 300));
  ASSERT_EQ(a().Etat(), T::ChoixTos);
  Clique(*a().UIMessage[static_cast<std::size_t>(AfficheMessage::Bouton1)]);
  ASSERT_EQ(a().Etat(), T::Vide) << "the call flips the coin";
  ASSERT_TRUE(te.RunUntil([&] { return a().Etat() == T::ResultatTos; }, 900)) << "the coin's result";
  ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec == bm().Coch && Pret(); }, 900)) << "the first jack";

  int jacks = 0, boules = 0, effets = 0;
  std::vector<int> lanceurs(f.owners.size(), 0);
  while (!MultiManager::Fin) {
    ASSERT_LT(jacks + boules, 200);
    ASSERT_TRUE(te.RunUntil([&] { return Pret() || MultiManager::Fin; }, 2400)) << jacks << " jacks " << boules;
    if (MultiManager::Fin) break;
    ++lanceurs[static_cast<std::size_t>(Tour())];
    SceneObject* avant = MultiManager::Bec.get();
    if (avant == bm().Coch.get()) {
      ++jacks;
      Vise(court);
    } else if (Blanc()) {
      ++boules;
      const Vec3 jack = bm().Coch->transform().position();
      Vise(Ecran({jack.x, 0, jack.z - 0.3f}));
      if (MultiManager::Effet) {
        Glisse({kW / 2, 0.5f * kH}, {kW / 2 + 20, 0.5f * kH}, 3);
        Souris({kW / 2 + 20, 0.5f * kH}, false);
        ++effets;
      }
    } else {
      ++boules;
      const Vec3 jack = bm().Coch->transform().position();
      Vise(Ecran({jack.x, 0, jack.z + 2}));
    }
    ASSERT_TRUE(MultiManager::Lancer || MultiManager::Bec.get() != avant) << "the release threw";
    ASSERT_TRUE(te.RunUntil([&] { return MultiManager::Bec.get() != avant || MultiManager::Fin; }, 1800));
  }
  EXPECT_GT(controleur().ScoreBlanc, 12);
  EXPECT_EQ(controleur().ScoreNoir, 0);
  EXPECT_GT(effets, 0);
  for (std::size_t i = 0; i < lanceurs.size(); ++i) EXPECT_GT(lanceurs[i], 0) << "seat " << i << " threw";
  EXPECT_TRUE(a().Etat() == T::FinDePartie || a().Etat() == T::FinDePartieGagne);
  ASSERT_TRUE(te.RunUntil([&] { return eng().activeScene().number == 6; }, 400));
}

INSTANTIATE_TEST_SUITE_P(Formats, PartieSouris,
                         ::testing::Values(Format{0, {1, -1}}, Format{2, {1, -1, -1, -1}},
                                           Format{3, {1, -1, -1, -1, -1, -1}}),
                         [](const auto& cas) { return "Mode" + std::to_string(cas.param.mode); });

}  // namespace
}  // namespace game_test
