/*
 * Builds the tree of sound objects: a root with the sound manager, then one child per row of the
 * channel table, each with its own audio source. Register gives the engine a builder that loads
 * the bank for the current language and hands it to Build, or hands it null when there is no audio
 * system. Build works in a fixed order: manager, channels, the root's own source, and last the
 * bank for the manager.
 */
#include "profile/sons_template.h"

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "profile/commentaires.h"
#include "profile/sons_manageur.h"
#include "profile/source_audio.h"
#include "profile/traductions.h"

namespace game {

namespace {

using BankClip = const engine::ClipRef& (engine::SoundBank::*)() const;

struct Canal {
  const char* objet;
  // A getter to call on a bank, not a clip, so this constant table serves whichever bank Build is
  // given.
  BankClip clip;  // null: the manager gives it its clips
  float volume;
  bool loop;
};

// The channels' own settings. The effects and commentary channels get their
// volume from the manager's operations; the others play at these.
constexpr std::array<Canal, 11> kCanaux = {{
    {"Bruitages", nullptr, 1.0f, false},
    {"Bruitages2", nullptr, 0.7f, false},
    {"Commentaires", nullptr, 1.0f, false},
    {"FondCommentaires", &engine::SoundBank::commentary, 0.5f, true},
    {"Cigales", &engine::SoundBank::cicadas, 1.0f, true},
    {"Click", nullptr, 0.5f, false},
    {"ClingScore", nullptr, 0.6f, false},
    {"ClangBoule", nullptr, 0.5f, false},
    {"Pouet", &engine::SoundBank::horn, 0.6f, false},
    {"DingDong", &engine::SoundBank::dingDong, 0.7f, false},
    {"Siffl", &engine::SoundBank::whistle, 0.7f, false},
}};
constexpr float kVolumeSonClient = 0.6f;

engine::AudioChannel MakeChannel(engine::AudioSystem& audio, engine::ClipRef clip, float volume, bool loop) {
  engine::AudioChannel channel = audio.CreateChannel();
  channel.SetClip(std::move(clip));
  channel.SetVolume(volume);
  channel.SetLoop(loop);
  return channel;
}

}  // namespace

void SonsTemplate::Register(engine::Engine& engine) {
  engine.templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
    auto* audio = e.GetSystem<engine::AudioSystem>();
    return Build(e, audio ? &audio->LoadBank(SonsManageur::Voix(Traductions::Langue()), Commentaires::Lignes) : nullptr);
  });
}

engine::SceneObject& SonsTemplate::Build(engine::Engine& engine, const engine::SoundBank* bank) {
  engine::SceneObject& root = engine.CreateObject("Sons");
  // Added before the audio check, so the root has its manager even when Build returns early
  // without channels.
  SonsManageur& sons = root.AddComponent<SonsManageur>();
  auto* audio = engine.GetSystem<engine::AudioSystem>();
  if (!audio) {
    engine::Log::Warning("No audio system: the game plays no sound");
    return root;
  }
  for (const Canal& canal : kCanaux) {
    // The clip is null without a bank or without a getter: "Click" starts empty even with a bank,
    // while "Cigales" gets what cicadas() returns.
    engine::ClipRef clip = bank && canal.clip ? (bank->*canal.clip)() : nullptr;
    engine.CreateObject(canal.objet, &root)
        .AddComponent<SourceAudio>(MakeChannel(*audio, std::move(clip), canal.volume, canal.loop));
  }
  // This source sits on the root itself, not on a child, and the manager is given it directly.
  sons.SonClientSource = root.AddComponent<SourceAudio>(
      MakeChannel(*audio, bank ? bank->newRoom() : nullptr, kVolumeSonClient, false));
  // Comes after the loop, when the channels that wait for the manager's clips exist.
  if (bank) sons.UseBank(*bank);
  return root;
}

}  // namespace game
