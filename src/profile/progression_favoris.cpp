// The favourite players of Progression: 100 slots "fav0" to "fav99", each
// holding "name|id" or the empty mark "0".
#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "profile/progression.h"
#include "profile/store_reader.h"

namespace game {

using engine::Log;

namespace {

// One character long, which is how the length tests below tell an empty slot from an entry.
constexpr const char* kEmptySlot = "0";

std::string SlotKey(int i) { return "fav" + std::to_string(i); }

// Characters, not bytes: names may be Thai.
std::size_t Length(std::string_view s) {
  // Skips UTF-8 continuation bytes, those of the form 10xxxxxx: "é" is two bytes and counts once.
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct Entry {
  std::string nom;
  std::string id;
};

// Fields are cut at every "|": the name, then the id; the rest is ignored.
Entry Parse(std::string_view value) {
  const std::size_t bar = value.find('|');
  // Without a bar the id stays empty, and LoadFriendsList then clears the slot.
  if (bar == std::string_view::npos) return {std::string(value), {}};
  // "ann|42|x" gives the name "ann" and the id "42".
  std::string_view rest = value.substr(bar + 1);
  return {std::string(value.substr(0, bar)), std::string(rest.substr(0, rest.find('|')))};
}

std::optional<std::string> Slot(const engine::SettingsStore& s, int i) { return StoreReader::Text(s, SlotKey(i)); }

}  // namespace

// Rebuilds both lists together, so one index gives a player's id in Favoris and name in
// FavorisNom. It also tidies the store: an absent slot gets the empty mark, and a slot whose id is
// under two characters or already listed is emptied, so the lowest slot of a duplicate wins.
void Progression::LoadFriendsList() {
  Favoris.clear();
  FavorisNom.clear();
  if (!store_) {
    Log::Error("no settings store: favourites not loaded");
    return;
  }
  for (int i = 0; i < kFavoriSlots; ++i) {
    const std::optional<std::string> value = Slot(*store_, i);
    if (!value) {
      store_->SetString(SlotKey(i), kEmptySlot);
      continue;
    }
    if (Length(*value) < 2) continue;
    Entry e = Parse(*value);
    if (Length(e.id) < 2 || std::find(Favoris.begin(), Favoris.end(), e.id) != Favoris.end()) {
      Log::Warning("LoadFriendsList => Doublon !");
      store_->SetString(SlotKey(i), kEmptySlot);
      continue;
    }
    Log::Warning("LoadFriendsList; index: ", i, " nom ", e.nom);
    Favoris.push_back(std::move(e.id));
    FavorisNom.push_back(std::move(e.nom));
  }
}

void Progression::AddFavoris(const std::string& nom, const std::string& id) {
  // Both come from other players; a "|" would shift the fields of the entry.
  if (id.find('|') != std::string::npos) {
    Log::Error("impossible d'ajouter en favoris: ", nom, " (id with \"|\")");
    return;
  }
  std::string name = nom;
  std::erase(name, '|');
  if (store_) {
    for (int i = 0; i < kFavoriSlots; ++i) {
      const std::optional<std::string> value = Slot(*store_, i);
      // An absent slot is passed over, not filled, so LoadFriendsList must have marked the slots
      // of this store beforehand.
      if (!value || Length(*value) >= 2) continue;
      store_->SetString(SlotKey(i), name + "|" + id);
      Log::Warning("Add Favoris; index: ", i);
      // Reloading refreshes the lists and, if the id was already a favourite, empties the later of
      // its two slots.
      LoadFriendsList();
      return;
    }
  }
  Log::Error("impossible d'ajouter en favoris: ", nom);
}

// Empties the first slot with this id and reloads the lists; an unknown id changes nothing.
void Progression::RemoveFavoris(const std::string& id) {
  if (!store_) return;
  for (int i = 0; i < kFavoriSlots; ++i) {
    const std::optional<std::string> value = Slot(*store_, i);
    if (!value || Length(*value) <= 2 || Parse(*value).id != id) continue;
    store_->SetString(SlotKey(i), kEmptySlot);
    Log::Warning("Remove Favoris; index: ", i);
    LoadFriendsList();
    return;
  }
}

}  // namespace game
