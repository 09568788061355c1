// Every answer of the panel first plays the click; new stars play the toot.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "panneau_fixture.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "profile/source_audio.h"

namespace game_test {
namespace {

using game::Message;

engine::ClipRef Ton(const char* name) {
  // 4000 samples at 8000 a second make half a second of sound at a constant level, long enough to
  // be still playing when a test checks right after the press.
  std::vector<std::int16_t> pcm(4000, 1000);
  return std::make_shared<const engine::AudioClip>(name, 8000, 1, std::move(pcm));
}

// The real "Sons", with short tones on the click and toot channels.
class MessageSonsTest : public PanneauFixture {
 protected:
  MessageSonsTest() {
    // The audio system and the template must be in place before Ouvre builds the scene that uses
    // them. The silent device lets channels report that they play without any sound hardware.
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    eng().templates().Register("Sons", [](engine::Engine& e) -> SceneObject& {
      SceneObject& root = game::SonsTemplate::Build(e, nullptr);
      root.GetComponent<game::SonsManageur>()->ClickClip = Ton("click");
      if (engine::Transform* t = root.transform().Find("Pouet"))
        t->object().GetComponent<game::SourceAudio>()->channel().SetClip(Ton("pouet"));
      return root;
    });
  }
  engine::AudioChannel& Canal(const engine::Ref<game::SourceAudio>& source) { return source->channel(); }
  game::SonsManageur& sons() { return *Principal::Sons->GetComponent<game::SonsManageur>(); }
};

TEST_F(MessageSonsTest, EveryButtonClicks) {
  Ouvre();
  ASSERT_TRUE(sons().ClickSource);
  // The buttons are pressed in this order on one panel, so each entry starts from the screen the
  // previous ones left. "no" comes twice to cover two different starting screens.
  const std::pair<const char*, std::function<void(Message&)>> boutons[] = {
      {"pause", [](Message& m) { m.SwitchPause(); }},
      {"mode", [](Message& m) { m.RetourBoutonMode(); }},
      {"touch", [](Message& m) { m.RetourTactile(); }},
      {"vibrations", [](Message& m) { m.RetourVibrations(); }},
      {"no", [](Message& m) { m.RetourNon(); }},
      {"no again", [](Message& m) { m.RetourNon(); }},
      {"gyroscope", [](Message& m) { m.RetourGyro(); }},
      {"test", [](Message& m) { m.RetourTestGyro(); }},
      {"ok", [](Message& m) { m.RetourOk(); }},
      {"yes", [](Message& m) { m.RetourOui(); }},
  };
  for (const auto& [nom, appui] : boutons) {
    // Silences the previous button's tone, which would otherwise still be playing and let a button
    // without a click pass.
    Canal(sons().ClickSource).Stop();
    appui(m());
    EXPECT_TRUE(Canal(sons().ClickSource).playing()) << nom;
  }
}

TEST_F(MessageSonsTest, NewStarsToot) {
  // The saved level and its stars are written before Ouvre, so the victory is judged against them.
  store().SetInt("level", 2);
  store().SetInt("niveau", 2);
  store().SetString("2", "000");
  Ouvre();
  Principal::ScoreBlanc = 13;
  m().Affiche("Victoire");
  EXPECT_TRUE(Canal(sons().PouetSource).playing());
}

}  // namespace
}  // namespace game_test
