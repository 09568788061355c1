/*
 * Forks a runner with its standard input and output on pipes and its standard error in a log file,
 * then turns its output into fields that tests can query. Read takes the bytes that are ready and
 * cuts them into lines, and Parse files each line; the query methods only look at what earlier
 * Reads stored. Stop and Kill both reap the child and set pid_ to -1, after which neither they nor
 * the signal methods act on it.
 */
#include "support/device_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "support/files.h"

namespace testing_support {

namespace {
constexpr std::size_t kLogTailLines = 12;

// stoi stops at the first character that is not part of the number, so "12,5" gives 12; text
// without a leading number, or one out of int's range, gives `absent`.
int IntOf(const std::map<std::string, std::string>& fields, const std::string& key, int absent) {
  const auto it = fields.find(key);
  if (it == fields.end()) return absent;
  try {
    return std::stoi(it->second);
  } catch (const std::exception&) {
    return absent;
  }
}

// The key=value fields of a line.
void ReadFields(const std::string& text, std::map<std::string, std::string>& out) {
  // Fields are split on blanks and then at their first '=', so "a=b=c" stores "b=c" under "a", and
  // a word without '=' is skipped.
  std::istringstream in(text);
  for (std::string field; in >> field;)
    if (const std::size_t eq = field.find('='); eq != std::string::npos) out[field.substr(0, eq)] = field.substr(eq + 1);
}
}  // namespace

DeviceProcess::DeviceProcess(std::string name, const std::string& runner, const std::filesystem::path& folder,
                             std::vector<std::string> args)
    : name_(std::move(name)), logFile_(folder / "engine.log") {
  std::filesystem::create_directories(folder);
  args.insert(args.begin(), runner);
  args.push_back("--data-dir");
  args.push_back(folder.string());
  int in[2], out[2];
  // Leaves pid_ and both descriptors at -1, which the other methods take as no process.
  if (pipe(in) != 0 || pipe(out) != 0) return;
  const std::string log = logFile_.string();
  // Built before the fork: the child of a process with other threads (a
  // relay's) must not allocate.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    const int err = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit keeps the child from running the exit handlers it
    // shares with the test.
    _exit(127);
  }
  close(in[0]);
  // While the parent held this write end, Read would never see the output end.
  close(out[1]);
  in_ = in[1];
  out_ = out[0];
  // A runner that has ended must not take the test down with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

DeviceProcess::~DeviceProcess() {
  Stop(0);
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

void DeviceProcess::Send(const std::string& command) {
  const std::string line = command + "\n";
  // A runner that has exited refuses it; what it wrote before is still read.
  if (in_ >= 0 && write(in_, line.data(), line.size()) < 0) {
    close(in_);
    in_ = -1;
  }
}

bool DeviceProcess::Read() {
  pollfd p{.fd = out_, .events = POLLIN, .revents = 0};
  // The zero timeout keeps read from blocking when nothing is waiting.
  while (!ended_ && poll(&p, 1, 0) > 0) {
    char buffer[8192];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) {
      ended_ = true;
      break;
    }
    // A read may stop inside a line: after "state a=1\nsta" the first line is parsed and "sta"
    // waits here for the rest.
    partial_.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1))
      Parse(partial_.substr(0, end));
  }
  return !ended_;
}

void DeviceProcess::Parse(const std::string& line) {
  lines_.push_back(line);
  if (line.starts_with("log ")) {
    logs_.push_back(line.substr(4));
    return;
  }
  // The last line's fields, its peak memory, are kept as said.
  if (line.starts_with("end ")) {
    ReadFields(line.substr(4), said_);
    return;
  }
  if (!line.starts_with("state ")) return;
  lastState_ = line.substr(6);
  // state_ is replaced but said_ only updated: after "state scene=7 blanc=3" then "state scene=6",
  // Int("blanc") gives `absent` while LastSaid("blanc") still gives 3.
  state_.clear();
  ReadFields(lastState_, state_);
  for (const auto& [key, value] : state_) said_[key] = value;
}

int DeviceProcess::Int(const std::string& key, int absent) const { return IntOf(state_, key, absent); }

int DeviceProcess::LastSaid(const std::string& key, int absent) const { return IntOf(said_, key, absent); }

int DeviceProcess::Count(const std::string& start) const {
  int n = 0;
  for (const std::string& l : lines_) n += l.starts_with(start) ? 1 : 0;
  return n;
}

std::string DeviceProcess::Last(const std::string& start) const {
  for (auto l = lines_.rbegin(); l != lines_.rend(); ++l)
    if (l->starts_with(start)) return *l;
  return {};
}

int DeviceProcess::Stop(int ms) {
  if (pid_ <= 0) return exitStatus_;
  Send("quit");
  int status = 0;
  for (int waited = 0;; waited += 10) {
    if (waitpid(pid_, &status, WNOHANG) == pid_) break;
    // With `ms` at 0, as in the destructor, a runner still alive at the first check is killed at
    // once.
    if (waited >= ms) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    // Keeps the pipe drained, since a runner blocked on a full one could not exit.
    Read();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Collects what the runner wrote just before it ended.
  Read();
  pid_ = -1;
  // A death by signal is reported as 128 plus its number, so SIGKILL gives 137.
  exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitStatus_;
}

void DeviceProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  Read();
  pid_ = -1;
  exitStatus_ = 128 + SIGKILL;
}

void DeviceProcess::Suspend() {
  if (pid_ > 0) kill(pid_, SIGSTOP);
}

void DeviceProcess::Resume() {
  if (pid_ > 0) kill(pid_, SIGCONT);
}

std::string DeviceProcess::Describe() const {
  std::ostringstream s;
  s << name_ << " (pid " << pid_ << (ended_ ? ", output ended" : "") << ")\n  last state: " << lastState_ << "\n";
  std::istringstream log(ReadAll(logFile_));
  std::vector<std::string> tail;
  for (std::string l; std::getline(log, l);) {
    tail.push_back(l);
    // Drops the oldest line, keeping only the last kLogTailLines.
    if (tail.size() > kLogTailLines) tail.erase(tail.begin());
  }
  s << "  log " << logFile_.string() << ", its end:\n";
  for (const std::string& l : tail) s << "    " << l << "\n";
  return s.str();
}

}  // namespace testing_support
