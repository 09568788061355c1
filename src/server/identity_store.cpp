/*
 * Binds each user id to the first secret it arrives with and checks later ones against it, in an
 * SQLite table of salts and hashes. Open prepares the file and hands its connection to the store,
 * which closes it when destroyed. Verify looks the id up, then either compares hashes or inserts a
 * new row. An SQLite error in that path gives Failed, kept apart from Refused, which means the
 * secret did not match.
 */
#include "server/identity_store.h"

#include <sqlite3.h>

#include <random>
#include <vector>

#include "engine/core/log.h"
#include "server/sha256.h"

namespace game::server {

namespace {
using Blob = std::vector<std::uint8_t>;
constexpr std::size_t kSaltBytes = 16;

Blob Salt() {
  std::random_device device;  // the system's random source
  Blob salt(kSaltBytes);
  for (std::uint8_t& b : salt) b = static_cast<std::uint8_t>(device());
  return salt;
}

// The salt goes in before the secret. Changing this order or the salt's bytes would make every
// stored hash stop matching.
Blob Hash(const Blob& salt, const std::string& secret) {
  Sha256 hash;
  hash.Add(salt);
  hash.Add({reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()});
  Sha256::Digest d = hash.Finish();
  return {d.begin(), d.end()};
}

// Compares without stopping at the first difference.
bool SameBytes(const Blob& a, const Blob& b) {
  if (a.size() != b.size()) return false;
  std::uint8_t diff = 0;
  // Differences pile up in diff: 0x41 against 0x43 leaves 0x02, and no later byte can clear it.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
  return diff == 0;
}

// SQLite owns the bytes behind the pointer only until the statement moves on or is finalized,
// hence the copy. A NULL or zero-length column gives an empty blob.
Blob Column(sqlite3_stmt* st, int column) {
  auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, column));
  return p ? Blob(p, p + sqlite3_column_bytes(st, column)) : Blob{};
}

// Finalizes on every way out of the scope. When preparing fails, st stays null, which callers must
// test before binding; finalizing null does nothing.
struct Statement {
  sqlite3_stmt* st = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) engine::Log::Error("identity store: ", sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(st); }
};
}  // namespace

std::unique_ptr<IdentityStore> IdentityStore::Open(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    // Wait up to two seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(db, 2000);
    rc = sqlite3_exec(db,
                      "PRAGMA journal_mode=WAL;"
                      "CREATE TABLE IF NOT EXISTS identities("
                      "user_id TEXT PRIMARY KEY, salt BLOB NOT NULL, hash BLOB NOT NULL)",
                      nullptr, nullptr, nullptr);
  }
  // SQLite usually returns a handle even when opening fails, so it is closed here; the message
  // falls back on the code alone when there is none.
  if (rc != SQLITE_OK) {
    engine::Log::Error("identity store ", file.string(), ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<IdentityStore>(new IdentityStore(db));
}

IdentityStore::~IdentityStore() { sqlite3_close(db_); }

IdentityStore::Check IdentityStore::Verify(const std::string& userId, const std::string& secret) {
  Statement find(db_, "SELECT salt, hash FROM identities WHERE user_id = ?1");
  if (!find.st) return Check::Failed;
  sqlite3_bind_text(find.st, 1, userId.data(), static_cast<int>(userId.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(find.st);
  if (rc == SQLITE_ROW) {
    Blob salt = Column(find.st, 0);
    return SameBytes(Hash(salt, secret), Column(find.st, 1)) ? Check::Matches : Check::Refused;
  }
  // Only SQLITE_DONE means the id is unknown. Any other result must stop here, or a read error
  // would be taken for a new id and lead to an insert.
  if (rc != SQLITE_DONE) {
    engine::Log::Error("identity store: ", sqlite3_errmsg(db_));
    return Check::Failed;
  }
  Blob salt = Salt();
  Blob hash = Hash(salt, secret);
  Statement bind(db_, "INSERT INTO identities(user_id, salt, hash) VALUES(?1, ?2, ?3)");
  if (!bind.st) return Check::Failed;
  sqlite3_bind_text(bind.st, 1, userId.data(), static_cast<int>(userId.size()), SQLITE_TRANSIENT);
  sqlite3_bind_blob(bind.st, 2, salt.data(), static_cast<int>(salt.size()), SQLITE_TRANSIENT);
  sqlite3_bind_blob(bind.st, 3, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
  // The primary key makes this insert fail if another connection has bound the id since the
  // lookup, so an existing binding is never overwritten.
  if (sqlite3_step(bind.st) != SQLITE_DONE) {
    engine::Log::Error("identity store: ", sqlite3_errmsg(db_));
    return Check::Failed;
  }
  return Check::Bound;
}

}  // namespace game::server
