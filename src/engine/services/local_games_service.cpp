/*
 * Plays the part of a remote games service on top of the local store. A request is wrapped by
 * Answer into a callback that waits in pending_ until BeginFrame finds it due, and does its work
 * only then, against the sign-in state of that moment. session_ counts sign-ins and sign-outs, so
 * that a name or picture arriving late for an earlier session is dropped. The service's screens
 * skip the queue and open inside the call.
 */
#include "engine/services/local_games_service.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/avatar.h"
#include "engine/services/games_service_overlay.h"

namespace engine {

namespace {

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::string SystemUserName() {
  char buffer[1024];
  passwd entry{};
  passwd* found = nullptr;
  // A result of 0 with found still null means there is no such user. The name points into the
  // local buffer, so it must be copied into the returned string.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
    return found->pw_name;
  const char* user = std::getenv("USER");
  return user ? user : "";
}

}  // namespace

// store_ reads settings_, not the moved-from parameter, so settings_ has to be declared before
// store_ in the class.
LocalGamesService::LocalGamesService(Engine& engine, LocalGamesServiceSettings settings)
    : EngineSystem(engine), settings_(std::move(settings)), store_(settings_.database, settings_.catalog) {}

LocalGamesService::Script LocalGamesService::ScriptOf(Request request) const {
  auto it = scripts_.find(request);
  if (it != scripts_.end()) return it->second;
  // Without a script the name and picture come at once and the other requests are answered one
  // frame later, none of them failing.
  const bool user = request == Request::UserName || request == Request::UserPicture;
  return Script{user ? 0 : 1, false};
}

void LocalGamesService::After(int delayFrames, std::function<void()> run) {
  // A negative delay drops the callback: it never runs. Zero runs it inside this call, and 3 asked
  // for at frame 100 makes it due at frame 103.
  if (delayFrames < 0) return;
  if (delayFrames == 0) {
    run();
    return;
  }
  pending_.push_back({engine().time().frameCount + delayFrames, std::move(run)});
}

void LocalGamesService::Answer(Request request, std::function<void(bool)> deliver) {
  const Script script = ScriptOf(request);
  // A scripted delay of 0 is raised to 1, so the caller's callback does not run before its request
  // returns. The script is read now, so changing it later does not affect a request already
  // waiting.
  const int delay = script.delayFrames < 0 ? kNever : std::max(1, script.delayFrames);
  After(delay, [deliver = std::move(deliver), failed = script.fail] { deliver(failed); });
}

void LocalGamesService::BeginFrame() {
  const double realTime = engine().time().realTime;
  // While changes are held, a retry runs at most once per kRetrySeconds of real time.
  if (store_.saveState() == SaveState::Held && realTime - lastRetry_ >= SqliteFile::kRetrySeconds) {
    lastRetry_ = realTime;
    store_.Retry();
  }
  const long now = engine().time().frameCount;
  std::vector<Pending> due;
  // Due callbacks are moved out before any runs, since one may make a new request and so grow
  // pending_. The stable partition keeps those due in the order they were asked for.
  auto notDue = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
  std::move(pending_.begin(), notDue, std::back_inserter(due));
  pending_.erase(pending_.begin(), notDue);
  for (Pending& p : due) p.run();
}

// The local service is the only games service of the build: nothing to switch.
void LocalGamesService::Activate() {}

std::optional<std::string> LocalGamesService::PlayerName() const {
  std::string name = settings_.nickname ? settings_.nickname() : "";
  if (name.empty()) name = SystemUserName();
  if (name.empty()) return std::nullopt;
  return name;
}

SignInStatus LocalGamesService::TrySignIn(bool failed) {
  if (!settings_.switchedOn) return SignInStatus::Disabled;
  if (failed || !Available()) return SignInStatus::Failed;
  signedIn_ = true;
  // The callbacks below keep this number and compare it when they run, so a sign-out or a new
  // sign-in in between makes them do nothing.
  const std::uint64_t session = ++session_;
  userName_.reset();
  userPicture_.reset();
  // The result is not used: sign-in succeeds even when the store could only hold the change in
  // memory.
  store_.SetSignedIn(true, Now());
  const std::optional<std::string> name = PlayerName();
  // With the default delay of 0 the name and picture are set before this returns, so the caller's
  // callback already finds them.
  if (name)
    After(ScriptOf(Request::UserName).delayFrames, [this, session, name] {
      if (session_ == session) userName_ = name;
    });
  After(ScriptOf(Request::UserPicture).delayFrames, [this, session, seed = name.value_or("")] {
    if (session_ == session) userPicture_ = Avatar::Generate(seed);
  });
  return SignInStatus::Success;
}

void LocalGamesService::SilentSignIn(std::function<void(SignInStatus)> done) {
  Answer(Request::SilentSignIn, [this, done = std::move(done)](bool failed) { done(TrySignIn(failed)); });
}

void LocalGamesService::SignIn(std::function<void(bool)> done) {
  Answer(Request::SignIn,
         [this, done = std::move(done)](bool failed) { done(TrySignIn(failed) == SignInStatus::Success); });
}

void LocalGamesService::SignOut() {
  if (signedIn_) store_.SetSignedIn(false, Now());
  signedIn_ = false;
  // Requests still waiting are not cancelled; they run later, find signedIn_ false and answer as
  // failed, unless a new sign-in came first.
  ++session_;
  userName_.reset();
  userPicture_.reset();
  CloseScreen();
}

void LocalGamesService::LoadAchievements(std::function<void(std::vector<AchievementState>)> done) {
  Answer(Request::LoadAchievements, [this, done = std::move(done)](bool failed) {
    std::vector<AchievementState> list;
    if (!failed && signedIn_) {
      const auto unlocked = store_.UnlockTimes();
      for (const auto& entry : settings_.catalog.achievements)
        list.push_back({entry.id, unlocked.count(entry.id) > 0});
    }
    done(std::move(list));
  });
}

void LocalGamesService::ReportProgress(std::string_view achievementId, double progress,
                                       std::function<void(bool)> done) {
  Answer(Request::ReportProgress,
         [this, id = std::string(achievementId), progress, done = std::move(done)](bool failed) {
           if (failed || !signedIn_ || !settings_.catalog.HasAchievement(id)) return done(false);
           // Progress of 99.5 is accepted but not stored; 100 goes to the store, and the answer is
           // false when the unlock is only held in memory.
           done(progress < 100 || store_.Unlock(id, Now()));
         });
}

void LocalGamesService::ReportScore(std::int64_t score, std::string_view leaderboardId,
                                    std::function<void(bool)> done) {
  Answer(Request::ReportScore, [this, id = std::string(leaderboardId), score, done = std::move(done)](bool failed) {
    // A score below the best still answers true: the store took it and kept the higher one.
    done(!failed && signedIn_ && settings_.catalog.HasLeaderboard(id) && store_.SubmitScore(id, score));
  });
}

void LocalGamesService::LoadPlayerScore(std::string_view leaderboardId,
                                        std::function<void(std::optional<ScoreRecord>)> done) {
  Answer(Request::LoadPlayerScore, [this, id = std::string(leaderboardId), done = std::move(done)](bool failed) {
    // Three answers differ: no record for a failure or a signed-out player, a record that is not
    // valid for an unknown leaderboard, and a valid one without playerScore when no score exists.
    if (failed || !signedIn_) return done(std::nullopt);
    ScoreRecord record;
    record.valid = settings_.catalog.HasLeaderboard(id);
    if (record.valid)
      if (auto best = store_.BestScore(id)) record.playerScore = PlayerScore{*best, std::to_string(*best)};
    done(record);
  });
}

void LocalGamesService::ShowAchievements() {
  if (!signedIn_) return Log::Warning("games service: sign in to see the achievements");
  Show(GamesServiceScreen::Achievements(settings_.catalog, store_.UnlockTimes()));
}

void LocalGamesService::ShowLeaderboards() {
  if (!signedIn_) return Log::Warning("games service: sign in to see the leaderboards");
  std::map<std::string, std::optional<std::int64_t>> bests;
  // Each leaderboard gets a key, with an empty value when it has no score.
  for (const auto& entry : settings_.catalog.leaderboards) bests[entry.id] = store_.BestScore(entry.id);
  Show(GamesServiceScreen::Leaderboards(settings_.catalog, bests));
}

void LocalGamesService::Show(GamesServiceScreen screen) {
  // Closes the previous screen first, so only one overlay is up at a time.
  CloseScreen();
  screen_ = std::move(screen);
  overlay_ = GamesServiceOverlay::Build(engine(), *screen_, [this] { CloseScreen(); });
}

void LocalGamesService::CloseScreen() {
  // Also reached from the overlay's own close button, through the callback given in Show; with no
  // overlay there is nothing to destroy.
  if (SceneObject* overlay = overlay_.get()) engine().Destroy(*overlay);
  overlay_.reset();
  screen_.reset();
}

}  // namespace engine
