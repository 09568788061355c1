/*
 * Keeps the player's profile in static fields and mirrors it key by key in the bound settings
 * store. UseStore binds a store and resets the fields; Load then fills them from their keys or
 * from defaults. The setters built on Keep or WriteFlag change the field and write its key at
 * once. The helpers at the top choose the store call by the field's type, hold the int encoding of
 * the bools and turn out-of-range numbers back into defaults. Load has to follow UseStore, since
 * without a store it logs an error and leaves the fields alone.
 */
#include "profile/progression.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "profile/random_guid.h"
#include "profile/store_reader.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

constexpr bool kStored = true;    // Load writes the default when the key is absent
constexpr bool kInMemory = false; // the default stays in memory until the setter runs

// How a bool field is kept as an int.
enum class FlagRule {
  OnIfOne,    // 1 on, anything else off
  OffIfZero,  // 0 off, anything else on
  OffIfOne,   // stored inverted: 1 off, anything else on
};

// Ties a key to its encoding, so that LoadFlag and WriteFlag cannot disagree about what a stored 1
// means.
struct FlagKey {
  const char* key;
  FlagRule rule;
};

// Holds 0 for true and 1 for false; reading this key as a plain bool would flip the setting.
constexpr FlagKey kSonCli{"soncli", FlagRule::OffIfOne};
constexpr FlagKey kResteConnect{"RestConnet", FlagRule::OnIfOne};
constexpr FlagKey kVibr{"Vibr", FlagRule::OnIfOne};
// The rule differs from OnIfOne only for values other than 0 and 1: a stored 2 is on here and
// would be off under OnIfOne.
constexpr FlagKey kCibleUI{"cibleui", FlagRule::OffIfZero};
constexpr FlagKey kUseGyro{"useGyro", FlagRule::OnIfOne};
constexpr FlagKey kTestGyro{"testGyro", FlagRule::OnIfOne};

bool Decode(FlagRule rule, int v) {
  switch (rule) {
    case FlagRule::OnIfOne: return v == 1;
    case FlagRule::OffIfZero: return v != 0;
    case FlagRule::OffIfOne: return v != 1;
  }
  // Reached only by a value outside the enumerators, as the three cases return.
  return false;
}

// Gives 0 or 1, and Decode under the same rule gives the bool back: true under OffIfOne is written
// as 0, which decodes as 0 != 1, so true.
int Encode(FlagRule rule, bool on) { return rule == FlagRule::OffIfOne ? (on ? 0 : 1) : (on ? 1 : 0); }

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The unnamed pointer is never read: its type alone selects the overload, because a return type
// cannot. LoadKey passes &field, so an int field goes to the int reader.
std::optional<int> Read(const engine::SettingsStore& s, const char* key, int*) { return StoreReader::Int(s, key); }
std::optional<float> Read(const engine::SettingsStore& s, const char* key, float*) {
  return StoreReader::Float(s, key);
}
std::optional<std::string> Read(const engine::SettingsStore& s, const char* key, std::string*) {
  return StoreReader::Text(s, key);
}

// Overloads chosen by the value's type, so that the templates below can store an int, a float or a
// string with the same call.
void Put(engine::SettingsStore& s, const std::string& key, int v) { s.SetInt(key, v); }
void Put(engine::SettingsStore& s, const std::string& key, float v) { s.SetFloat(key, v); }
void Put(engine::SettingsStore& s, const std::string& key, const std::string& v) { s.SetString(key, v); }

// The store is looked up at each write. With none bound the value is dropped with an error log,
// while the field already set by Keep or WriteFlag still holds it for this session.
template <typename T>
void Write(const std::string& key, const T& value) {
  if (engine::SettingsStore* s = Progression::Store()) Put(*s, key, value);
  else Log::Error("no settings store: \"", key, "\" not saved");
}

// Sets a field and writes its key.
template <typename T>
void Keep(T& field, const char* key, const T& value) {
  field = value;
  Write(key, value);
}

