/*
 * Runs the sign-in to the games service and passes the player's name, picture and solo level to
 * the menu page. Start loads the profile and may sign in silently, Authenticate signs in on
 * request, and both end in SignInAnswered, which on success starts the waits, the score request
 * and the achievement check. Service callbacks hold Self() and test it, since the object may be
 * gone when the answer comes. mAuthenticating turns away a repeated Authenticate and mPosting a
 * second post until the answer is in.
 */
#include "profile/social_handeler.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/local_games_service.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/ui_menu10_etat.h"

namespace game {

using engine::Log;

namespace {

const char* BoolText(bool on) { return on ? "True" : "False"; }

// A score's text as a level: a whole decimal number of 32 bits, not negative.
std::optional<std::int32_t> ReadLevel(std::string_view text) {
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12" gives 12, while "1,200", "12 pts", "-3", an empty text
  // or a number past 32 bits gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

SocialHandeler::SocialHandeler(SocialSettings settings) : settings_(std::move(settings)) {}

// The service may be absent, so uses of service_ below sit behind HasService or Authenticated.
void SocialHandeler::Awake() { service_ = engine().GetSystem<engine::LocalGamesService>(); }

void SocialHandeler::Start() {
  // Has to come before the test of ResterConnect, which is false until a load; an absent key then
  // makes it true.
  Progression::Load();
  engine().DontDestroyOnLoad(object());
  OnlineImage.reset();
  // -2 stands for no answer yet and -1 for no score on the board; SetInfos passes -1 to the page
  // but not -2.
  OnlineNiv = -2;
  OnlineNom = "";
  if (DeviceServices* device = DeviceServices::Of(engine())) InitThaiCalendarCrashFix(device->language().code());
  if (Progression::ResterConnect) SilentAuthentication();
}

// Devices set to Thai need the Buddhist calendar set up before the service is
// used; our build has nothing to set up and only says so.
void SocialHandeler::InitThaiCalendarCrashFix(std::string_view systemLanguage) {
  if (systemLanguage == "th") Log::Warning("**** THAI *****");
}

std::string SocialHandeler::PlatformName() const {
  DeviceServices* device = DeviceServices::Of(engine());
  return engine::PlatformIdentity::Name(device ? device->identity().platform() : engine::Platform::Other);
}

bool SocialHandeler::Authenticated() const { return HasService() && service_->SignedIn(); }

bool SocialHandeler::IsUnlocked(std::string_view achId) const {
  return std::find(mUnlockedAchievements.begin(), mUnlockedAchievements.end(), achId) != mUnlockedAchievements.end();
}

// ---- sign-in ----

void SocialHandeler::SilentAuthentication() {
  if (!HasService()) return;
  Log::Info("----------Silent Auth---------------");
  service_->Activate();
  // Flag and page state are set before the request, so an answer given within the call itself
  // would not be overwritten by them.
  mAuthenticating = true;
  UiMenu10Etat::etat = UiMenu10Etat::ConnexionEnCours;
  service_->SilentSignIn([self = Self()](engine::SignInStatus status) {
    if (self) self->OnSilentSignIn(status);
  });
}

void SocialHandeler::OnSilentSignIn(engine::SignInStatus status) {
  Log::Info("Silent Auth result => ", engine::SignInStatusName(status));
  SignInAnswered(status == engine::SignInStatus::Success, "Failed to sign in: ");
}

void SocialHandeler::Authenticate() {
  if (Authenticated() || mAuthenticating) {
    Log::Warning("Ignoring repeated call to Authenticate().");
    return;
  }
  Log::Warning("Authenticating....");
  mAuthenticating = true;
  UiMenu10Etat::etat = UiMenu10Etat::ConnexionEnCours;
  // Without a service nobody would answer: the sign-in fails at once.
  if (!HasService()) return SignInAnswered(false, "Failed to sign in ");
  service_->Activate();
  service_->SignIn([self = Self()](bool success) {
    if (self) self->SignInAnswered(success, "Failed to sign in ");
  });
}

// The common end of both sign-in paths. The flag is cleared on failure too, or Authenticate would
// refuse the next try. On success etat is not changed here; a solo post that succeeds later sets
// it to Synchro.
void SocialHandeler::SignInAnswered(bool success, const char* failure) {
  mAuthenticating = false;
  if (success) {
    Log::Info("Login successful! ", PlatformName());
    AfterSignIn();
  } else {
    Log::Warning(failure, PlatformName());
    UiMenu10Etat::etat = UiMenu10Etat::ConnectFailed;
  }
}

// None of these waits for another: name, picture and level each call SetInfos as they arrive, so
// the page fills in piece by piece.
void SocialHandeler::AfterSignIn() {
  StartRoutine(WaitNom());
  StartRoutine(WaitImage());
  GetLeaderboardSolo();
  InitAchievments();
}

void SocialHandeler::SignOut() {
  if (HasService()) service_->SignOut();
  UiMenu10Etat::etat = UiMenu10Etat::Disconnected;
}

// ---- name, picture and the page ----

// Both waits run on the clock of the active scene, so a scene change during
// one restarts that clock and lengthens the wait.
engine::Routine SocialHandeler::WaitNom() {
  auto name = [this] { return HasService() ? service_->UserName() : std::nullopt; };
  if (auto known = name()) {
    OnlineNom = *known;
    SetInfos();
    co_return;
  }
  const double deadline = time().timeSinceLevelLoad + kNameWaitSeconds;
  // Ends at the deadline or as soon as a name is there; asking name() once more below tells which
  // of the two it was.
  co_await engine::Until([this, name, deadline] { return time().timeSinceLevelLoad > deadline || name(); });
  if (auto known = name()) {
    OnlineNom = *known;
    SetInfos();
    Log::Warning("Nom trouvé => ", OnlineNom);
  } else {
    Log::Warning("Impossible de trouver le nom");
  }
}

// Takes the same course as WaitNom: a picture already there is used at once, otherwise the routine
// waits for one until its own deadline.
engine::Routine SocialHandeler::WaitImage() {
  auto picture = [this] { return HasService() ? service_->UserPicture() : nullptr; };
  if (const engine::Image* known = picture()) {
    OnlineImage = *known;
    SetInfos();
    co_return;
  }
  const double deadline = time().timeSinceLevelLoad + kPictureWaitSeconds;
  co_await engine::Until([this, picture, deadline] { return time().timeSinceLevelLoad > deadline || picture(); });
  if (const engine::Image* known = picture()) {
    OnlineImage = *known;
    SetInfos();
  } else {
    Log::Warning("Impossible de trouver l'image");
  }
}

void SocialHandeler::SetInfos() {
  // In another scene the results simply stay in the Online fields. On the menu, an empty name, a
  // missing picture or level -2 leaves the page's own value in place.
  if (engine().activeScene().name != "menu") return;
  if (!OnlineNom.empty()) UiMenu10Etat::MenuNom = OnlineNom;
  if (OnlineImage) UiMenu10Etat::MenuImage = OnlineImage;
  if (OnlineNiv == -2) {
    Log::Info("========> Menu niv => ", OnlineNiv);
  } else {
    Log::Info("========> Set Menu niv => ", OnlineNiv);
    UiMenu10Etat::MenuNiv = OnlineNiv;
  }
}

// ---- own solo score ----

void SocialHandeler::GetLeaderboardSolo() {
  Log::Info("GetLeaderboardSolo()");
  if (HasService())
    service_->LoadPlayerScore(settings_.soloLeaderboard, [self = Self()](std::optional<engine::ScoreRecord> data) {
      if (self) self->OnSoloScore(data);
    });
  // Pushes what is known now without waiting for the score; OnSoloScore pushes again once the
  // level is in.
  SetInfos();
}

// Null data leaves OnlineNiv as it was. An invalid answer, or a valid one without a player score,
// sets -1, and a text that ReadLevel refuses keeps the earlier level.
void SocialHandeler::OnSoloScore(const std::optional<engine::ScoreRecord>& data) {
  if (!data) {
    Log::Info("data null");
    return;
  }
  if (!data->playerScore) Log::Info("data.PlayerScore null");
  if (data->valid) Log::Info("data.Valid");
  if (!data->valid) {
    OnlineNiv = -1;
    Log::Info("No scores loaded");
  } else if (data->playerScore) {
    Log::Info("Received score solo => ", data->playerScore->formattedValue);
    if (auto level = ReadLevel(data->playerScore->formattedValue)) OnlineNiv = *level;
  } else {
    Log::Info("data.PlayerScore null: No scores loaded");
    OnlineNiv = -1;
  }
  // The page takes the level as it arrives: waiting for the next push would
  // leave it offering to post a lower level over the one just read.
  SetInfos();
}

// ---- achievements ----

std::string SocialHandeler::RetourneReussiteParNiveau(int Reussite) const {
  // Entries count from 1 and the array from 0, so entry 1 is achievements[0]. Outside the range
  // the id is empty, which ReussiteParNiveau takes as nothing to unlock.
  if (Reussite < 1 || Reussite > SocialSettings::kAchievements) return "";
  return settings_.achievements[Reussite - 1];
}

std::string SocialHandeler::RetourneReussiteParNiveauMJ(int nivMj) const {
  const auto& steps = SocialSettings::kPointSteps;
  // Only the exact value of a step has an entry; points between two steps give an empty id. The
  // third step, at index 2, maps to kFirstPointsEntry + 2.
  auto it = std::find(steps.begin(), steps.end(), nivMj);
  if (it == steps.end()) return "";
  return RetourneReussiteParNiveau(SocialSettings::kFirstPointsEntry + static_cast<int>(it - steps.begin()));
}

void SocialHandeler::ReussiteParNiveau(int Reussite) {
  const std::string id = RetourneReussiteParNiveau(Reussite);
  if (!id.empty()) UnlockAchievement(id);
}

void SocialHandeler::ReussiteParNivMJ(int nivMj) {
  const std::string id = RetourneReussiteParNiveauMJ(nivMj);
  if (!id.empty() && !IsUnlocked(id)) UnlockAchievement(id);
}

void SocialHandeler::UnlockAchievement(const std::string& achId) {
  // The id joins the list only in OnUnlock, once the service has confirmed it, so a failed report
  // can be made again.
  if (!Authenticated() || IsUnlocked(achId)) return;
  service_->ReportProgress(achId, 100, [self = Self(), achId](bool success) {
    if (self) self->OnUnlock(achId, success);
  });
}

void SocialHandeler::OnUnlock(const std::string& achId, bool success) {
  if (!success) {
    Log::Info("Reussite error ! => ", achId);
    return;
  }
  Log::Info("Reussite success ! => ", achId);
  // Tested again because OnAchievements may have added the id while the report was under way.
  if (!IsUnlocked(achId)) mUnlockedAchievements.push_back(achId);
}

void SocialHandeler::InitAchievments() {
  // Ids left from an earlier sign-in would keep this player's achievements from being reported.
  mUnlockedAchievements.clear();
  if (HasService())
    service_->LoadAchievements([self = Self()](std::vector<engine::AchievementState> list) {
      if (self) self->OnAchievements(list);
    });
  StartRoutine(VerifieUnlocked());
}

void SocialHandeler::OnAchievements(const std::vector<engine::AchievementState>& list) {
  if (list.empty()) {
    Log::Info("No achievements returned...");
    return;
  }
  for (const auto& a : list)
    if (a.completed && !IsUnlocked(a.id)) mUnlockedAchievements.push_back(a.id);
}

// Lists what the player has earned from the unlocked list of this moment, then
// reports one entry every few seconds; each report checks the list again, by
// which time the service's answer has filled it.
engine::Routine SocialHandeler::VerifieUnlocked() {
  std::vector<int> solo;
  // Stops one short of Niveau: 4 gives entries 1, 2 and 3, and from 26 upwards the loop ends at
  // 25.
  for (int n = 1; n <= Progression::Niveau - 1 && n <= 25; ++n)
    if (!IsUnlocked(RetourneReussiteParNiveau(n))) solo.push_back(n);
  // Entries 26 and 27 go by Niveau itself, so 50 is enough for the first and 500 for the second.
  if (Progression::Niveau >= 50 && !IsUnlocked(RetourneReussiteParNiveau(26))) {
    solo.push_back(26);
    Log::Error("UNLOCK NIVEAU 50 CODE => ", RetourneReussiteParNiveau(26));
  }
  if (Progression::Niveau >= 500 && !IsUnlocked(RetourneReussiteParNiveau(27))) {
    solo.push_back(27);
    Log::Error("UNLOCK NIVEAU 500 CODE => ", RetourneReussiteParNiveau(27));
  }
  std::vector<int> multi;
  for (int p : SocialSettings::kPointSteps)
    if (Progression::NiveauMj >= p && !IsUnlocked(RetourneReussiteParNiveauMJ(p))) multi.push_back(p);

  co_await engine::EndOfFrame();
  // Solo entries go out before the points ones. Each passes through UnlockAchievement, which drops
  // it if the player is no longer signed in or the id has been listed meanwhile.
  for (int n : solo) {
    ReussiteParNiveau(n);
    co_await engine::Seconds(kReportSpacingSeconds);
  }
  for (int p : multi) {
    ReussiteParNivMJ(p);
    co_await engine::Seconds(kReportSpacingSeconds);
  }
}

// ---- leaderboards ----

void SocialHandeler::PostToLeaderboardSolo() { Post(true); }

void SocialHandeler::PostToLeaderboardMulti() { Post(false); }

void SocialHandeler::Post(bool solo) {
  // One flag serves both boards: a multi post asked for while a solo one is under way is dropped,
  // not queued.
  if (mPosting || !HasService()) return;
  const int score = solo ? Progression::Niveau : Progression::NiveauMj;
  Log::Info(solo ? "Poste score solo " : "Poste score multi", score);
  if (!Authenticated()) {
    Log::Warning("Not reporting score, auth = ", BoolText(Authenticated()));
    return;
  }
  // Set only after the sign-in test, because a return with the flag set would block later posts;
  // OnPosted clears it.
  mPosting = true;
  service_->ReportScore(score, solo ? settings_.soloLeaderboard : settings_.multiLeaderboard,
                        [self = Self(), solo, score](bool success) {
                          if (self) self->OnPosted(solo, score, success);
                        });
}

void SocialHandeler::OnPosted(bool solo, int score, bool success) {
  Log::Info(solo ? "Poste score solo: " : "Poste score multi: ", score, success ? " success" : " failed");
  mPosting = false;
  // The page shows the solo board alone, so a multi post only frees the flag.
  if (!solo) return;
  if (success) {
    UiMenu10Etat::etat = UiMenu10Etat::Synchro;
    // The score captured when the post was made, as Niveau may have risen since.
    UiMenu10Etat::MenuNiv = score;
  } else {
    UiMenu10Etat::etat = UiMenu10Etat::PostFailed;
  }
}

// ---- the service's screens ----

void SocialHandeler::ShowAchievementsUI() {
  // While signed out the request is dropped without a log.
  if (Authenticated()) service_->ShowAchievements();
}

void SocialHandeler::ShowLeaderboardUI() {
  if (Authenticated()) service_->ShowLeaderboards();
}

}  // namespace game
