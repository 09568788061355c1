// One device of a multi-process test: a device runner as a child process,
// its commands written to its standard input, its "state" and "log" lines
// read from its standard output, its engine log kept in a file of its data
// folder. Stopped by its process id.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class DeviceProcess {
 public:
  // Starts `runner` with `args` and --data-dir `folder`.
  DeviceProcess(std::string name, const std::string& runner, const std::filesystem::path& folder,
                std::vector<std::string> args);
  ~DeviceProcess();
  DeviceProcess(const DeviceProcess&) = delete;
  DeviceProcess& operator=(const DeviceProcess&) = delete;

  const std::string& name() const { return name_; }
  void Send(const std::string& command);
  // Reads what it has written by now; false once its output has ended.
  bool Read();
  int fd() const { return out_; }

  // A field of its last state line; `absent` when it has not said it.
  int Int(const std::string& key, int absent = -999) const;
  const std::map<std::string, std::string>& state() const { return state_; }
  // A field of the last state line that said it (the match's totals once
  // the device is back in the lobby); `absent` when none did.
  int LastSaid(const std::string& key, int absent = -999) const;
  const std::string& lastState() const { return lastState_; }
  // Every line it has said so far.
  const std::vector<std::string>& lines() const { return lines_; }
  // Its "log" lines so far, without the word "log".
  const std::vector<std::string>& logs() const { return logs_; }
  // Whether it said a line that starts with this, and how many times.
  int Count(const std::string& start) const;
  // The last line it said that starts with this; empty when none.
  std::string Last(const std::string& start) const;
  bool ended() const { return ended_; }

  // Waits up to ms for it to exit by itself; then it is killed. Its exit status.
  int Stop(int ms);
  // Faults: killed at once (SIGKILL, reaped), frozen (SIGSTOP) and thawed (SIGCONT).
  void Kill();
  void Suspend();
  void Resume();
  pid_t pid() const { return pid_; }
  // Where it stands: its process, its last state and the end of its log.
  std::string Describe() const;

 private:
  void Parse(const std::string& line);

  std::string name_;
  std::filesystem::path logFile_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  bool ended_ = false;
  int exitStatus_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
  std::vector<std::string> logs_;
  std::map<std::string, std::string> state_;
  std::map<std::string, std::string> said_;
  std::string lastState_;
};

}  // namespace testing_support