// Fills the field from its key, or from def when the reader gives nothing; stored says whether
// that default is also written. An absent "region" (kStored) gives -1 in memory and in the store;
// an absent "Mode" (kInMemory) gives 0 and the key stays missing.
template <typename T>
void LoadKey(engine::SettingsStore& s, const char* key, T& field, const T& def, bool stored) {
  if (auto v = Read(s, key, &field)) {
    field = *v;
    return;
  }
  field = def;
  if (stored) Put(s, key, def);
}

// A field read outside what its key can hold is taken as absent; false then.
template <typename T>
bool InRange(const char* key, T& field, T def, T lowest, T highest) {
  // Both bounds are allowed values. A NaN fails the comparisons and so ends as the default too.
  if (field >= lowest && field <= highest) return true;
  // The value's text is part of what is remembered, so the same bad value is reported once, and a
  // different one under that key is reported again.
  std::ostringstream valeur;
  valeur << field;
  if (Progression::PremierAvertissement(key, valeur.str()))
    Log::Warning("stored value ", field, " of \"", key, "\" is outside ", lowest, " to ", highest, "; read as absent");
  field = def;
  return false;
}

// LoadKey with bounds. JaugeCigale stored as 1.5 becomes 1.0 in memory and in the store; Grav
// stored as 9 becomes 0 in memory only, and the key keeps its 9.
template <typename T>
void LoadRanged(engine::SettingsStore& s, const char* key, T& field, T def, T lowest, T highest, bool stored) {
  LoadKey(s, key, field, def, stored);
  // InRange has to stay on the left: it also repairs the field, and with the operands swapped it
  // would be skipped whenever stored is false.
  if (!InRange(key, field, def, lowest, highest) && stored) Put(s, key, def);
}

// The flag counterpart of LoadKey. The default goes through Encode before it is written, so that
// the next load decodes it to the same bool.
void LoadFlag(engine::SettingsStore& s, FlagKey k, bool& field, bool def, bool stored) {
  if (auto v = StoreReader::Int(s, k.key)) {
    field = Decode(k.rule, *v);
    return;
  }
  field = def;
  if (stored) s.SetInt(k.key, Encode(k.rule, def));
}

void WriteFlag(FlagKey k, bool& field, bool on) {
  field = on;
  Write(k.key, Encode(k.rule, on));
}

// Three characters, each 0 or 1: "100" passes, "10" and "120" do not.
bool IsStarCode(const std::string& code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c == '0' || c == '1'; });
}

// Guards the index into Etoiles: 0 to 25 pass, -1 and 26 are refused with an error log.
bool ValidLevel(int level) {
  if (level >= 0 && level < Progression::kLevels) return true;
  Log::Error("star code for level ", level, " refused: levels are 0 to ", Progression::kLevels - 1);
  return false;
}

}  // namespace

// insert gives true only when the pair was not in the set yet, so a repeat returns false until
// UseStore clears the set.
bool Progression::PremierAvertissement(const std::string& key, const std::string& value) {
  return avertis_.insert(key + '=' + value).second;
}

// Keeps the bare pointer without owning it, so the store must outlive its use here or be replaced
// by null. The fields hold zeros, not Load's defaults, until Load runs: Level is 0 here, and 1
// once loaded from an empty store.
void Progression::UseStore(engine::SettingsStore* store) {
  store_ = store;
  // Warnings already given concern the old store; kept, they would silence the same damage in the
  // new one.
  avertis_.clear();
  // A new store is a new launch: every field back to its first-use value.
  Region = LastMenu = CouleurBoules = CartonTime = TempCartonTime = 0;
  Grav = Mode = Niveau = NiveauMj = Level = Decor = Boule = 0;
  RecordScorePointe = RecordScore = RecordPrecision = RecordPrecisionPointe = 0;
  JaugeCigale = RenderScale = JaugeVoix = JaugeTir = JaugePointe = 0;
  SonsClient = ResterConnect = Vibrations = CibleUI = UseGyro = TestGyroOk = false;
  Guid.clear();
  codeFiltre.clear();
  NomPartie.clear();
  PlayerName.clear();
  Etoiles = {};
  fs = {};
  Favoris.clear();
  FavorisNom.clear();
}

