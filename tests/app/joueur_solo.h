// A person at the solo match: every answer, aim and throw goes through
// scripted mouse frames into Input, the UI and the match's own input
// handling, on an engine put together as the app puts it together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/image.h"
#include "engine/core/vec.h"
#include "engine/input/input_script.h"
#include "engine/render/window.h"
#include "engine/services/local_games_service.h"
#include "match/message.h"
#include "profile/device_services.h"
#include "profile/social_settings.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace engine {
class Renderer;
class SceneObject;
}

namespace app {

class JoueurSolo {
 public:
  // A match lasts some thousands of frames; past this it is stuck.
  static constexpr int kMaxFrames = 60000;

  // With `pictures` the match is drawn on a headless window of that size,
  // but only when Capture() asks (a drawn frame costs a tenth of a second).
  // With `dossier` the settings and files live there rather than in `dir`,
  // so a second run can find what a first one kept.
  JoueurSolo(int width, int height, bool pictures = false, const std::filesystem::path* dossier = nullptr);
  ~JoueurSolo();

  engine::Engine& eng() { return te.engine(); }
  engine::SettingsStore& store() { return device.store(); }
  game::Message& message();
  // Whether pictures were asked for and the headless window opened.
  bool drawing() const;
  engine::Image Capture();

  // Where the match is, for a failure message.
  std::string Ou();

  void Souris(engine::Vec2 p, bool bouton, int n = 1);
  bool Cliquable(int widget);
  // Moves onto a panel button, presses and releases it.
  void Clique(int widget);
  void Clique(engine::SceneObject& bouton);
  engine::Vec2 Ecran(engine::Vec3 p);

  // The object in hand is the player's to throw: the jack of a mène the
  // player begins, or a ball on the white side's turn.
  static bool AMoi();
  // Presses on the court at a point, holds until the target view has grown
  // and lets go. `tenu` runs while the view is grown, before the release.
  // Returns false when the view never grew.
  bool Lance(engine::Vec3 cible, const std::function<void()>& tenu = nullptr);
  // Where the player aims: the jack at a middle length, a ball just short
  // of the jack so it rolls up to it.
  engine::Vec3 Cible();

  // Plays until the match's result is on the panel: answers the coin toss
  // (heads), acknowledges the messages, throws on the player's turns.
  // `chaqueImage` runs after every frame step. Returns false when stuck.
  bool Joue(const std::function<void()>& chaqueImage = nullptr);
  // Answers the panel when it waits for the player: the coin toss (heads)
  // and the OK of the toss result and of a jack to throw again. Returns
  // whether it clicked.
  bool Repond();
  // Where the mouse rests between clicks: on the court, off every button.
  engine::Vec2 Repos() const;
  // Clicks the answer buttons until the panel shows `affichage`.
  bool Jusqua(int affichage, int bouton);

  std::optional<std::int64_t> Meilleur();
  bool Reussi(const std::string& id);

  testing_support::TempDir dir;

 private:
  // Before the engine: the renderer draws into it until the engine goes.
  std::unique_ptr<engine::Window> window_;

 public:
  testing_support::TestEngine te;
  game::SocialSettings settings = game::SocialSettings::Defaults();
  game::DeviceServices& device;
  engine::LocalGamesService& service;
  std::shared_ptr<engine::InputScript> script = std::make_shared<engine::InputScript>();
  int width, height;
  int frames = 0;
  int lancers = 0;

 private:
  engine::Renderer* renderer_ = nullptr;
  std::function<void()> chaqueImage_;
};

}  // namespace app
