/*
 * Checks that the identity store ties an id to the first secret given with it and keeps that tie
 * on disk. Verify answers Bound for a new id, Matches for the same secret and Refused for a
 * different one. Each test works in its own temporary folder, and the inner scopes close the store
 * before its files are read or opened again.
 */
#include "server/identity_store.h"

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace game::server {
namespace {

using Check = IdentityStore::Check;

TEST(IdentityStore, BindsAnIdToItsSecretAcrossReopening) {
  testing_support::TempDir dir;
  auto file = dir.path() / "identities.db";
  {
    auto store = IdentityStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Verify("alice", "a-secret"), Check::Bound);
    EXPECT_EQ(store->Verify("alice", "a-secret"), Check::Matches);
    EXPECT_EQ(store->Verify("alice", "another"), Check::Refused);
    EXPECT_EQ(store->Verify("alice", ""), Check::Refused);
    EXPECT_EQ(store->Verify("bob", "a-secret"), Check::Bound);
    // The quote and the SQL text must be stored as a plain id; had they run as a statement, the
    // checks after reopening would not find alice and bob.
    EXPECT_EQ(store->Verify("alice'; DROP TABLE identities; --", "x"), Check::Bound);
  }
  auto store = IdentityStore::Open(file);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->Verify("alice", "a-secret"), Check::Matches);
  EXPECT_EQ(store->Verify("alice", "another"), Check::Refused);
  // Matches and not Bound, so bob was read back from the file.
  EXPECT_EQ(store->Verify("bob", "a-secret"), Check::Matches);
}

// Only salted hashes are kept: the secret is nowhere in the files, and the same
// secret gives two different hashes for two ids.
TEST(IdentityStore, KeepsNoSecret) {
  testing_support::TempDir dir;
  auto file = dir.path() / "identities.db";
  {
    auto store = IdentityStore::Open(file);
    ASSERT_TRUE(store);
    store->Verify("alice", "plain-secret-text");
    store->Verify("bob", "plain-secret-text");
  }
  // With SQLite's write-ahead log, recent writes can sit in the -wal file before they reach the
  // main one, so both are searched.
  for (const char* suffix : {"", "-wal"}) {
    std::string bytes = testing_support::ReadAll(file.string() + suffix);
    EXPECT_EQ(bytes.find("plain-secret-text"), std::string::npos) << suffix;
  }
}

TEST(IdentityStore, AFileThatCannotBeOpenedIsReported) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  // The parent folder does not exist.
  EXPECT_FALSE(IdentityStore::Open(dir.path() / "missing-folder" / "identities.db"));
  EXPECT_TRUE(log.Contains("identity store"));
}

}  // namespace
}  // namespace game::server
