// The menu's widget templates hold their parts where the pages address them
// by child index.
#include "menu/modeles_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "menu/scroll_menu.h"
#include "menu_fixture.h"
#include "play/widgets.h"

namespace game_test {
namespace {

using engine::SceneObject;
using game::Enfant;
using game::ModelesMenu;

// The null test comes first, so a missing object reads as false instead of being dereferenced, and
// the component pointer is reduced to whether it exists.
template <typename T>
bool A(SceneObject* o) {
  return o && o->GetComponent<T>();
}

class ModelesMenuTest : public MenuFixture {};

TEST_F(ModelesMenuTest, EachWidgetTemplateHoldsItsPartsByChildIndex) {
  // Each row pairs a template's name with a predicate over its spawned copy. The predicate folds
  // its checks into one bool, so a failure names the template through the trace but not the part
  // at fault.
  const struct {
    const char* modele;
    std::function<bool(SceneObject&)> parties;
  } kModeles[] = {
      {ModelesMenu::kFondReglages,
       [](SceneObject& o) {
         return A<engine::UiImage>(&o) && A<engine::UiImage>(Enfant(&o, 0)) &&
                A<engine::UiImage>(Enfant(Enfant(&o, 0), 0));
       }},
      {ModelesMenu::kFondEtText, [](SceneObject& o) { return A<engine::Text>(Enfant(&o, 0)); }},
      {ModelesMenu::kScrollTexte,
       [](SceneObject& o) {
         auto* vue = o.GetComponent<engine::ScrollRect>();
         // The operand order matters: the last comparison dereferences child 2, which the
         // Scrollbar check just before it has shown to exist.
         return vue && vue->vertical() && A<engine::Text>(Enfant(Enfant(&o, 0), 0)) &&
                A<engine::Scrollbar>(Enfant(&o, 2)) &&
                vue->verticalScrollbar() == Enfant(&o, 2)->GetComponent<engine::Scrollbar>();
       }},
      {ModelesMenu::kButtonRetour,
       [](SceneObject& o) { return A<engine::Button>(&o) && A<engine::Text>(Enfant(&o, 0)); }},
      {ModelesMenu::kBouton1,
       [](SceneObject& o) {
         SceneObject* b = Enfant(&o, 0);
         return A<engine::Button>(b) && A<engine::UiImage>(Enfant(b, 0)) && A<engine::Text>(Enfant(b, 1));
       }},
      {ModelesMenu::kTexte, [](SceneObject& o) { return A<engine::Text>(&o); }},
      {ModelesMenu::kChampTexte,
       [](SceneObject& o) {
         return A<engine::InputField>(&o) && A<engine::Text>(Enfant(&o, 0)) && A<engine::Text>(Enfant(&o, 1));
       }},
      {ModelesMenu::kScrollMenu,
       [](SceneObject& o) {
         auto* c = o.GetComponent<game::ScrollMenu>();
         // Testing the component first lets the loop below read its Boutons without another check.
         if (!c || !A<engine::ScrollRect>(&o) || !Enfant(Enfant(&o, 0), 0)) return false;
         // An entry must have exactly four children, three images and then a text, so an extra
         // child fails as surely as a missing one. With no entries at all the loop passes.
         for (const auto& entree : c->Boutons)
           if (!A<engine::Button>(entree.get()) || entree->transform().childCount() != 4 ||
               !A<engine::UiImage>(Enfant(entree, 0)) || !A<engine::UiImage>(Enfant(entree, 1)) ||
               !A<engine::UiImage>(Enfant(entree, 2)) || !A<engine::Text>(Enfant(entree, 3)))
             return false;
         return true;
       }},
  };
  for (const auto& m : kModeles) {
    SCOPED_TRACE(m.modele);
    SceneObject* o = eng().Spawn(m.modele);
    // Asserted rather than expected because the next lines dereference the object. A failure ends
    // the whole test, so the templates after it in the table are not tried.
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), std::string(m.modele) + "(Clone)");
    EXPECT_EQ(o->transform().parent(), nullptr);
    EXPECT_TRUE(m.parties(*o));
  }
}

}  // namespace
}  // namespace game_test
