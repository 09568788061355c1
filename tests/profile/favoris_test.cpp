/*
 * Checks the favourites, kept in the settings store as 100 slots, fav0 to fav99, and in memory as
 * two parallel lists, Favoris for the ids and FavorisNom for the names. A slot holds "name|id", or
 * "0" when empty. Tests prepare slots, call LoadFriendsList, add or remove entries, then compare
 * the store with the lists. The load has to come first, since it creates the slots an add writes
 * to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/settings_store.h"
#include "profile/progression.h"
#include "profile_fixture.h"

namespace game_test {
namespace {

using game::Progression;
using Names = std::vector<std::string>;

class FavorisTest : public ProfileFixture {
 protected:
  // Reads the store directly, so a check sees what was saved and not the lists in memory.
  std::string Slot(int i) { return store().GetString("fav" + std::to_string(i)); }
  void FillSlots(int count) {
    for (int i = 0; i < Progression::kFavoriSlots; ++i) {
      const std::string n = std::to_string(i);
      // FillSlots(3) gives "J0|id0", "J1|id1" and "J2|id2", then "0" in the other 97 slots.
      store().SetString("fav" + n, i < count ? "J" + n + "|id" + n : "0");
    }
  }
};

TEST_F(FavorisTest, FirstLoadCreatesEveryEmptySlot) {
  Progression::LoadFriendsList();
  for (int i = 0; i < Progression::kFavoriSlots; ++i) EXPECT_EQ(Slot(i), "0") << i;
  EXPECT_FALSE(store().HasKey("fav100"));
  EXPECT_TRUE(Progression::Favoris.empty());
}

TEST_F(FavorisTest, EntriesAreReadAndDamagedSlotsEmptied) {
  // This load creates the slots; seven are then overwritten, and the second load reads them.
  Progression::LoadFriendsList();
  store().SetString("fav0", "Bouliste|ab12");
  store().SetString("fav1", "Fanny|cd34|extra");  // fields past the id are ignored
  store().SetString("fav2", "Copie|ab12");        // the same id again
  store().SetString("fav3", "Court|x");           // an id too short
  store().SetString("fav4", "SansBarre");         // no id at all
  store().SetString("fav5", "z");                 // too short to be an entry: left alone
  store().SetString("fav6", "ผู้เล่น|ef56");        // Thai names are kept whole

  Progression::LoadFriendsList();

  EXPECT_EQ(Progression::Favoris, (Names{"ab12", "cd34", "ef56"}));
  EXPECT_EQ(Progression::FavorisNom, (Names{"Bouliste", "Fanny", "ผู้เล่น"}));
  EXPECT_EQ(Slot(0), "Bouliste|ab12");
  EXPECT_EQ(Slot(2), "0");
  EXPECT_EQ(Slot(3), "0");
  EXPECT_EQ(Slot(4), "0");
  EXPECT_EQ(Slot(5), "z");
  // One message serves three faults: the repeated id in fav2, the short id in fav3 and the missing
  // id in fav4. The lone "z" in fav5 is not reported.
  EXPECT_EQ(log.Count("LoadFriendsList => Doublon !"), 3);
  EXPECT_TRUE(log.Contains("LoadFriendsList; index: 0 nom Bouliste"));
}

TEST_F(FavorisTest, AddNeedsLoadedSlots) {
  Progression::AddFavoris("Marius", "id-marius");
  EXPECT_TRUE(log.Contains("impossible d'ajouter en favoris: Marius"));
  EXPECT_FALSE(store().HasKey("fav0"));

  Progression::LoadFriendsList();
  Progression::AddFavoris("Marius", "id-marius");
  EXPECT_EQ(Slot(0), "Marius|id-marius");
  EXPECT_TRUE(log.Contains("Add Favoris; index: 0"));
  EXPECT_EQ(Progression::Favoris, (Names{"id-marius"}));
}

TEST_F(FavorisTest, AddingAKnownIdChangesNothing) {
  Progression::LoadFriendsList();
  Progression::AddFavoris("Marius", "id-marius");
  Progression::AddFavoris("Marius bis", "id-marius");
  EXPECT_EQ(Progression::Favoris, (Names{"id-marius"}));
  // The first name stays: adding a known id again does not rename the entry.
  EXPECT_EQ(Progression::FavorisNom, (Names{"Marius"}));
  EXPECT_EQ(Slot(1), "0");
}

TEST_F(FavorisTest, AFullListRefusesAnotherEntry) {
  FillSlots(Progression::kFavoriSlots);
  Progression::LoadFriendsList();
  // Drops the messages of the load, so the refusal below comes from the add.
  log.Clear();
  Progression::AddFavoris("Zed", "id-zed");
  EXPECT_TRUE(log.Contains("impossible d'ajouter en favoris: Zed"));
  EXPECT_EQ(Progression::Favoris.size(), 100u);
  EXPECT_EQ(Slot(99), "J99|id99");
}

TEST_F(FavorisTest, RemoveEmptiesTheFirstMatchingSlotOnly) {
  FillSlots(3);
  Progression::LoadFriendsList();
  Progression::RemoveFavoris("id1");
  EXPECT_EQ(Slot(1), "0");
  EXPECT_TRUE(log.Contains("Remove Favoris; index: 1"));
  EXPECT_EQ(Progression::Favoris, (Names{"id0", "id2"}));
  // Both lists lose the same position, so each name still stands beside its id.
  EXPECT_EQ(Progression::FavorisNom, (Names{"J0", "J2"}));

  log.Clear();
  Progression::RemoveFavoris("ID0");  // ids compare exactly
  Progression::RemoveFavoris("absent");
  // An id that is not found is passed over without a message.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(Progression::Favoris, (Names{"id0", "id2"}));
}

TEST_F(FavorisTest, ABarInANameOrIdCannotShiftTheFields) {
  Progression::LoadFriendsList();
  Progression::AddFavoris("Ma|rius", "id-marius");
  // Saved as it came, "Ma|rius|id-marius" would read back as the name "Ma" with the id "rius", so
  // the bar is taken out of the name.
  EXPECT_EQ(Progression::FavorisNom, (Names{"Marius"}));
  EXPECT_EQ(Progression::Favoris, (Names{"id-marius"}));

  Progression::AddFavoris("Fanny", "id|fanny");
  // An id with a bar is refused, not trimmed, as without the bar it would be a different id.
  EXPECT_EQ(Progression::Favoris.size(), 1u);
  EXPECT_EQ(Slot(1), "0");
}

}  // namespace
}  // namespace game_test
