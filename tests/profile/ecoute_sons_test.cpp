/*
 * Opens the listening page as the first scene and presses its buttons with simulated mouse events.
 * A button's object name is also the text its operation logs, argument included, so one list of
 * strings serves to find each button and to check what it did.
 */
#include "profile/ecoute_sons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "sons_fixture.h"

namespace game_test {
namespace {

TEST_F(SonsFixture, ListeningPageHasAButtonThatPlaysEachOperation) {
  // Stored before the load, so the page has to pick the language up by itself.
  ASSERT_TRUE(store().SetInt("lang", 2));
  game::EcouteSons::RegisterScene(eng());
  eng().LoadSceneNow(game::EcouteSons::kScene);
  EXPECT_EQ(game::Traductions::Langue(), 2) << "started directly, in the stored language";
  te.Step();  // lays the page out
  engine::SceneObject* page = eng().Find("Boutons");
  ASSERT_NE(page, nullptr);
  const std::string ops[] = {
      "PlayClick", "PlayCling", "PlayClang", "PlayPouet", "PlayDingDong", "PlaySifflet", "PlaySonClient",
      "PlayCoin", "PlayZoomIn", "PlayZoomOut", "PlaySwoosh 0.1", "PlaySwoosh 0.5", "PlayRoule", "StopRoule",
      "PlayCarreau 1.5", "PlayCarreau 5", "PlayCarreau 15", "PlayCigales", "VolumeCigales",
      "ChangeNiveauCigales -3", "ChangeNiveauCigales 3", "StopCigales", "PlayCommentaires", "VolumeVoix",
      "BaisseCommentairesFond", "MonteCommentairesFond", "StopCommentaires", "CommentaireBon",
      "CommentaireMauvais", "CommentaireVictoire", "CommentaireDefaite"};
  // The loop below looks buttons up by name and would pass over an extra one; the count catches
  // it.
  ASSERT_EQ(page->transform().childCount(), static_cast<int>(std::size(ops)));

  engine::EventSystem& events = engine::UiSystem::Of(eng()).events();
  const engine::Rect screen{0, 0, 720, 1280};
  for (const std::string& op : ops) {
    SCOPED_TRACE(op);
    engine::Transform* bouton = page->transform().Find(op);
    ASSERT_NE(bouton, nullptr);
    const engine::Vec2 at = engine::RectTransform::Of(bouton->object()).worldRect().center();
    EXPECT_TRUE(screen.Contains(at)) << "on the screen";
    // Cleared before each press, so the count of 1 belongs to this button alone.
    log.Clear();
    // Press and release at the same point make a click.
    events.PointerDown(engine::EventSystem::kMouse, at);
    events.PointerUp(engine::EventSystem::kMouse, at);
    EXPECT_EQ(log.Count("Ecoute des sons: " + op), 1);
    te.Step();
  }
  EXPECT_NE(eng().Find("Sons"), nullptr);
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
}

}  // namespace
}  // namespace game_test
