/*
 * Moves a custom decor between its record and the settings store. One table ties each store key to
 * a record field and its default, and loading, saving and checking all walk it, so they agree on
 * names and types. Lance fills Nouveau, the record being edited, and stores defaults for missing
 * keys; Retrouve reads the stored decor into Ancien without writing; TrouveUnTerrain only answers
 * whether a complete decor and its preview picture exist. SaveAll writes Nouveau back in an order
 * of its own.
 */
#include "field/decor_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "profile/store_reader.h"

namespace game {

using engine::Color;
using engine::Log;
using Record = DecorManager::Boulodrome;

namespace {

constexpr const char* kApercu = "/apercu.png";

// One decor key (or the three keys of a colour) with its field and default.
// A key without a default member has the fixed default `fixe`.
struct Cle {
  std::array<const char*, 3> noms;
  // Exactly one of entier, reel and couleur is set, and that tells the key's type; the code tests
  // which one is not null. Numbers use only noms[0], colours use all three names.
  int Record::*entier = nullptr;
  int DecorManager::*defEntier = nullptr;
  float Record::*reel = nullptr;
  float DecorManager::*defReel = nullptr;
  Color Record::*couleur = nullptr;
  Color DecorManager::*defCouleur = nullptr;
  float fixe = 0;
};

Cle Entier(const char* nom, int Record::*champ, int DecorManager::*defaut) { return {{nom}, champ, defaut}; }
Cle Reel(const char* nom, float Record::*champ, float DecorManager::*defaut, float fixe = 0) {
  return {{nom}, nullptr, nullptr, champ, defaut, nullptr, nullptr, fixe};
}
Cle Couleur(const char* r, const char* g, const char* b, Color Record::*champ, Color DecorManager::*defaut) {
  return {{r, g, b}, nullptr, nullptr, nullptr, nullptr, champ, defaut};
}

// In the order the reader takes them; the writer has its own order below.
const std::array<Cle, 22>& Cles() {
  using D = DecorManager;
  // Built once and kept, so the references Entree returns stay valid. A new key needs an entry
  // here and its first name in kOrdreEcriture, with both sizes raised; left out there, it would be
  // loaded but not saved by SaveAll.
  static const std::array<Cle, 22> cles{
      Reel("cutOmbres", &Record::cutOmbres, &D::def_cutOmbres),
      Reel("htveget", &Record::hauteur, nullptr, 1),  // 1, not the editor default
      Entier("texFond", &Record::texture, &D::def_tex),
      Entier("texSol", &Record::texSol, &D::def_texSol),
      Entier("tb", &Record::typeBordures, &D::def_tb),
      Entier("to", &Record::typeOmbres, &D::def_to),
      Reel("tail", &Record::taille, &D::def_taille),
      Reel("rot", &Record::rotation, &D::def_rot),
      Reel("hor", &Record::horizontal, &D::def_hor),
      Reel("ver", &Record::vertical, &D::def_verti),
      Reel("densite", &Record::densite, &D::def_densite),
      Reel("soleil", &Record::soleil, &D::def_soleil),
      Reel("reflets", &Record::reflets, &D::def_reflets),
      Reel("vent", &Record::vent, &D::def_vent),
      Reel("echelle", &Record::echelle, &D::def_echelle),
      Entier("quart", &Record::quartTours, &D::def_quart),
      Entier("grav", &Record::graviers, &D::def_grav),
      Couleur("fr", "fg", "fb", &Record::CouleurFond, &D::def_CouleurFond),
      Couleur("lr", "lg", "lb", &Record::CouleurLumiere, &D::def_CouleurLumiere),
      Couleur("sr", "sg", "sb", &Record::CouleurSol, &D::def_CouleurSol),
      Couleur("vr", "vg", "vb", &Record::CouleurVeget, &D::def_CouleurVeget),
      Couleur("gr", "gg", "gb", &Record::CouleurGraviers, &D::def_CouleurGrav),
  };
  return cles;
}

// The writer's order, by the first key of each entry.
constexpr std::array<std::string_view, 22> kOrdreEcriture{
    "texFond", "texSol",  "tail", "rot", "hor", "ver", "quart", "tb", "densite", "soleil", "reflets",
    "vent",    "echelle", "to",   "grav", "fr", "lr", "sr",     "vr", "gr",      "cutOmbres", "htveget"};

const Cle& Entree(std::string_view nom) {
  for (const Cle& c : Cles())
    if (nom == c.noms[0]) return c;
  return Cles()[0];  // every name of the writer's order is in the table
}

engine::SettingsStore* Store() {
  engine::SettingsStore* store = Progression::Store();
  if (!store) Log::Error("DecorManager: no settings store; the decor keys read as absent");
  return store;
}

// Reads one entry into `record` (when given); false, leaving the field, when absent.
bool Lire(const engine::SettingsStore* store, const Cle& c, Record* record) {
  // Without a store every key reads as absent.
  if (!store) return false;
  if (c.couleur) {
    const std::optional<Color> v = DecorManager::LitCouleur(*store, c.noms[0], c.noms[1], c.noms[2]);
    if (v && record) (*record).*c.couleur = *v;
    return v.has_value();
  }
  if (c.entier) {
    const std::optional<int> v = StoreReader::Int(*store, c.noms[0]);
    if (v && record) (*record).*c.entier = *v;
    return v.has_value();
  }
  const std::optional<float> v = StoreReader::Float(*store, c.noms[0]);
  if (v && record) (*record).*c.reel = *v;
  return v.has_value();
}

}  // namespace

// Arguments are matched by position, and their order is neither that of the fields nor that of the
// key table. Neighbours often share a type, so two swapped values would still compile; Defauts has
// to follow this order exactly.
Record::Boulodrome(int newTexture, int newTypeBordures, int newOmbres, Color newColFond, Color newColLum,
                   Color newColSol, Color newColVeget, float newDensite, float newVent, float newEchelle,
                   float newSoleil, float newRef, int newGraviers, Color newColGrav, float newTaille,
                   float newRotation, float newHorizontal, float newVertical, int newtexSol, int newQuartTours,
                   float newCutOmbres, float newHauteur)
    : texture(newTexture),
      graviers(newGraviers),
      texSol(newtexSol),
      quartTours(newQuartTours),
      typeBordures(newTypeBordures),
      typeOmbres(newOmbres),
      CouleurFond(newColFond),
      CouleurLumiere(newColLum),
      CouleurSol(newColSol),
      CouleurVeget(newColVeget),
      CouleurGraviers(newColGrav),
      densite(newDensite),
      soleil(newSoleil),
      reflets(newRef),
      vent(newVent),
      echelle(newEchelle),
      cutOmbres(newCutOmbres),
      hauteur(newHauteur),
      taille(newTaille),
      rotation(newRotation),
      horizontal(newHorizontal),
      vertical(newVertical) {}

Record DecorManager::Defauts() const {
  return Record(def_tex, def_tb, def_to, def_CouleurFond, def_CouleurLumiere, def_CouleurSol, def_CouleurVeget,
                def_densite, def_vent, def_echelle, def_soleil, def_reflets, def_grav, def_CouleurGrav, def_taille,
                def_rot, def_hor, def_verti, def_texSol, def_quart, def_cutOmbres, def_hauteur);
}

float DecorManager::Canal(float stored) {
  // Saturated rather than wrapped: 1.5 reads as 255, not 126.
  const float octet = std::clamp(std::trunc(stored * 255.0f), 0.0f, 255.0f);
  return static_cast<float>(static_cast<int>(octet)) / 255.0f;
}

std::optional<engine::Color> DecorManager::LitCouleur(const engine::SettingsStore& store, std::string_view r,
                                                      std::string_view g, std::string_view b) {
  const std::optional<float> cr = StoreReader::Float(store, r);
  const std::optional<float> cg = StoreReader::Float(store, g);
  const std::optional<float> cb = StoreReader::Float(store, b);
  // One missing channel makes the whole colour absent, so stored and default channels do not mix.
  // Alpha has no key and reads as 1.
  if (!cr || !cg || !cb) return std::nullopt;
  return Color{Canal(*cr), Canal(*cg), Canal(*cb), 1};
}

void DecorManager::SaveAll() {
  engine::SettingsStore* store = Store();
  if (!store || !Nouveau) return;
  const Record& n = *Nouveau;
  for (std::string_view nom : kOrdreEcriture) {
    const Cle& c = Entree(nom);
    if (c.entier) {
      if (nom == "quart") Log::Info("-------->quart ", n.quartTours);
      store->SetInt(nom, n.*c.entier);
    } else if (c.reel) {
      store->SetFloat(nom, n.*c.reel);
    } else {
      // Written as three floats without rounding to 255ths; that happens on reading, in Canal.
      // Alpha is not saved.
      const Color couleur = n.*c.couleur;
      store->SetFloat(c.noms[0], couleur.r);
      store->SetFloat(c.noms[1], couleur.g);
      store->SetFloat(c.noms[2], couleur.b);
    }
  }
}

// True only when every key was already stored. A missing key does not stop the loop, so the others
// are still read. With ecrire it gets its default in the record and in the store, where the next
// load finds it, but the result of this call is still false.
bool DecorManager::Lit(Record& record, bool ecrire) const {
  engine::SettingsStore* store = Store();
  bool tout = true;
  for (const Cle& c : Cles()) {
    if (Lire(store, c, &record)) continue;
    tout = false;
    if (!ecrire) continue;  // the record's default stays
    if (c.entier) {
      record.*c.entier = this->*c.defEntier;
      if (store) store->SetInt(c.noms[0], record.*c.entier);
    } else if (c.reel) {
      // htveget has no default member and takes fixe, which is 1.
      record.*c.reel = c.defReel ? this->*c.defReel : c.fixe;
      if (store) store->SetFloat(c.noms[0], record.*c.reel);
    } else {
      const Color defaut = this->*c.defCouleur;
      record.*c.couleur = defaut;  // alpha included
      if (store) {
        store->SetFloat(c.noms[0], defaut.r);
        store->SetFloat(c.noms[1], defaut.g);
        store->SetFloat(c.noms[2], defaut.b);
      }
    }
  }
  return tout;
}

void DecorManager::Lance() {
  Log::Warning("-- LANCE --");
  // An existing record is reused, but Lit then overwrites each field with its stored value or its
  // default, so unsaved edits do not survive this call.
  if (!Nouveau) Nouveau = Defauts();
  if (Lit(*Nouveau, true)) Log::Warning("----------> CHARGE OK");
  else Log::Warning("---------- PB SAUVEGARDE TERRAIN ----------");
}

void DecorManager::Retrouve() {
  Log::Warning("-- RETROUVE --");
  // Starting from the defaults keeps Ancien complete where a key is missing; passing false to Lit
  // leaves the store untouched.
  Ancien = Defauts();
  RetrouveOK = true;
  if (!Lit(*Ancien, false)) RetrouveOK = false;
  SetScene();  // Nouveau, not Ancien, is what the editor shows
}

bool DecorManager::TrouveUnTerrain(const engine::Engine& engine) {
  engine::SettingsStore* store = Store();
  bool ok = store != nullptr;
  if (store) {
    // Supplied before the check, so that a decor stored without these two keys can still count as
    // complete. It means that this query can write to the store.
    if (!StoreReader::Float(*store, "cutOmbres")) store->SetFloat("cutOmbres", 0.5f);
    if (!StoreReader::Float(*store, "htveget")) store->SetFloat("htveget", 1);
    // Lire comes before ok so that each key is read even after a miss; the null record asks only
    // whether the key is there.
    for (const Cle& c : Cles()) ok = Lire(store, c, nullptr) && ok;
  }
  const DeviceServices* device = DeviceServices::Of(engine);
  const std::optional<std::filesystem::path> apercu = device ? device->appData().Resolve(kApercu) : std::nullopt;
  std::error_code ec;
  // The error_code overload gives false on a file system error instead of throwing, so a path that
  // cannot be examined counts as no preview.
  if (apercu && std::filesystem::is_regular_file(*apercu, ec)) {
    Log::Info("Trouve l'apercu...");
  } else {
    ok = false;
    Log::Info("Trouve PAS l'apercu...");
  }
  Log::Info("==> trouve un terrain ", ok ? "True" : "False");
  return ok;
}

}  // namespace game
