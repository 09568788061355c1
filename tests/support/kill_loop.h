// The kill -9 loop of the store tests: a writer child reports each write that
// returned through a pipe, is killed at a random moment, and the file is then
// judged. Each run prints its counts; PETANQUE_KILL_ROUNDS sets the number of
// rounds (tools/kill_loop.sh runs 1,000).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace testing_support {

class LogCapture;

class KillLoop {
 public:
  struct Verdict {
    bool readable = true;  // opened without a damage or failure
    int lost = 0;          // acknowledged writes missing
  };
  struct Counts {
    int rounds = 0;
    int killed = 0;
    long long acknowledged = 0;
    int unreadable = 0;
    int lost = 0;
  };
  // Writes for ever to file, reporting each write that returned on the fd.
  using Writer = std::function<void(const std::filesystem::path& file, int reports)>;
  // Judges file given the writes reported before the kill, in order.
  using Judge = std::function<Verdict(const std::filesystem::path& file, const std::vector<std::int32_t>& done)>;

  // Whether what the store logged on opening says it opened cleanly; a
  // writer killed before its first write may leave an empty file, which is
  // said.
  static bool OpenedCleanly(const LogCapture& log, const std::vector<std::int32_t>& done);
  // Every writer killed, every file readable, nothing lost.
  static void ExpectClean(const Counts& counts);

  // Rounds from PETANQUE_KILL_ROUNDS when set, else `rounds`; each in its
  // own folder under `folder`. Prints "<name>: ..." with the counts.
  static Counts Run(const char* name, int rounds, const std::filesystem::path& folder, const Writer& writer,
                    const Judge& judge);
};

}  // namespace testing_support
