// game/profile: the player's profile and the app services around it.
//   Progression       the profile and settings as class statics, mirrored key
//                     by key in the settings store; star codes, the font-size
//                     table and the favourite players
//   DeviceServices    the engine system that owns the store, the app data
//                     folder, the platform identity, language, reachability
//                     and the usage-event sink
//   Lancement         the start-up scene's controller (scene 0, built by
//                     LancementScene); ProfileScenes registers it, the "Fade"
//                     template and the stand-ins for "Sons" and scene 2
//   Fader             the scene changer of the persistent "Fade", and the
//                     square preview of the custom decor
//   PersistentObjects find-or-spawn of "Sons", "Fade" and "Social"
//   EventManager      usage events, sent only over mobile data
//   TournePatienter   the wait spinner; IgnoreUiRaycastWhenInactive a
//                     pointer filter
//
// Progression is never instantiated. It reads and writes the store bound with
// UseStore (DeviceServices binds its own); binding a store starts a fresh
// profile, as at the first use of the class in a launch. Each setter writes its
// key at once. A stored value of the wrong kind, a float that is not finite,
// a number outside what its key can hold or a malformed id or star code reads
// as absent, with a warning.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace game {

class Progression {
 public:
  Progression() = delete;

  static constexpr int kLevels = 26;  // star codes of levels 0 to 25
  // What the stored numbers can hold: levels as the achievements count them,
  // multiplayer points past the last points achievement, the gravel patches.
  static constexpr int kNiveauMax = 500;
  static constexpr int kPointsMax = 1000000;
  static constexpr int kGravMax = 5;
  static constexpr int kFavoriSlots = 100;

  // The store every operation reads and writes; null leaves the profile
  // unbacked (reads absent, writes dropped with an error log).
  static void UseStore(engine::SettingsStore* store);
  static engine::SettingsStore* Store() { return store_; }
  // Whether a damaged stored value is reported for the first time since the
  // store was given: the profile is read again at every page and scene.
  static bool PremierAvertissement(const std::string& key, const std::string& value);

  // Profile fields, in the order Load reads their keys.
  static inline int Region = 0;
  static inline int LastMenu = 0;
  static inline float RecordScorePointe = 0;
  static inline float RecordScore = 0;
  static inline float RecordPrecision = 0;
  static inline float RecordPrecisionPointe = 0;
  static inline int CouleurBoules = 0;
  static inline std::string Guid;
  static inline float JaugeCigale = 0;
  static inline float RenderScale = 0;
  static inline int CartonTime = 0;
  static inline int TempCartonTime = 0;
  static inline bool SonsClient = false;
  static inline float JaugeVoix = 0;
  static inline bool ResterConnect = false;
  static inline bool Vibrations = false;
  static inline std::string codeFiltre;
  static inline int Grav = 0;
  static inline int Mode = 0;
  static inline bool CibleUI = false;
  static inline bool UseGyro = false;
  static inline bool TestGyroOk = false;
  static inline std::string NomPartie;
  static inline std::string PlayerName;
  static inline int Niveau = 0;
  static inline int NiveauMj = 0;
  static inline int Level = 0;
  static inline int Decor = 0;
  static inline int Boule = 0;
  static inline float JaugeTir = 0;
  static inline float JaugePointe = 0;

  static inline std::array<std::string, kLevels> Etoiles{};
  static inline std::array<int, 6> fs{};
  static inline std::vector<std::string> Favoris;
  static inline std::vector<std::string> FavorisNom;

  static void Load();
  static void LoadEtoiles();
  static void SetEtoiles(int level, const std::string& code);
  static void SaveEtoiles(int level, const std::string& code);
  // The table for a screen of that size in pixels.
  static void SetFontsize(int screenWidth, int screenHeight);

  static void SetRegion(int value);
  static void SetLastMenu(int value);
  static void SetRecordScorePointe(float value);
  static void SetRecordScore(float value);
  static void SetRecordPrecisionPointe(float value);
  static void SetRecordPrecision(float value);
  static void SetCouleurBoules(int value);
  static void SetJaugeCigale(float value);
  static void SetRenderScale(float value);
  // The scale the renderer takes for a stored one: within [0.1, 1], and 1
  // for 0, a negative value or NaN.
  static float RenderScaleRendu(float stored);
  static void SetCartonTime(int value);
  static void SetTempCartonTime(int value);
  static void SetSonClient(bool on);
  static void SetJaugeVoix(float value);
  static void SetResteConnect(bool on);
  static void SetVibrations(bool on);
  static void SetCodeFiltre(const std::string& value);
  static void SetGrav(int value);
  static void SetMode(int value);
  static void UseCibleUI(bool on);
  static void SetUseGyro(bool on);
  static void ResutTestGyro(bool ok);
  static void RegleNomPartie(const std::string& name);
  static void ReglePlayerName(const std::string& name);
  static void SetNiveau(int value);  // only ever raises
  static void SetNiveauMj(int value);
  static void SetLevel(int value);
  static void SetDecor(int value);
  static void SetBoule(int value);
  static void SetJaugeTir(float value);
  static void SetJaugePointe(float value);

  // Favourite players: slots "fav0" to "fav99", each "name|id" or "0".
  static void LoadFriendsList();
  static void AddFavoris(const std::string& nom, const std::string& id);
  static void RemoveFavoris(const std::string& id);

 private:
  // A gauge in whole hundredths, rounded down (0.567 gives 0.56).
  static float GaugeValue(float v);

  static inline engine::SettingsStore* store_ = nullptr;
  static inline std::set<std::string> avertis_;
};

}  // namespace game
