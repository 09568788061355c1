/*
 * Opens a dropdown by tapping it and follows its list from creation to removal. The fixture
 * records value changes, and a derived fixture adds a log of clicks and closings to check their
 * order. Tests step the engine after a closing before they look for the list to be gone. Choice,
 * outside touch, values set by code and placement near the bottom edge are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class DropdownTest : public UiFixture, public ::testing::Test {
 protected:
  Dropdown& drop = build.MakeDropdown(canvas, "DropLangues", {"Français", "English", "ไทย", "Español"}, {300, 40});
  std::vector<int> changes;

  DropdownTest() {
    Place(drop, {0, 200}, {300, 40});  // y 540..580
    drop.onValueChanged().AddListener([this](int v) { changes.push_back(v); });
    t.Step();
  }
  // Looks the list up by name on each call, so it gives null while no list is open.
  SceneObject* List() { return t->Find(Dropdown::kListName); }
  // Centre of item i of the open list, which hangs below the dropdown.
  Vec2 Item(int i) {
    // Needs an open list, since the pointer is used unchecked. Child 0 of the content is the
    // hidden template, hence option i at child i + 1.
    SceneObject* list = List();
    Transform* content = list->transform().Find("Viewport/Content");
    return RectTransform::Of(content->GetChild(i + 1)->object()).worldRect().center();
  }
};

TEST_F(DropdownTest, TheListIsAChildObjectNamedDropdownListWithTheTemplateItemFirst) {
  EXPECT_EQ(drop.captionText()->text(), "Français");
  // Three children while closed; the open list makes a fourth, and the count must return to three
  // once it has closed.
  EXPECT_EQ(drop.transform().childCount(), 3);
  Tap({640, 560});
  SceneObject* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->transform().parent(), &drop.transform());
  EXPECT_EQ(drop.transform().childCount(), 4);
  Transform* content = list->transform().Find("Viewport/Content");
  ASSERT_NE(content, nullptr);
  ASSERT_EQ(content->childCount(), 5);
  EXPECT_FALSE(content->GetChild(0)->object().activeSelf()) << "the template item stays hidden";
  const char* labels[] = {"Français", "English", "ไทย", "Español"};
  for (int i = 0; i < 4; ++i) {
    SceneObject& item = content->GetChild(i + 1)->object();
    EXPECT_EQ(item.name(), "Item " + std::to_string(i) + ": " + labels[i]);
    EXPECT_EQ(item.transform().GetChild(2)->object().GetComponent<Text>()->text(), labels[i]);
    // Only the item of the current value, 0 at the start, is switched on.
    EXPECT_EQ(item.GetComponent<Toggle>()->isOn(), i == 0);
    EXPECT_LT(RectTransform::Of(item).worldRect().y, 540) << "below the dropdown";
  }
  EXPECT_EQ(drop.listTemplate()->object().activeSelf(), false) << "the template itself is untouched";
  EXPECT_GT(list->GetComponent<Canvas>()->sortingOrder(), 0) << "drawn over the page";
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndClosesTheList) {
  Tap({640, 560});
  Tap(Item(2));
  EXPECT_EQ(drop.value(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_EQ(drop.captionText()->text(), "ไทย");
  t.Step();
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(drop.transform().childCount(), 3);
  // Choosing the option already chosen closes without a change.
  Tap({640, 560});
  Tap(Item(2));
  t.Step();
  EXPECT_EQ(List(), nullptr);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, TouchingOutsideClosesWithoutAChoiceAndCoversWhatIsUnder) {
  Button& behind = build.MakeButton(canvas, "behind", "", {100, 100});
  // Centred at {640 - 500, 360 - 300} = {140, 60}, the point tapped twice below: the first touch
  // only closes the list, the second reaches the button.
  Place(behind, {-500, -300}, {100, 100});
  int clicks = 0;
  behind.onClick().AddListener([&] { ++clicks; });
  Tap({640, 560});
  Tap({140, 60});
  EXPECT_EQ(clicks, 0) << "the open list's blocker takes the touch";
  t.Step();
  EXPECT_EQ(List(), nullptr);
  EXPECT_TRUE(changes.empty());
  Tap({140, 60});
  EXPECT_EQ(clicks, 1);
}

TEST_F(DropdownTest, ValueFromCodeNotifiesChangesOnlyAndStaysInRange) {
  drop.SetValue(3);
  drop.SetValue(3);
  // With four options 99 is held to 3. That is already the value, so neither this call nor the
  // repeated 3 notifies.
  drop.SetValue(99);
  EXPECT_EQ(drop.value(), 3);
  EXPECT_EQ(changes, (std::vector<int>{3}));
  // The caption follows the new value even though the listeners are not told.
  drop.SetValueWithoutNotify(1);
  EXPECT_EQ(drop.captionText()->text(), "English");
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(DropdownTest, ANearBottomDropdownOpensUpward) {
  // With the dropdown's lower edge at y 0 there is no room below, so the list's lower edge must
  // lie at or above the dropdown's top, y 40.
  Place(drop, {0, -340}, {300, 40});  // y 0..40
  t.Step();
  Tap({640, 20});
  ASSERT_NE(List(), nullptr);
  EXPECT_GE(RectTransform::Of(*List()).worldRect().y, 40 - 1e-3f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Writes clicks and closings into one log. A click notes whether the list already exists, and a
// closing notes how many changes were delivered by then, so "hide 1" after the first choice proves
// that the change came before the closing.
class DropdownEventsTest : public DropdownTest {
 protected:
  std::vector<std::string> seen;
  DropdownEventsTest() {
    drop.onClick().AddListener([this] { seen.push_back(List() ? "click, open" : "click"); });
    drop.onHide().AddListener([this] { seen.push_back("hide " + std::to_string(changes.size())); });
  }
};

TEST_F(DropdownEventsTest, APressComesBeforeTheListAndClosingAfterTheChange) {
  Tap({640, 560});
  ASSERT_NE(List(), nullptr);
  Tap(Item(2));
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "hide 1"}));
  t.Step();
  Tap({640, 560});
  Tap(Item(2));  // the same choice
  t.Step();
  Tap({640, 560});
  Tap({100, 100});  // outside the list
  t.Step();
  // The count in "hide 1" stays at 1 because neither the repeated choice nor the touch outside
  // changes the value, yet both closings are still reported.
  EXPECT_EQ(seen, (std::vector<std::string>{"click", "hide 1", "click", "hide 1", "click", "hide 1"}));
  drop.Hide();
  EXPECT_EQ(seen.size(), 6u) << "no list, nothing closed";
}

}  // namespace
}  // namespace engine