void Progression::Load() {
  if (!store_) {
    Log::Error("no settings store: profile not loaded");
    return;
  }
  engine::SettingsStore& s = *store_;
  // Runs before "niveau" is read, so the star codes are compared with the Niveau already in
  // memory: 0 right after UseStore, the loaded one on a later Load. Moving this call down changes
  // which codes become "100".
  LoadEtoiles();
  LoadKey(s, "region", Region, -1, kStored);
  // Only the three play modes are remembered; another value is left stored.
  LoadKey(s, "lastMenu", LastMenu, 1, kStored);
  InRange("lastMenu", LastMenu, 1, 0, 2);
  LoadKey(s, "recScoreP", RecordScorePointe, 0.0f, kStored);
  LoadKey(s, "recScore", RecordScore, 0.0f, kStored);
  LoadKey(s, "recPrecision", RecordPrecision, 0.0f, kStored);
  LoadKey(s, "recPrecisionP", RecordPrecisionPointe, 0.0f, kStored);
  LoadKey(s, "coulBoul", CouleurBoules, 0, kStored);
  // Other players keep this id in their favourites and reservations, so any stored id is kept,
  // unless it is empty or holds the favourites' field separator.
  if (auto id = StoreReader::Text(s, "guid"); id && !id->empty() && id->find('|') == std::string::npos) {
    Guid = *id;
  } else {
    if (id) Log::Warning("stored player id \"", *id, "\" cannot be kept; a new one is made");
    // Without random bytes Guid keeps its earlier value and nothing is written, so the next Load
    // tries again.
    if (auto fresh = RandomGuid::New()) {
      Guid = *fresh;
      s.SetString("guid", Guid);
    }
  }
  LoadRanged(s, "JaugeCigale", JaugeCigale, 1.0f, 0.0f, 1.0f, kStored);
  LoadKey(s, "rs", RenderScale, 1.0f, kStored);
  LoadKey(s, "carton", CartonTime, 0, kStored);
  LoadKey(s, "tcarton", TempCartonTime, 0, kStored);
  LoadFlag(s, kSonCli, SonsClient, true, kInMemory);
  LoadRanged(s, "JaugeVoix", JaugeVoix, 1.0f, 0.0f, 1.0f, kStored);
  LoadFlag(s, kResteConnect, ResterConnect, true, kStored);
  LoadFlag(s, kVibr, Vibrations, true, kStored);
  LoadKey(s, "Filtre", codeFiltre, std::string("-1|-1|1|1|1|1"), kInMemory);
  LoadRanged(s, "Grav", Grav, 0, 0, kGravMax, kInMemory);
  LoadKey(s, "Mode", Mode, 0, kInMemory);
  LoadFlag(s, kCibleUI, CibleUI, true, kInMemory);
  LoadFlag(s, kUseGyro, UseGyro, false, kInMemory);
  LoadFlag(s, kTestGyro, TestGyroOk, false, kInMemory);
  LoadKey(s, "NomPartie", NomPartie, std::string(), kInMemory);
  // Has no default: an absent key leaves the field as it was.
  if (auto name = StoreReader::Text(s, "PlayerName")) PlayerName = *name;
  LoadRanged(s, "niveau", Niveau, 0, 0, kNiveauMax, kInMemory);
  LoadRanged(s, "nivMj", NiveauMj, 0, 0, kPointsMax, kInMemory);
  LoadRanged(s, "level", Level, 1, 1, kNiveauMax, kInMemory);
  LoadKey(s, "decorSolo", Decor, 0, kInMemory);
  if (s.HasKey("decorSolo")) Log::Warning(" ===> Load decor", Decor);
  if (auto boule = StoreReader::Int(s, "choixBouleJ1")) {
    // Clamped instead of replaced by a default: a stored 9 becomes 5 and is written back. An
    // absent key gives 1 in memory and stays absent.
    Boule = std::clamp(*boule, 1, 5);
    s.SetInt("choixBouleJ1", Boule);
  } else {
    Boule = 1;
  }
  LoadRanged(s, "jTir", JaugeTir, 0.5f, 0.0f, 1.0f, kInMemory);
  LoadRanged(s, "jPointe", JaugePointe, 0.5f, 0.0f, 1.0f, kInMemory);
}

