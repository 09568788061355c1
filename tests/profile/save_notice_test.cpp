// The red band that tells the player his progress cannot be saved: shown in
// his language while anything is held, gone once it is written.
#include "profile/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "profile/device_services.h"
#include "profile/embedded_texts.h"
#include "profile/text_table.h"
#include "profile/traductions.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game_test {
namespace {

namespace fs = std::filesystem;
using engine::SaveState;
using game::SaveNotice;
using game::TextTable;

// Takes the expected wording from the embedded notices, so rewording a notice does not break the
// tests. The table is parsed on the first call and kept for the later ones.
std::string Notice(int row, int language) {
  static const std::optional<TextTable> table = TextTable::Parse("notices", game::EmbeddedTexts::Notices());
  return table->Text(row, language);
}

class SaveNoticeTest : public ::testing::Test {
 protected:
  // The chosen texts are static. They are reset on both sides so that the Thai set in one test
  // reaches no other.
  SaveNoticeTest() { game::Traductions::Reset(); }
  ~SaveNoticeTest() override { game::Traductions::Reset(); }

  // Called by each test once its folder is prepared, because the state found on disk decides how
  // the store starts. The UI system is requested first so the band has somewhere to be drawn.
  game::DeviceServices& Device() {
    engine::UiSystem::Of(te.engine());
    return te->AddSystem<game::DeviceServices>(engine::AppData(dir.path() / "data", dir.path() / "state"));
  }
  // The band's text, or nothing when there is no band.
  std::optional<std::string> Band() {
    engine::SceneObject* band = te->Find(SaveNotice::kName);
    if (!band) return std::nullopt;
    const engine::Text* text = band->GetComponentInChildren<engine::Text>();
    // A band without a text gives an empty string, which stays distinct from having no band.
    return text ? text->text() : "";
  }

  testing_support::TempDir dir;
  testing_support::TestEngine te;
  testing_support::LogCapture log;
};

TEST_F(SaveNoticeTest, ShownInThePlayersLanguageWhileHeldAndGoneOnceWritten) {
  // A plain file occupies the folder's path, so the database cannot be created there.
  std::ofstream(dir.path() / "data") << "a file where the folder should be";
  game::DeviceServices& device = Device();
  te.Step();
  EXPECT_EQ(Band(), std::nullopt) << "nothing to save yet";

  // False says the value did not reach the disk. It is held and written later.
  EXPECT_FALSE(device.store().SetInt("niveau", 2));
  te.Step();
  EXPECT_EQ(device.saveState(), SaveState::Held);
  EXPECT_EQ(Band(), Notice(SaveNotice::kTextHeld, TextTable::kFrench));

  // Storing the language is followed by reloading the texts, and the band already on screen has to
  // change with them.
  device.store().SetInt("lang", TextTable::kThai);
  game::Traductions::SetTextes(device.store(), "menu");
  te.Step();
  EXPECT_EQ(Band(), Notice(SaveNotice::kTextHeld, TextTable::kThai));
  te->scenes().Register(1, "autre", [](engine::Engine&) {});
  te->LoadSceneNow(1);
  te.Step();
  EXPECT_TRUE(Band()) << "in every scene";

  fs::remove(dir.path() / "data");
  fs::create_directory(dir.path() / "data");
  // Retries are spaced out in time, and six seconds are enough to include one.
  te.RunSeconds(6);  // the next retry writes what was held
  EXPECT_EQ(device.saveState(), SaveState::Saved);
  EXPECT_EQ(Band(), std::nullopt);
  // A second store reads the file itself, which proves that the held value was written and not
  // just remembered.
  engine::SettingsStore written(dir.path() / "data" / engine::SettingsStore::kFileName);
  EXPECT_EQ(written.GetInt("niveau"), 2);
}

TEST_F(SaveNoticeTest, AProfileThatCannotBeReadSaysThisSessionIsNotSaved) {
  // A folder bearing the database's own name: something is there but cannot be read. That gives
  // NotSaved before anything is written, where the blocked folder above gave Held.
  fs::create_directories(dir.path() / "data" / engine::SettingsStore::kFileName);
  game::DeviceServices& device = Device();
  te.Step();
  EXPECT_EQ(device.saveState(), SaveState::NotSaved);
  EXPECT_EQ(Band(), Notice(SaveNotice::kTextNotSaved, TextTable::kFrench));
}

}  // namespace
}  // namespace game_test
