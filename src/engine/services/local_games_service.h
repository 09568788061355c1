// Our own games service, kept on this device in its own SQLite database
// (GamesServiceStore). Sign-in succeeds unless the service is switched off by
// its setting; the player's name is the profile's nickname, or the system
// user's name when there is none, and the picture an Avatar drawn from it.
// Requests are answered on a later frame from the frame loop's input step;
// tests script each kind of request's delay and failure. Without a usable
// database the service is not available and the game goes on without it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/services/games_service.h"
#include "engine/services/games_service_catalog.h"
#include "engine/services/games_service_screen.h"
#include "engine/services/games_service_store.h"

namespace engine {

class SceneObject;

struct LocalGamesServiceSettings {
  std::filesystem::path database;          // a file in the app data folder
  GamesServiceCatalog catalog;
  std::function<std::string()> nickname;   // the profile's nickname, "" when there is none
  bool switchedOn = true;                  // off: every sign-in is refused
};

class LocalGamesService final : public EngineSystem, public GamesService {
 public:
  enum class Request {
    SilentSignIn, SignIn, LoadAchievements, ReportProgress, ReportScore, LoadPlayerScore,
    UserName, UserPicture,  // when the local user's name and picture become known
  };
  static constexpr int kNever = -1;
  // How one kind of request is answered: delayFrames after the request (at
  // least 1), or never (kNever); fail makes it fail. For the name and the
  // picture, delayFrames counts from the sign-in's answer (0: known with it)
  // and fail is not used.
  struct Script {
    int delayFrames = 1;
    bool fail = false;
  };

  LocalGamesService(Engine& engine, LocalGamesServiceSettings settings);

  bool Available() const override { return store_.usable(); }
  void Activate() override;
  void SilentSignIn(std::function<void(SignInStatus)> done) override;
  void SignIn(std::function<void(bool)> done) override;
  void SignOut() override;
  bool SignedIn() const override { return signedIn_; }
  std::optional<std::string> UserName() const override { return userName_; }
  const Image* UserPicture() const override { return userPicture_ ? &*userPicture_ : nullptr; }
  void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) override;
  void ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> done) override;
  void ReportScore(std::int64_t score, std::string_view leaderboardId, std::function<void(bool)> done) override;
  void LoadPlayerScore(std::string_view leaderboardId, std::function<void(std::optional<ScoreRecord>)> done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  // Whether every unlock and score is on disk (they are held while the
  // database cannot take them, and tried again every few seconds).
  SaveState saveState() const { return store_.saveState(); }

  void SetScript(Request request, Script script) { scripts_[request] = script; }
  // The screen shown over the game (GamesServiceOverlay), if any.
  const std::optional<GamesServiceScreen>& openScreen() const { return screen_; }
  void CloseScreen();

  void BeginFrame() override;

 private:
  struct Pending {
    long due;
    std::function<void()> run;
  };

  Script ScriptOf(Request request) const;
  void After(int delayFrames, std::function<void()> run);
  void Answer(Request request, std::function<void(bool failed)> deliver);
  SignInStatus TrySignIn(bool failed);
  std::optional<std::string> PlayerName() const;
  void Show(GamesServiceScreen screen);

  LocalGamesServiceSettings settings_;
  GamesServiceStore store_;
  std::map<Request, Script> scripts_;
  std::vector<Pending> pending_;
  bool signedIn_ = false;
  std::uint64_t session_ = 0;  // changes at every sign-in and sign-out
  std::optional<std::string> userName_;
  std::optional<Image> userPicture_;
  std::optional<GamesServiceScreen> screen_;
  Ref<SceneObject> overlay_;
  double lastRetry_ = 0;
};

}  // namespace engine
