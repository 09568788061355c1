/*
 * Drives an input field through taps, typed text and keys. A tap gives it the focus, text changes
 * it only while focused, and Return or a press elsewhere ends the editing and reports the final
 * text once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class InputFieldTest : public UiFixture, public ::testing::Test {
 protected:
  InputField& field = build.MakeInputField(canvas, "surnom", "Votre surnom", {400, 50});
  std::vector<std::string> ended;

  InputFieldTest() {
    field.onEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    t.Step();
  }
};

TEST_F(InputFieldTest, TypingAfterAPressEditsUntilReturn) {
  EXPECT_TRUE(field.placeholder()->enabled());
  events().TextInput("Jo");  // not selected yet: ignored
  EXPECT_EQ(field.text(), "");
  Tap({640, 360});
  EXPECT_TRUE(field.isFocused());
  events().TextInput("Ñandú ");
  events().TextInput("ที่");
  // The Thai syllable is three code points, a consonant, a vowel sign and a tone mark. Backspace
  // takes off only the last one, neither a single byte nor the whole syllable.
  events().Key(UiKey::Backspace);
  EXPECT_EQ(field.text(), "Ñandú ที");
  EXPECT_EQ(field.textComponent()->text(), "Ñandú ที");
  EXPECT_FALSE(field.placeholder()->enabled());
  t.Step();
  EXPECT_NE(field.transform().GetChild(1)->Find("Caret"), nullptr) << "a caret while editing";
  events().Key(UiKey::Return);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ñandú ที"}));
  events().TextInput("x");
  EXPECT_EQ(field.text(), "Ñandú ที");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditingAndLineBreaksAreNotTyped) {
  Tap({640, 360});
  events().TextInput("a\nb\tc");
  EXPECT_EQ(field.text(), "abc");
  // The point lies outside the field, which spans x 440 to 840 about the centre.
  Tap({50, 50});
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
  // Clearing the text by code must bring the placeholder back as well.
  field.SetText("");
  EXPECT_TRUE(field.placeholder()->enabled());
}

}  // namespace
}  // namespace engine
