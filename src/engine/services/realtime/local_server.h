// The local server: with no server configured, going online runs
// petanque-server on 127.0.0.1, shared by every game of the user. A lock
// file, a port file and a pid file in the shared folder keep it to one.
// Polled once a frame: nothing here waits.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace engine::realtime {

// It stops by itself after this long without a client.
inline constexpr int kLocalServerIdleSeconds = 300;

class LocalServer {
 public:
  enum class Status { Starting, Ready, Failed };

  LocalServer(std::filesystem::path folder, std::filesystem::path binary);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Ready with the address ("127.0.0.1:port") once a server runs; Failed with
  // the reason when none can be started.
  Status Poll(std::string& address, std::string& error);

  // $XDG_RUNTIME_DIR/petanque, or the app data folder when that is unset.
  static std::filesystem::path Folder(const std::filesystem::path& dataFolder);
  // petanque-server beside the running program.
  static std::filesystem::path BesideThisProgram();

 private:
  bool TakeLock();
  void ReleaseLock();
  bool Spawn(std::string& error);
  std::string RunningAddress() const;

  std::filesystem::path folder_;
  std::filesystem::path binary_;
  int lockFd_ = -1;
  pid_t started_ = 0;  // the server this object started, while it starts
};

}  // namespace engine::realtime
