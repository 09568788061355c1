// petanque-server as a child process of the test, on 127.0.0.1 and a port of
// its own, stopped by its process id. The test target defines
// PETANQUE_SERVER_PATH.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"

namespace testing_support {

class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& folder, std::vector<std::string> extra = {}) {
    portFile_ = folder / "port";
    std::filesystem::remove(portFile_);
    std::vector<std::string> args = {PETANQUE_SERVER_PATH, "--listen", "127.0.0.1:0", "--port-file",
                                     portFile_.string(), "--data", (folder / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The port it listens on, once it has written it.
  std::uint16_t Port() {
    for (int i = 0; i < 500; ++i) {
      std::string text = ReadAll(portFile_);
      if (!text.empty()) return static_cast<std::uint16_t>(std::stoi(text));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
  }
  void Terminate() { kill(pid_, SIGTERM); }
  // Its exit status, or -1 when it has not exited within the time.
  int Wait(int timeoutMs = 5000) {
    for (int i = 0; i < timeoutMs / 10; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
  // Its resident memory in KiB, from /proc; 0 when it cannot be read.
  long ResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
      if (key == "VmRSS:") {
        long kib = 0;
        status >> kib;
        return kib;
      }
    }
    return 0;
  }

 private:
  std::filesystem::path portFile_;
  pid_t pid_ = -1;
};

}  // namespace testing_support
