// The shared message panel under a mode of the tests' own, on the tutorial's
// text table: the table's rows decide what shows and what it says.
#include "play/panneau_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "play/panneau_base_impl.h"
#include "profile/traductions.h"
#include "support/play/controleur_essai.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {

// Widgets 0 frame, 1 title, 2 and 3 buttons; 4 left empty by the scene.
class PanneauEssai final : public game::PanneauBase<ControleurEssai> {
 public:
  static constexpr int kWidgets = 5;
  PanneauEssai() : PanneauBase(kWidgets) {}

  bool TestEnCours() const override { return false; }
  void Affiche(const std::string& type) {
    Vide();
    OuvreRangee(Table(), type);
    Montre();
  }
  using PanneauBase::Rassemble;

  static const game::TablePanneau& Table() {
    static const game::TablePanneau table = {
        {"Quitter", 2, {0, 1, 2, 3}, {{1, 5}}, {{2, 6}, {3, 7}}},
        {"Titre", 4, {0, 1, 4, 9}, {{1, 8}}, {}},
        {"Rien", 6, {}, {}, {}},
    };
    return table;
  }

 protected:
  void SetCheck(engine::SceneObject*, bool) override {}
  void MontreResultat(Resultat) override {}
};

}  // namespace game_test

template class game::PanneauBase<game_test::ControleurEssai>;

namespace game_test {
namespace {

using engine::SceneObject;

class PanneauBaseTest : public ::testing::Test {
 protected:
  PanneauBaseTest() {
    game::Traductions::SetTextes(store, "tuto");
    SceneObject& canvas = engine::UiBuilder::Canvas(te.engine());
    SceneObject& main = te->CreateObject("Main");
    panneau = &main.AddComponent<PanneauEssai>();
    engine::UiBuilder ui;
    panneau->UIMessage[0] = &ui.Panel(canvas, "Cadre", {300, 200}, {1, 1, 1, 1}).object();
    panneau->UIMessage[1] = &ui.Label(canvas, "Titre", "?", {200, 30}).object();
    panneau->UIMessage[2] = &ui.MakeButton(canvas, "Oui", "?", {100, 30}).object();
    panneau->UIMessage[3] = &ui.MakeButton(canvas, "Non", "?", {100, 30}).object();
    for (int i = 0; i < 4; ++i) W(i)->SetActive(false);
    panneau->Rassemble();
  }
  ~PanneauBaseTest() override { game::Traductions::Reset(); }

  SceneObject* W(int i) { return panneau->UIMessage[static_cast<std::size_t>(i)].get(); }
  std::vector<int> Montres() {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (W(i)->activeSelf()) out.push_back(i);
    return out;
  }
  std::string Texte(SceneObject* o) { return o->GetComponent<engine::Text>()->text(); }
  std::string Label(int i) { return Texte(&W(i)->transform().GetChild(0)->object()); }

  testing_support::TempDir dir;
  engine::SettingsStore store{dir.path() / engine::SettingsStore::kFileName};
  testing_support::TestEngine te;
  PanneauEssai* panneau = nullptr;
};

TEST_F(PanneauBaseTest, EachRowShowsOnlyItsWidgetsWithItsTexts) {
  EXPECT_EQ(panneau->rtUIMessage.size(), 5u);
  EXPECT_TRUE(panneau->rtUIMessage[3]);
  EXPECT_FALSE(panneau->rtUIMessage[4]);  // an empty entry has no rectangle

  panneau->Affiche("Quitter");
  EXPECT_EQ(panneau->Affichage, 2);
  EXPECT_EQ(Montres(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Texte(W(1)), "Quitter");
  EXPECT_EQ(Label(2), "Oui");
  EXPECT_EQ(Label(3), "Non");

  // The empty entry and the index past the widgets are passed over; the
  // buttons of the last row are hidden, their labels kept.
  panneau->Affiche("Titre");
  EXPECT_EQ(panneau->Affichage, 4);
  EXPECT_EQ(Montres(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Texte(W(1)), "Test");
  EXPECT_EQ(Label(2), "Oui");
  EXPECT_EQ(panneau->UiUtilisee.size(), 2u);

  // A type without a row hides the last message and keeps its number.
  panneau->Affiche("Inconnu");
  EXPECT_EQ(Montres(), std::vector<int>{});
  EXPECT_EQ(panneau->Affichage, 4);
  panneau->Affiche("Rien");
  EXPECT_EQ(panneau->Affichage, 6);
  EXPECT_TRUE(panneau->UiUtilisee.empty());
}

}  // namespace
}  // namespace game_test
