/*
 * Starts one child at a time with posix_spawn and reaps it with waitpid. A positive pid_ means a
 * child not yet reaped: Start refuses while it is set, Running clears it once the child has ended,
 * and the destructor terminates and reaps what is left. After an exit, Start may be used again
 * only once Running has noticed it.
 */
#include "engine/platform/child_process.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool ChildProcess::Start(const std::vector<std::string>& args, const std::filesystem::path& log) {
  if (pid_ > 0 || args.empty()) {
    error_ = pid_ > 0 ? "already running" : "no program";
    return false;
  }
  // argv needs writable char pointers, so it points into these copies, which must stay alive and
  // unresized until the spawn.
  std::vector<std::string> copies = args;
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = log.string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The actions run in the order added, so errors join the log that standard output has just
  // opened.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  // argv[0] is taken as a path; PATH is not searched. The error number is the return value, not
  // errno.
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failed != 0) {
    error_ = "cannot start " + args[0] + ": " + std::strerror(failed);
    return false;
  }
  pid_ = pid;
  exitCode_ = -1;
  return true;
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  exitCode_ = r == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // A reaped pid may be given to another process, so it must not be kept for a later kill.
  pid_ = 0;
  return false;
}

}  // namespace engine
