// The profile's fixture with the silent audio output and a windowless
// renderer on a 720 x 1280 screen, and a "Sons" spawned from the real
// template's tree but with short tones for clips: building the real bank
// takes seconds, the tones nothing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "profile/persistent_objects.h"
#include "profile/progression.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "profile/traductions.h"
#include "profile_fixture.h"

namespace game_test {

// One channel of constant, non-zero samples; 0.5 s at 8000 Hz is 4000 of them. Every call makes a
// new clip, so tests can tell clips apart by reference even when names and lengths agree.
inline engine::ClipRef Tone(const std::string& name, float seconds) {
  constexpr int kRate = 8000;
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(seconds * kRate), 1000);
  return std::make_shared<const engine::AudioClip>(name, kRate, 1, std::move(pcm));
}

// Numbers the names from 0: "clang" with a count of 3 gives clang0, clang1 and clang2.
inline std::vector<engine::ClipRef> Tones(const std::string& name, int count, float seconds) {
  std::vector<engine::ClipRef> clips;
  for (int i = 0; i < count; ++i) clips.push_back(Tone(name + std::to_string(i), seconds));
  return clips;
}

// The clips of the real template, as tones of about the same lengths.
inline engine::SceneObject& BuildToneSons(engine::Engine& engine) {
  engine::SceneObject& root = game::SonsTemplate::Build(engine, nullptr);
  game::SonsManageur& s = *root.GetComponent<game::SonsManageur>();
  s.ClingClip = Tone("cling", 0.8f);
  s.ClickClip = Tone("click", 0.05f);
  s.SwooshClip = Tone("swoosh", 0.4f);
  s.RouleIntro = Tone("introRoll", 2.0f);
  s.ZoomInClip = Tone("zoomIn", 0.5f);
  s.ZoomOutClip = Tone("zoomOut", 0.5f);
  s.CoinClip = Tone("coin", 1.0f);
  // Tests depend on these list sizes: the clang rotation wraps after three, index 4 is the last
  // bad commentary, and the end-of-match lists need a sixth clip that is not drawn.
  s.Clang = Tones("clang", 3, 0.5f);
  s.CarreauClip = Tones("carreau", 4, 0.8f);
  s.Roule = Tones("roll", 4, 2.0f);
  s.CommentairesBons = Tones("good", 7, 1.0f);
  s.CommentairesMauvais = Tones("bad", 5, 1.0f);
  s.CommentairesVictoire = Tones("victory", 6, 1.5f);
  s.CommentairesDefaite = Tones("defeat", 6, 1.5f);
  // Child object names with the length of their clip in seconds. FondCommentaires must stay longer
  // than 50 s, because the background commentary starts that far in.
  const std::pair<const char*, float> channelClips[] = {
      {"FondCommentaires", 75.0f}, {"Cigales", 12.0f}, {"Pouet", 0.5f}, {"DingDong", 1.5f}, {"Siffl", 0.8f}};
  for (const auto& [objet, seconds] : channelClips) {
    if (engine::Transform* t = root.transform().Find(objet))
      t->object().GetComponent<game::SourceAudio>()->channel().SetClip(Tone(objet, seconds));
  }
  // The new room sound sits on the root object itself, so the search through the children above
  // does not reach it.
  if (auto* client = root.GetComponent<game::SourceAudio>()) client->channel().SetClip(Tone("newRoom", 0.6f));
  return root;
}

class SonsFixture : public ProfileFixture {
 protected:
  SonsFixture() {
    eng().AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    eng().AddSystem<engine::Renderer>(nullptr).SetScreenSize(720, 1280);
    // Spawning "Sons" by name now runs BuildToneSons, so this has to come before the first Spawn.
    eng().templates().Register("Sons", BuildToneSons);
  }
  // The translations are static state that outlives the fixture; the reset keeps one test from
  // changing the next.
  ~SonsFixture() override { game::Traductions::Reset(); }

  engine::Renderer& renderer() { return *eng().GetSystem<engine::Renderer>(); }

  game::SonsManageur& Spawn() {
    engine::SceneObject* root = game::PersistentObjects::FindOrSpawn(eng(), "Sons");
    // An EXPECT, since the ASSERT macros return without a value and do not compile in a function
    // that returns one.
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<game::SonsManageur>();
  }
};

// A fixture with the manager already made, both gauges at 1.
class SonsTest : public SonsFixture {
 protected:
  // The base constructor has already added the audio and renderer systems and registered the
  // template, which Spawn needs.
  SonsTest() : sons(Spawn()) {
    // The gauges are static and many tests change them, so each test sets them again.
    game::Progression::JaugeVoix = 1;
    game::Progression::JaugeCigale = 1;
  }

  static engine::AudioChannel& Ch(const engine::Ref<game::SourceAudio>& source) { return source->channel(); }
  engine::AudioChannel& first() { return Ch(sons.BruitageSource); }
  engine::AudioChannel& second() { return Ch(sons.Bruitage2Source); }

  game::SonsManageur& sons;
};

}  // namespace game_test
