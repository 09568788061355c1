/*
 * Drives the border and shadow dropdowns of the decor editor by tapping at widget positions, as a
 * player would. A fixture opens the editor on a new record, switches menus by button number and
 * picks options from the open list. The tests then compare three things that must agree: the
 * record's type, the scene objects shown, and the menu tools, which hide while a list is open and
 * return when it closes.
 */
#include "editor/drop_decor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editeur_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/vegetation_layers.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"

namespace game {
namespace {

// The editor on a new decor over classic background 1, in the border or light menu.
class Menus : public Editeur {
 public:
  explicit Menus(const Options& o = {}) : Editeur(o) {
    // The constructor gives up quietly without an interface, which is why each test asserts ui
    // before anything else.
    if (!ui) return;
    Nouveau();
    DecorManager::Nouveau->texture = 1;
    ui->dm->Preset();
    te.RunSeconds(0.2);
  }
  Record& R() { return *DecorManager::Nouveau; }
  engine::Dropdown& D(const UIPhoto::Objet& o) { return *o->GetComponent<engine::Dropdown>(); }
  // Button 5 leads to the border menu and 6 to the shadow menu; the step lets the change take
  // effect before the test looks.
  void Etat(int bouton) {
    ui->RetourBouton(bouton);
    te.Step();
  }
  void Tape(engine::Vec2 p) {
    auto& events = engine::UiSystem::Of(te.engine()).events();
    events.PointerDown(engine::EventSystem::kMouse, p);
    events.PointerUp(engine::EventSystem::kMouse, p);
    te.Step();
  }
  // Takes two steps in all, one in the tap and one here, before the list is examined.
  void Ouvre(const UIPhoto::Objet& drop) {
    Tape(engine::RectTransform::Of(*drop).worldRect().center());
    te.Step();
  }
  // Null while no list is open, which the tests use to tell that it has closed.
  engine::SceneObject* Liste() { return te->Find(engine::Dropdown::kListName); }
  // Needs an open list, since the result of the search is dereferenced unchecked.
  engine::Transform& Items() { return *Liste()->transform().Find("Viewport/Content"); }
  // The last option lies below the list's window: the list is scrolled to its end first, as the player would.
  void Choisit(int option) {
    if (option == 4) {
      Liste()->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0});
      te.Step();
    }
    // Child 0 of the content is the template, so options are shifted by one: option 2 is child 3.
    Tape(engine::RectTransform::Of(Items().GetChild(option + 1)->object()).worldRect().center());
    te.Step();
  }
};

TEST(DropDecorTest, OptionsAreTheTextsOfTheLanguageAtStart) {
  const struct {
    int langue;
    std::string bord, ombre;
  } cas[] = {{0, "Planches", "Type 4"}, {2, "ไม้กระดาน", "ประเภท 4"}, {3, "Planchas", "Tipo 4"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.langue);
    // A new editor is built for each language, because the language is handed over at
    // construction.
    Menus e({nullptr, false, false, c.langue});
    ASSERT_TRUE(e.ui);
    const auto& bords = e.D(e.ui->DropBordures).options();
    const auto& ombres = e.D(e.ui->DropOmbres).options();
    ASSERT_EQ(bords.size(), 5u);
    ASSERT_EQ(ombres.size(), 5u);
    EXPECT_EQ(bords[3].text, c.bord);
    EXPECT_EQ(ombres[4].text, c.ombre);
  }
}

