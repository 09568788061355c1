// The ball-out label: its word in each language, its rise and its end.
#include "match/sortie.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"
#include "field/build_scene.h"
#include "match/ecran_jeu.h"
#include "play/police_3d.h"
#include "profile/traductions.h"
#include "solo_fixture.h"

namespace game_test {
namespace {

using game::Sortie;

class SortieTest : public SoloFixture {
 protected:
  // The texts are shared by the whole process, so the Thai chosen by one test would otherwise
  // reach the next. A destructor also runs when an ASSERT ends the test early.
  ~SortieTest() override { game::Traductions::Reset(); }
};

TEST_F(SortieTest, TheWordInEachLanguage) {
  struct Cas {
    int langue;
    const char* mot;
  };
  // Codes 0 to 3 have a word. A code on either side of that range gives null and not a default
  // language.
  for (const Cas c : {Cas{0, "Sortie"}, Cas{1, "Out"}, Cas{2, "ทางออก"}, Cas{3, "Salida"}, Cas{4, nullptr},
                      Cas{-1, nullptr}}) {
    const char* mot = Sortie::Mot(c.langue);
    if (c.mot)
      EXPECT_STREQ(mot, c.mot) << c.langue;
    else
      EXPECT_EQ(mot, nullptr) << c.langue;
  }
}

TEST_F(SortieTest, TheLabelReadsInThaiGrowsRisesAndGoes) {
  store().SetInt("lang", 2);
  // The language has to be loaded before the label is spawned, because the label takes its word
  // when it starts.
  game::Traductions::SetTextes(store(), game::SceneSolo::kNom);
  engine::SceneObject* label = eng().Spawn(game::EcranJeu::kSortie, {1, 0.2f, 6}, {});
  ASSERT_TRUE(label);
  // The label destroys itself, after which the raw pointer must not be used. The reference turns
  // empty at that moment, so it is tested before the pointer is read again.
  engine::Ref<engine::SceneObject> ref = label;
  te.Step(1);
  auto* texte = label->GetComponent<engine::TextMesh>();
  EXPECT_EQ(texte->text, "ทางออก");
  // Every letter has a glyph in the label's font.
  ASSERT_TRUE(texte->font);
  engine::Glyph g;
  for (char32_t c : std::u32string(U"ทางออก")) EXPECT_TRUE(texte->font->Find(c, g)) << static_cast<int>(c);

  // By now growth and rise are complete: the scale has reached 0.5 and the height has gone from
  // 0.2 to 0.7, with x unchanged.
  te.RunSeconds(0.6);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(label->transform().localScale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(label->transform().position().y, 0.7f, 1e-4f);
  EXPECT_NEAR(label->transform().position().x, 1, 1e-5f);
  te.RunSeconds(0.4);
  EXPECT_TRUE(ref);
  // The label is still there after about 1 second and gone after about 1.4.
  te.RunSeconds(0.4);
  EXPECT_FALSE(ref);
}

TEST_F(SortieTest, GrowthEasesIn) {
  engine::SceneObject* label = eng().Spawn(game::EcranJeu::kSortie, {0, 0, 6}, {});
  ASSERT_TRUE(label);
  te.Step(1);
  te.RunSeconds(0.25);
  // Half way through an ease-in quartic: far below half the growth.
  EXPECT_LT(label->transform().localScale().x, 0.1f);
  // Half of the time gives 0.5 to the fourth power, 0.0625, and times the final scale of 0.5 that
  // is about 0.03. Linear growth would already be at 0.25.
  EXPECT_GT(label->transform().localScale().x, 0.0f);
}

TEST_F(SortieTest, ABallOutOfPlayShowsTheLabelWhereItWent) {
  Demarre();
  Joue("Coch", 0, 5);
  ASSERT_TRUE(Attends());
  // Landing 0.4 beyond the back limit puts the ball out of play as soon as the rest check sees it.
  Joue("oule", 0, game::BuildScene::kZFond + 0.4f);
  ASSERT_TRUE(te.RunUntil([&] { return eng().Find("Sortie(Clone)") != nullptr; }, 30));
  EXPECT_NEAR(eng().Find("Sortie(Clone)")->transform().position().z, game::BuildScene::kZFond + 0.4f, 0.2f);
}

}  // namespace
}  // namespace game_test
