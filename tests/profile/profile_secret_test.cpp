/*
 * Checks that the secret is created on the first request, stored under its key and returned
 * unchanged afterwards, also by a store reopened on the same file.
 */
#include "profile/profile_secret.h"

#include <gtest/gtest.h>

#include "engine/platform/settings_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace game {
namespace {

using engine::SettingsStore;

TEST(ProfileSecret, IsMadeOnceAtRandomKeptAcrossLaunchesAndNeverLogged) {
  testing_support::LogCapture log;
  testing_support::TempDir a, b;
  std::string secret;
  {
    // The inner block closes this store before the same file is opened again below.
    SettingsStore store(a.path() / SettingsStore::kFileName);
    EXPECT_FALSE(store.HasKey("secret"));  // not made before it is needed
    secret = ProfileSecret::Get(store);
    // 64 lower-case hexadecimal digits, which is 32 bytes.
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(store.GetString("secret"), secret);
    EXPECT_EQ(ProfileSecret::Get(store), secret);
  }
  SettingsStore again(a.path() / SettingsStore::kFileName);
  EXPECT_EQ(ProfileSecret::Get(again), secret);
  SettingsStore other(b.path() / SettingsStore::kFileName);
  EXPECT_NE(ProfileSecret::Get(other), secret);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST(ProfileSecret, AStoredSecretIsKept) {
  testing_support::TempDir dir;
  SettingsStore store(dir.path() / SettingsStore::kFileName);
  // Neither 64 characters long nor hexadecimal, so a stored value is returned without a check of
  // its form.
  store.SetString("secret", "kept");
  EXPECT_EQ(ProfileSecret::Get(store), "kept");
}

}  // namespace
}  // namespace game
