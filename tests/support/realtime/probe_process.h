// realtime-probe as a child process of the test, its stdout read line by
// line; stopped by its process id. The test target defines PETANQUE_PROBE_PATH.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

class ProbeProcess {
 public:
  ProbeProcess(const std::string& server, const std::string& id, std::vector<std::string> steps) {
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> args = {PETANQUE_PROBE_PATH, "--server", server, "--id", id};
    args.insert(args.end(), steps.begin(), steps.end());
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    fd_ = out[0];
  }
  ~ProbeProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  ProbeProcess(const ProbeProcess&) = delete;
  ProbeProcess& operator=(const ProbeProcess&) = delete;

  // Reads until `count` lines starting with `start` have come, or ms pass.
  bool WaitFor(const std::string& start, int ms = 10000, int count = 1) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (Count(start) < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
    }
    return true;
  }
  int Count(const std::string& start) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.starts_with(start) ? 1 : 0;
    return n;
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  // False at the end of its output or when nothing came within ms.
  bool ReadSome(int ms) {
    pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
    if (poll(&p, 1, ms) <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(fd_, buffer, sizeof buffer);
    if (n <= 0) return false;
    partial_.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      lines_.push_back(partial_.substr(0, end));
    return true;
  }

  pid_t pid_ = -1;
  int fd_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
};

}  // namespace testing_support
