// A program run beside the game without waiting for it: started with its
// arguments, its output and errors into a log file, and asked on each frame
// whether it has ended. A child still running when this goes is ended.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts args[0] with args. False, with the reason in error(), when it
  // cannot start.
  bool Start(const std::vector<std::string>& args, const std::filesystem::path& log);
  // True while the child runs; once it has ended, exitCode() tells how.
  bool Running();
  // Its exit status; -1 when it was killed by a signal or never started.
  int exitCode() const { return exitCode_; }
  const std::string& error() const { return error_; }

 private:
  int pid_ = 0;
  int exitCode_ = -1;
  std::string error_;
};

}  // namespace engine
