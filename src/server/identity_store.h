// Which secret each user id belongs to, kept in the server's own SQLite file.
// The first hello with an id binds it to a salted SHA-256 of its secret; a
// later hello with that id must bring the same secret. Secrets are never stored
// or logged.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace game::server {

class IdentityStore {
 public:
  enum class Check { Bound, Matches, Refused, Failed };

  // Null (with a log) when the file cannot be opened or set up.
  static std::unique_ptr<IdentityStore> Open(const std::filesystem::path& file);
  ~IdentityStore();
  IdentityStore(const IdentityStore&) = delete;
  IdentityStore& operator=(const IdentityStore&) = delete;

  Check Verify(const std::string& userId, const std::string& secret);

 private:
  explicit IdentityStore(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace game::server
