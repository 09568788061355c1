// engine/services: the outside services the game talks to.
//   GamesService        what the game asks of a games service: sign-in, the local
//                       user's name and picture, achievements, leaderboards and the
//                       service's own screens
//   LocalGamesService   our games service, kept in its own SQLite database in the
//                       app data folder (GamesServiceStore)
//   GamesServiceCatalog the achievements and leaderboards a service knows
//   GamesServiceScreen  what the service's achievements and leaderboards screens list
//   Avatar              the picture drawn from a player's name
// Every request is answered on a later frame, from the frame loop's input step,
// as a remote service's answers would arrive: never inside the call itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/image.h"

namespace engine {

enum class SignInStatus { Success, Failed, Disabled };
const char* SignInStatusName(SignInStatus status);  // "Success", "Failed", "Disabled"

struct AchievementState {
  std::string id;
  bool completed = false;
};

// The player's own row of a leaderboard.
struct PlayerScore {
  std::int64_t value = 0;
  std::string formattedValue;
};

// The answer to a read of the player's own score. Not valid for a leaderboard
// the service does not know; playerScore is absent when the player has none.
struct ScoreRecord {
  bool valid = false;
  std::optional<PlayerScore> playerScore;
};

class GamesService {
 public:
  virtual ~GamesService() = default;

  // False when the service cannot run on this launch: the game goes on without it.
  virtual bool Available() const = 0;

  // Makes this the platform's games service; done before each sign-in.
  virtual void Activate() = 0;
  // Sign-in that may prompt the player at most once.
  virtual void SilentSignIn(std::function<void(SignInStatus)> done) = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void SignOut() = 0;

  // The local user: name and picture are absent until the service knows them.
  virtual bool SignedIn() const = 0;
  virtual std::optional<std::string> UserName() const = 0;
  virtual const Image* UserPicture() const = 0;

  // Every achievement the service knows; an empty list on failure.
  virtual void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) = 0;
  // Progress in percent; 100 unlocks.
  virtual void ReportProgress(std::string_view achievementId, double progress,
                              std::function<void(bool success)> done) = 0;
  virtual void ReportScore(std::int64_t score, std::string_view leaderboardId,
                           std::function<void(bool success)> done) = 0;
  // The player-centred, one-row, all-time read of the public collection;
  // no record at all when the request fails.
  virtual void LoadPlayerScore(std::string_view leaderboardId,
                               std::function<void(std::optional<ScoreRecord>)> done) = 0;

  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace engine
