/*
 * Finds or starts the one server that the user's games share, with files in a common folder as the
 * link between processes. Poll drives it and is called again while it answers Starting: it takes
 * the lock, looks for a server that runs, spawns one when there is none, then waits for the new
 * process to give its port. The lock is held from the spawn to the Ready or Failed answer, so two
 * games do not start a server at the same time. The destructor gives up the lock but does not stop
 * the server.
 */
#include "engine/services/realtime/local_server.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace engine::realtime {

namespace {
constexpr const char* kLockFile = "server.lock";
constexpr const char* kPortFile = "server.port";
constexpr const char* kPidFile = "server.pid";
constexpr const char* kLogFile = "server.log";

// A missing, empty or non-numeric file reads as 0, which RunningAddress takes as no server, for
// the pid and the port alike.
long ReadNumber(const std::filesystem::path& file) {
  std::ifstream in(file);
  long value = 0;
  if (!(in >> value)) return 0;
  return value;
}

// A child of ours that has ended is reaped first, so it does not look alive.
bool Alive(pid_t pid) {
  // kill with 0 or a negative number addresses process groups, so the 0 of a missing pid file must
  // stop here.
  if (pid <= 0) return false;
  waitpid(pid, nullptr, WNOHANG);
  // Signal 0 only asks whether the process exists; EPERM means it does, under another user.
  return kill(pid, 0) == 0 || errno == EPERM;
}
}  // namespace

LocalServer::LocalServer(std::filesystem::path folder, std::filesystem::path binary)
    : folder_(std::move(folder)), binary_(std::move(binary)) {}

LocalServer::~LocalServer() { ReleaseLock(); }

std::filesystem::path LocalServer::Folder(const std::filesystem::path& dataFolder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return std::filesystem::path(runtime) / "petanque";
  return dataFolder;
}

std::filesystem::path LocalServer::BesideThisProgram() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::path(".") : self.parent_path()) / "petanque-server";
}

bool LocalServer::TakeLock() {
  // Poll comes back here each frame. Opening the file again would give a second descriptor whose
  // flock conflicts with our own.
  if (lockFd_ >= 0) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // O_CLOEXEC keeps the descriptor out of the spawned server, which would otherwise go on holding
  // the lock if the game died during the start.
  int fd = open((folder_ / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  lockFd_ = fd;
  return true;
}

void LocalServer::ReleaseLock() {
  if (lockFd_ < 0) return;
  flock(lockFd_, LOCK_UN);
  close(lockFd_);
  lockFd_ = -1;
}

// The address of the server the files name, when that server still runs.
std::string LocalServer::RunningAddress() const {
  auto pid = static_cast<pid_t>(ReadNumber(folder_ / kPidFile));
  long port = ReadNumber(folder_ / kPortFile);
  // Both files must agree: while a server starts, its pid is written but its port is not there
  // yet.
  if (!Alive(pid) || port <= 0 || port > 65535) return {};
  return "127.0.0.1:" + std::to_string(port);
}

LocalServer::Status LocalServer::Poll(std::string& address, std::string& error) {
  // Another game holds the lock while its server starts: wait for it.
  if (!TakeLock()) return Status::Starting;
  if (started_ == 0) {
    address = RunningAddress();
    if (!address.empty()) {
      ReleaseLock();
      return Status::Ready;
    }
    if (!Spawn(error)) {
      ReleaseLock();
      return Status::Failed;
    }
    return Status::Starting;
  }
  int status = 0;
  // waitpid gives the pid once the child has ended and 0 while it runs.
  if (waitpid(started_, &status, WNOHANG) == started_) {
    error = "the local server stopped at once; see " + (folder_ / kLogFile).string();
    started_ = 0;
    ReleaseLock();
    return Status::Failed;
  }
  address = RunningAddress();
  if (address.empty()) return Status::Starting;
  Log::Info("realtime: the local server (process ", started_, ") listens on ", address);
  // Forgotten once ready: a later Poll finds the server through the files like any other, and
  // starts a new one if it has gone.
  started_ = 0;
  ReleaseLock();
  return Status::Ready;
}

bool LocalServer::Spawn(std::string& error) {
  std::error_code ec;
  // Removed before the spawn, or the new pid would be paired with an earlier server's port and
  // Poll would answer Ready too soon.
  std::filesystem::remove(folder_ / kPortFile, ec);
  // Port 0 lets the system choose a free port, hence the port file to learn it from.
  std::vector<std::string> args = {binary_.string(), "--listen", "127.0.0.1:0", "--port-file",
                                   (folder_ / kPortFile).string(), "--data", folder_.string(),
                                   "--idle-exit", std::to_string(kLocalServerIdleSeconds)};
  std::vector<char*> argv;
  // argv points into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string log = (folder_ / kLogFile).string();

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added, so stderr joins a stdout that already goes to the log.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // Its own session: the terminal's Ctrl-C for the game leaves it running.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so errno is not consulted.
  int failed = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    error = "cannot start " + binary_.string() + ": " + std::strerror(failed);
    return false;
  }
  std::ofstream(folder_ / kPidFile, std::ios::trunc) << pid << '\n';
  Log::Info("realtime: started the local server ", binary_.string(), " (process ", pid, ")");
  started_ = pid;
  return true;
}

}  // namespace engine::realtime