// Leaves all 26 codes well formed. A missing or malformed one becomes "100" up to the reached
// level and "000" above it: with reached at 3, levels 0 to 3 get "100" and level 4 gets "000".
void Progression::LoadEtoiles() {
  if (!store_) {
    Log::Error("no settings store: star codes not loaded");
    return;
  }
  const int reached = Niveau;  // as it stood before this load
  for (int n = 0; n < kLevels; ++n) {
    const std::string key = std::to_string(n);
    std::optional<std::string> code = StoreReader::Text(*store_, key);
    if (code && !IsStarCode(*code)) {
      Log::Warning("stored star code \"", *code, "\" of level ", n, " is malformed; read as absent");
      code.reset();
    }
    if (!code) {
      SaveEtoiles(n, n <= reached ? "100" : "000");
      continue;
    }
    Etoiles[n] = *code;
    // Strictly below: with reached at 3, a stored "000" of level 2 is raised to "100", while level
    // 3 keeps its "000".
    if (n < reached && code->find('1') == std::string::npos) SaveEtoiles(n, "100");
  }
}

// Changes memory only, unlike SaveEtoiles; the next load replaces the code with the stored one or
// its default.
void Progression::SetEtoiles(int level, const std::string& code) {
  if (ValidLevel(level)) Etoiles[level] = code;
}

void Progression::SaveEtoiles(int level, const std::string& code) {
  // Tested before the write as well, because the key is the bare level number and a bad level
  // would create a stray key.
  if (!ValidLevel(level)) return;
  Write(std::to_string(level), code);
  Etoiles[level] = code;
}

// Takes shares of the mean of width and height, cut to whole pixels, so turning the screen gives
// the same table. 1920 by 1080 has a mean of 1500, and the 0.045 share, 67.5, becomes 67.
void Progression::SetFontsize(int screenWidth, int screenHeight) {
  static constexpr float kShares[6] = {0.045f, 0.042f, 0.04f, 0.035f, 0.045f, 0.03f};
  // Single precision on purpose: 1000 * 0.03f is 30 in float, 29.99... in double.
  const float mean = static_cast<float>(screenWidth + screenHeight) * 0.5f;
  for (std::size_t k = 0; k < fs.size(); ++k) fs[k] = static_cast<int>(mean * kShares[k]);
}

float Progression::GaugeValue(float v) {
  // The small bias keeps k / 100 at k / 100: 0.29f * 100 is 28.99999...
  return static_cast<float>(std::trunc(static_cast<double>(v) * 100.0 + 1e-4) / 100.0);
}

void Progression::SetRegion(int value) {
  Keep(Region, "region", value);
  // Only the lobby sets a region, and its table holds the names from 106 on.
  const std::vector<std::string>& texts = Traductions::Textes();
  // Region -1, the default of Load, gives index 105 and region 0 gives 106. An index outside the
  // table only drops the name from the log; the region is saved either way.
  const long index = 106L + value;
  if (index >= 0 && index < static_cast<long>(texts.size()))
    Log::Info("SET REGION => ", value, " ", texts[static_cast<std::size_t>(index)]);
  else
    Log::Info("SET REGION => ", value);
}

void Progression::SetLastMenu(int value) {
  Keep(LastMenu, "lastMenu", value);
  Log::Info("Nouveau lastMenu : ", value);
}

void Progression::SetRecordScorePointe(float value) {
  Keep(RecordScorePointe, "recScoreP", value);
  Log::Info("SetRecordScorePointe => ", value);
}

void Progression::SetRecordScore(float value) {
  Keep(RecordScore, "recScore", value);
  Log::Info("SetRecordScore => ", value);
}

void Progression::SetRecordPrecisionPointe(float value) {
  Keep(RecordPrecisionPointe, "recPrecisionP", value);
  Log::Info("SetRecordPrecisionPointe => ", value);
}