TEST(DropDecorTest, TheOpenListHidesTheMenuAndItsItemsButTheTemplateAreLaidOut) {
  Menus e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 0;
  e.Etat(5);
  LogCapture log;
  e.Ouvre(e.ui->DropBordures);
  EXPECT_TRUE(log.Contains("clic"));
  EXPECT_TRUE(log.Contains("trouve dropdown list"));
  for (const UIPhoto::Objet* o : {&e.ui->slDensite, &e.ui->slHauteur, &e.ui->slVent, &e.ui->ButCouleurVeget})
    EXPECT_FALSE(e.Montre(*o)) << (*o)->name();
  ASSERT_NE(e.Liste(), nullptr);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*e.Liste()).sizeDelta().x, 0.3f * kH);
  const engine::Transform& items = e.Items();
  // Five options plus the template.
  ASSERT_EQ(items.childCount(), 6);
  // Item 0 is the template, as it came.
  EXPECT_NE(engine::RectTransform::Of(items.GetChild(0)->GetChild(2)->object()).sizeDelta().x, 0.25f * kH);
  for (int i = 1; i < items.childCount(); ++i) {
    const engine::Transform& item = *items.GetChild(i);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(item.GetChild(1)->object()).sizeDelta().x, 0.05f * kH) << i;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(item.GetChild(2)->object()).sizeDelta().x, 0.25f * kH) << i;
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(item.GetChild(1)->object()).anchoredPosition().x, 0.12f * kH) << i;
  }
}

// The first option opens at the top of the list's window, with no blank row
// above it, and the last one is reached by scrolling to the end.
TEST(DropDecorTest, TheListsShowTheirFirstOptionAtTheTopAndScrollToTheLast) {
  Menus e;
  ASSERT_TRUE(e.ui);
  for (const auto& [etat, drop] : {std::pair{5, &e.ui->DropBordures}, std::pair{6, &e.ui->DropOmbres}}) {
    SCOPED_TRACE(etat);
    e.Etat(etat);
    e.Ouvre(*drop);
    ASSERT_NE(e.Liste(), nullptr);
    const auto rect = [](const engine::Transform& t) { return engine::RectTransform::Of(t.object()).worldRect(); };
    const engine::Rect fenetre = rect(*e.Liste()->transform().Find("Viewport"));
    const engine::Rect premiere = rect(*e.Items().GetChild(1));
    // The y axis points up, so y plus height is a top edge; the first row's must meet the window's
    // within a pixel.
    EXPECT_NEAR(premiere.y + premiere.height, fenetre.y + fenetre.height, 1.0f);
    e.Liste()->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0});
    e.te.Step();
    const engine::Rect derniere = rect(*e.Items().GetChild(5));
    EXPECT_GE(derniere.y, fenetre.y - 1.0f);
    EXPECT_LE(derniere.y + derniere.height, fenetre.y + fenetre.height + 1.0f);
    // A tap in the corner, away from the list, closes it before the next menu is tried.
    e.Tape({5, 5});
    e.te.Step();
  }
}

TEST(DropDecorTest, ANewBorderTypeShowsItsGroundAndVegetationWithTheColourAndHeightAgain) {
  Menus e;
  ASSERT_TRUE(e.ui);
  // Starting from type 0 makes the later pick of 2 a real change; picking the current value again
  // changes nothing in the record.
  e.R().typeBordures = 0;
  e.R().CouleurVeget = {0.2f, 0.8f, 0.3f, 1};
  e.R().hauteur = 1.4f;
  e.Etat(5);
  e.Ouvre(e.ui->DropBordures);
  // Opening the list has already played the click, so it is silenced here; playing again
  // afterwards can only come from the choice.
  e.Clic().Stop();
  e.Choisit(2);
  EXPECT_EQ(e.R().typeBordures, 2);
  EXPECT_EQ(e.ui->typeTerrain, 2);
  EXPECT_TRUE(e.Clic().playing());
  EXPECT_TRUE(e.Montre(e.ui->ct->Sols[2]));
  EXPECT_TRUE(e.Montre(e.ui->ct->Terrains[2]));
  EXPECT_FALSE(e.Montre(e.ui->ct->Terrains[0]));
  for (const UIPhoto::Objet* o : {&e.ui->slDensite, &e.ui->slHauteur, &e.ui->slVent, &e.ui->ButCouleurVeget})
    EXPECT_TRUE(e.Montre(*o)) << (*o)->name();
  const auto kinds = e.ui->ct->cour._Terrains[2]->GetComponent<engine::VegetationLayers>()->kinds();
  ASSERT_EQ(kinds.size(), 3u);
  for (const auto& k : kinds) EXPECT_FLOAT_EQ(k.healthyColor.g, 0.8f);
  EXPECT_NEAR(kinds[1].maxHeight, 1.4f, 1e-5f);  // logs, layer 1: once the height
  // This layer's width follows the height setting at a factor of 0.7: 0.7 x 1.4 = 0.98.
  EXPECT_NEAR(kinds[2].maxWidth, 0.7f * 1.4f, 1e-5f);
  // The lines hide density, wind and height again.
  e.Ouvre(e.ui->DropBordures);
  e.Choisit(4);
  EXPECT_FALSE(e.Montre(e.ui->slDensite));
  EXPECT_TRUE(e.Montre(e.ui->ButCouleurVeget));
}

