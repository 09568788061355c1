// The seat dialog of an offline room played through the input layer: the
// seat pressed, each block chosen, a name typed, the computer's ball set
// cycled to the tunable one and its gauges dragged.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "lobby/nouveau_joueurs.h"
#include "lobby/player_ui_room.h"
#include "lobby_fixture.h"
#include "play/widgets.h"

namespace game_test {
namespace {

using game::Mui;
using game::NouveauJoueurs;
using game::Placement;
using game::Progression;
using A = Mui::Affiche;

class NouveauJoueursSourisTest : public LobbyFixture {
 protected:
  // The profile values are set after Ouvre, because opening the scene loads the profile over them.
  // Creating the offline room comes last, so that the seats exist and can be pressed.
  void SetUp() override {
    Ouvre(1280, 720);
    Placement::ModeHorsLigne = true;
    Progression::Niveau = 9;
    Progression::JaugeTir = 0.35f;
    Progression::JaugePointe = 0.5f;
    Progression::Mode = 0;
    Dessine(A::CreerHorsLigne);
    ui().OnClick_CreateOffline();
  }
  void TearDown() override { Placement::Reset(); }

  NouveauJoueurs& nj() { return *ui().nj; }
  engine::EventSystem& events() { return engine::UiSystem::Of(eng()).events(); }
  // Gives the point at a fraction fx of the object's width and at half its height, in the
  // coordinates the pointer events take: 0.5 is the centre, 0.1 lies near the left end.
  static engine::Vec2 Point(engine::SceneObject* o, float fx = 0.5f) {
    const auto r = engine::RectTransform::Of(*o).worldRect();
    return {r.x + fx * r.width, r.y + 0.5f * r.height};
  }
  // Returns false for a missing or hidden object, so a test fails at the press itself and not
  // further on. The step before lets the layout settle before the point is read, the one after
  // lets the press take effect.
  bool Clique(engine::SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    te.Step();
    events().PointerDown(engine::EventSystem::kMouse, Point(o));
    events().PointerUp(engine::EventSystem::kMouse, Point(o));
    te.Step();
    return true;
  }
  // A drag along a slider from its left end to a fraction of its track.
  void Glisse(engine::SceneObject* o, float fraction) {
    events().PointerDown(engine::EventSystem::kMouse, Point(o, 0.1f));
    for (int k = 1; k <= 4; ++k) {
      te.Step();
      events().PointerMove(engine::EventSystem::kMouse, Point(o, 0.1f + (fraction - 0.1f) * k / 4));
    }
    events().PointerUp(engine::EventSystem::kMouse, Point(o, fraction));
    te.Step();
  }
};

TEST_F(NouveauJoueursSourisTest, EachBlockChosenANameTypedAndTheTunableGaugesDragged) {
  ASSERT_TRUE(Clique(ui().SiegeUi(1)->Bouton.get()));
  ASSERT_EQ(ui().Affichage, A::NouvelleIa);
  EXPECT_EQ(nj().indexNlleIa, 1);

  ASSERT_TRUE(Clique(nj().BoutonMemeEcran.get()));
  EXPECT_TRUE(nj().choixJoueur);
  // The number counts the seats already held by that kind, none here.
  EXPECT_EQ(nj().NouveauNom, game::Traductions::Texte(38) + "0");
  EXPECT_TRUE(nj().Couvert(NouveauJoueurs::Bloc::Ia));
  // The covered block still takes the press that chooses it.
  ASSERT_TRUE(Clique(nj().BoutonNewIa.get()));
  EXPECT_TRUE(nj().choixIA);
  EXPECT_FALSE(nj().choixJoueur);
  EXPECT_EQ(nj().NouveauNom, "IA 0");

  ASSERT_TRUE(Clique(game::Enfant(nj().FondTitreNew, 2)));
  EXPECT_TRUE(nj().nomInput->isFocused());
  events().TextInput("Fanny ");
  events().TextInput("น้อง");
  // Removes the last code point, not the last byte: the three-byte final letter goes whole and the
  // rest stays valid UTF-8.
  events().Key(engine::UiKey::Backspace);
  events().Key(engine::UiKey::Return);
  te.Step();
  const std::string tape = "Fanny " + std::string("น้อ");
  EXPECT_EQ(nj().nomInput->text(), tape);
  EXPECT_EQ(nj().NouveauNom, tape);

  // Each press moves on by one set, so four lead from set 0 to set 4, the only one whose gauges
  // can be tuned.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Clique(nj().boutonStyleNewIa.get()));
  EXPECT_EQ(nj().indexBoulesIA, 4);
  EXPECT_EQ(Texte(nj().boutonStyleNewIa.get()), game::Traductions::Texte(22));
  // Lets the 0.3 s animation of the sliders finish, so it does not work against the drag.
  te.RunSeconds(0.4);
  ASSERT_TRUE(nj().slTireIa->activeInHierarchy());
  EXPECT_TRUE(nj().handTireIa->activeInHierarchy());
  EXPECT_FALSE(nj().slNivIa->activeInHierarchy());
  Glisse(nj().slTireIa.get(), 0.8f);
  Glisse(nj().slPointeIA.get(), 0.3f);
  const float tir = nj().slTireIa->GetComponent<engine::Slider>()->value();
  const float pointe = nj().slPointeIA->GetComponent<engine::Slider>()->value();
  EXPECT_GT(tir, 0.6f);
  EXPECT_LT(pointe, 0.4f);
  // The gauge is the slider's value cut down to hundredths, so it may lie almost 0.01 below it but
  // never above: 0.456 is kept as 0.45.
  EXPECT_NEAR(nj().NlleJaugeTir, tir, 0.0101f);
  EXPECT_NEAR(nj().NlleJaugePointe, pointe, 0.0101f);
  EXPECT_LE(nj().NlleJaugeTir, tir);
  // The sliders give way to the level 4 s after the last move.
  te.RunSeconds(3.8);
  EXPECT_TRUE(nj().slTireIa->activeInHierarchy());
  te.RunSeconds(0.4);
  EXPECT_FALSE(nj().slTireIa->activeInHierarchy());
  EXPECT_TRUE(nj().slNivIa->activeInHierarchy());
  // The level dragged down.
  Glisse(nj().slNivIa.get(), 0.4f);
  // The slider opened at the owner's level 9, its maximum, so stopping at 0.4 of the track must
  // lower it.
  EXPECT_LT(nj().nouveauNiveau, 9);
  EXPECT_EQ(Texte(nj().textDescroIa.get()), game::Traductions::Texte(33) + " " + std::to_string(nj().nouveauNiveau));
  EXPECT_TRUE(nj().choixIA);
}

}  // namespace
}  // namespace game_test
