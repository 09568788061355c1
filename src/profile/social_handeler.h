// The game's link to the games service, component of the persistent object
// "Social". It signs the player in (silently at start when the profile asks
// for it, or from the menu's games-service page) and out, posts the highest
// solo level and the multiplayer points to their leaderboards one post at a
// time, unlocks the 34 achievements and re-reports those earned after each
// sign-in, and hands the player's name, picture and online solo level to the
// games-service page through the statics of UiMenu10Etat. Every request is
// skipped where no games service exists (none registered, or it could not
// start); every answer arrives on a later frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/ref.h"
#include "engine/services/games_service.h"
#include "profile/social_settings.h"

namespace game {

class SocialHandeler : public engine::Component {
 public:
  static constexpr double kNameWaitSeconds = 5;
  static constexpr double kPictureWaitSeconds = 6;
  static constexpr double kReportSpacingSeconds = 3;

  explicit SocialHandeler(SocialSettings settings = SocialSettings::Defaults());

  bool Authenticated() const;
  bool Authenticating() const { return mAuthenticating; }

  void SilentAuthentication();
  void Authenticate();
  void SignOut();
  void InitAchievments();
  void GetLeaderboardSolo();
  void ReussiteParNiveau(int Reussite);
  void ReussiteParNivMJ(int nivMj);
  std::string RetourneReussiteParNiveau(int Reussite) const;
  std::string RetourneReussiteParNiveauMJ(int nivMj) const;
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void PostToLeaderboardSolo();
  void PostToLeaderboardMulti();

  bool posting() const { return mPosting; }
  int onlineNiv() const { return OnlineNiv; }
  const std::string& onlineNom() const { return OnlineNom; }
  const std::optional<engine::Image>& onlineImage() const { return OnlineImage; }
  const std::vector<std::string>& unlockedAchievements() const { return mUnlockedAchievements; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void InitThaiCalendarCrashFix(std::string_view systemLanguage);
  engine::Routine VerifieUnlocked();
  engine::Routine WaitNom();
  engine::Routine WaitImage();
  void SetInfos();
  void UnlockAchievement(const std::string& achId);

  void OnSilentSignIn(engine::SignInStatus status);
  void SignInAnswered(bool success, const char* failure);
  void AfterSignIn();
  void OnSoloScore(const std::optional<engine::ScoreRecord>& data);
  void OnAchievements(const std::vector<engine::AchievementState>& list);
  void OnUnlock(const std::string& achId, bool success);
  void Post(bool solo);
  void OnPosted(bool solo, int score, bool success);

  bool HasService() const { return service_ && service_->Available(); }
  bool IsUnlocked(std::string_view achId) const;
  std::string PlatformName() const;
  engine::Ref<SocialHandeler> Self() { return engine::Ref<SocialHandeler>(this); }

  SocialSettings settings_;
  engine::GamesService* service_ = nullptr;

  bool mAuthenticating = false;
  bool mPosting = false;
  std::int32_t OnlineNiv = -2;
  std::string OnlineNom;
  std::optional<engine::Image> OnlineImage;
  std::vector<std::string> mUnlockedAchievements;
};

}  // namespace game