TEST(DropDecorTest, ANewShadowTypeShowsItsOverlay) {
  Menus e;
  ASSERT_TRUE(e.ui);
  e.R().typeOmbres = 0;
  e.Etat(6);
  const std::shared_ptr<engine::Texture> ombres[] = {e.ui->ct->Ombres1, e.ui->ct->Ombres2, e.ui->ct->Ombres3,
                                                     e.ui->ct->Ombres4};
  // Each pick differs from the type in force (0 to 2, 2 to 4, 4 to 0), so each one is a change.
  // Ending on 0 checks that the overlay goes away.
  for (int type : {2, 4, 0}) {
    SCOPED_TRACE(type);
    // A fresh capture for each pass keeps an earlier pass's message from satisfying the check.
    LogCapture log;
    e.Ouvre(e.ui->DropOmbres);
    EXPECT_FALSE(e.Montre(e.ui->slIntensite));
    e.Choisit(type);
    EXPECT_TRUE(log.Contains("value " + std::to_string(type)));
    EXPECT_EQ(e.R().typeOmbres, type);
    EXPECT_EQ(e.Montre(e.ui->ct->PlaneOmbre), type > 0);
    if (type > 0) {
      EXPECT_EQ(e.ui->ct->PlaneOmbre->GetComponent<engine::MeshRenderer>()->material->mainTexture,
                ombres[type - 1]);
    }
    EXPECT_TRUE(e.Montre(e.ui->slIntensite));
  }
}

TEST(DropDecorTest, ClosingWithoutANewChoiceShowsTheMenuAgain) {
  Menus e;
  ASSERT_TRUE(e.ui);
  e.R().typeBordures = 1;
  e.R().typeOmbres = 1;
  // Each row holds the menu's button, its dropdown, a tool that hides with the list, and the value
  // already in force.
  const struct {
    int etat;
    const UIPhoto::Objet* drop;
    const UIPhoto::Objet* outil;
    int valeur;
  } cas[] = {{5, &e.ui->DropBordures, &e.ui->slDensite, 1}, {6, &e.ui->DropOmbres, &e.ui->slOmbres, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.etat);
    e.Etat(c.etat);
    // The first pass picks the current value again, the second taps outside the list; both must
    // bring the tool back.
    for (bool dehors : {false, true}) {
      // A full copy, so the comparison at the end catches a change to the record beyond the type
      // itself.
      const Record avant = e.R();
      e.Ouvre(*c.drop);
      ASSERT_FALSE(e.Montre(*c.outil));
      if (dehors)
        e.Tape({5, 5});
      else
        e.Choisit(c.valeur);
      e.te.Step();
      EXPECT_EQ(e.Liste(), nullptr);
      EXPECT_TRUE(e.Montre(*c.outil)) << dehors;
      EXPECT_EQ(e.R(), avant);
    }
  }
  // A list closed because its menu went away leaves the next state alone.
  e.Etat(5);
  e.Ouvre(e.ui->DropBordures);
  e.Etat(7);
  // If the closing list still restored the border tools, the density slider would show up in the
  // wrong menu.
  EXPECT_FALSE(e.Montre(e.ui->slDensite));
}

}  // namespace
}  // namespace game