void Progression::SetRecordPrecision(float value) {
  Keep(RecordPrecision, "recPrecision", value);
  Log::Info("SetRecordPrecision => ", value);
}

void Progression::SetCouleurBoules(int value) {
  Keep(CouleurBoules, "coulBoul", value);
  Log::Info("SetCouleurBoules => ", value);
}

void Progression::SetJaugeCigale(float value) { Keep(JaugeCigale, "JaugeCigale", value); }

void Progression::SetRenderScale(float value) { Keep(RenderScale, "rs", value); }

// The test stored > 0 is false for NaN, so NaN never reaches min and max. 0.05 gives 0.1, and 2
// gives 1.
float Progression::RenderScaleRendu(float stored) { return stored > 0 ? std::min(std::max(stored, 0.1f), 1.0f) : 1.0f; }

void Progression::SetCartonTime(int value) {
  Keep(CartonTime, "carton", value);
  Log::Error("CartonTime => ", value);
}

void Progression::SetTempCartonTime(int value) {
  Keep(TempCartonTime, "tcarton", value);
  Log::Error("TempCartonTime => ", value);
}

void Progression::SetSonClient(bool on) { WriteFlag(kSonCli, SonsClient, on); }

void Progression::SetJaugeVoix(float value) { Keep(JaugeVoix, "JaugeVoix", value); }

void Progression::SetResteConnect(bool on) {
  WriteFlag(kResteConnect, ResterConnect, on);
  Log::Info("SetRestConneté => ", BoolText(on));
}

void Progression::SetVibrations(bool on) {
  WriteFlag(kVibr, Vibrations, on);
  Log::Warning("SetVibrations => ", BoolText(on));
}

void Progression::SetCodeFiltre(const std::string& value) { Keep(codeFiltre, "Filtre", value); }

void Progression::SetGrav(int value) { Keep(Grav, "Grav", value); }

void Progression::SetMode(int value) { Keep(Mode, "Mode", value); }

void Progression::UseCibleUI(bool on) {
  WriteFlag(kCibleUI, CibleUI, on);
  Log::Warning("Set UseCibleUI ", BoolText(on));
}

void Progression::SetUseGyro(bool on) { WriteFlag(kUseGyro, UseGyro, on); }

void Progression::ResutTestGyro(bool ok) { WriteFlag(kTestGyro, TestGyroOk, ok); }

void Progression::RegleNomPartie(const std::string& name) {
  Keep(NomPartie, "NomPartie", name);
  Log::Info("NomPartie", name);
}

void Progression::ReglePlayerName(const std::string& name) {
  Keep(PlayerName, "PlayerName", name);
  Log::Info("ReglePlayerName ", name);
}

void Progression::SetNiveau(int value) {
  // Compares with memory, not with the store, so Load must have run: right after UseStore Niveau
  // is 0, and a call with 3 would overwrite a stored 10.
  if (value <= Niveau) return;
  Keep(Niveau, "niveau", value);
  Log::Info("Nouveau niveau : ", value);
}

void Progression::SetNiveauMj(int value) {
  Keep(NiveauMj, "nivMj", value);
  Log::Warning("Nouveau niveau MJ: ", value);
}

void Progression::SetLevel(int value) {
  Keep(Level, "level", value);
  Log::Info("SET LEVEL ", value);
}

void Progression::SetDecor(int value) {
  Keep(Decor, "decorSolo", value);
  Log::Info("Decor", value);
}

void Progression::SetBoule(int value) {
  Keep(Boule, "choixBouleJ1", value);
  Log::Info("Set boules ", value);
}

void Progression::SetJaugeTir(float value) {
  // Field, key and log line all take the gauge cut to hundredths, while Load takes a stored value
  // as it is.
  Keep(JaugeTir, "jTir", GaugeValue(value));
  Log::Info("Set JaugeTir ", JaugeTir);
}

void Progression::SetJaugePointe(float value) {
  Keep(JaugePointe, "jPointe", GaugeValue(value));
  Log::Info("Set JaugePointe ", JaugePointe);
}

}  // namespace game
