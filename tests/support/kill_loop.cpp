/*
 * Kills a writer process over and over and adds up what the judge finds in the file each one
 * leaves. In a round, Run forks the writer, reads some of its reports from a pipe, kills it,
 * drains the pipe, reaps it and only then calls the judge. OpenedCleanly helps a judge read the
 * log, and ExpectClean checks the totals Run returns.
 */
#include "support/kill_loop.h"

#include <signal.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "support/log_capture.h"

namespace testing_support {

// No line at all is clean. The empty-file line is accepted only while done is empty: after one
// reported write it means loss.
bool KillLoop::OpenedCleanly(const LogCapture& log, const std::vector<std::int32_t>& done) {
  for (const LogCapture::Line& line : log.lines())
    if (!done.empty() || line.text.find(" is empty; a fresh store") == std::string::npos) return false;
  return true;
}

// killed also falls short of rounds when a failed pipe or fork ends the loop early.
void KillLoop::ExpectClean(const Counts& counts) {
  EXPECT_EQ(counts.killed, counts.rounds) << "a writer stopped by itself";
  EXPECT_EQ(counts.unreadable, 0);
  EXPECT_EQ(counts.lost, 0);
}

KillLoop::Counts KillLoop::Run(const char* name, int rounds, const std::filesystem::path& folder,
                               const Writer& writer, const Judge& judge) {
  // The variable wins over the argument; "0" or a word gives 1 round.
  if (const char* asked = std::getenv("PETANQUE_KILL_ROUNDS")) rounds = std::max(1, std::atoi(asked));
  Counts counts;
  counts.rounds = rounds;
  // A fixed seed repeats the same draws in each run, though process timing still varies.
  std::mt19937 rng(20240611);
  for (int round = 0; round < rounds; ++round) {
    const std::filesystem::path here = folder / std::to_string(round);
    std::filesystem::create_directories(here);
    const std::filesystem::path file = here / "store.db";
    int fds[2];
    if (pipe(fds) != 0) break;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) break;
    if (child == 0) {
      close(fds[0]);
      writer(file, fds[1]);
      // Reached only if the writer returns, so the round is not counted as killed.
      _exit(2);
    }
    close(fds[1]);
    // Kill after a random number of reports (0: possibly while the file is
    // still being made), a little later still in some rounds.
    std::vector<std::int32_t> done;
    const int before = std::uniform_int_distribution<int>(0, 60)(rng);
    std::int32_t i;
    while (static_cast<int>(done.size()) < before && read(fds[0], &i, sizeof i) == sizeof i) done.push_back(i);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(rng)));
    // Reports still in the pipe belong to writes that returned before the kill, so they are read
    // too and the judge expects them.
    kill(child, SIGKILL);
    while (read(fds[0], &i, sizeof i) == sizeof i) done.push_back(i);
    close(fds[0]);
    int status = 0;
    // Once reaped, the writer can no longer touch the file being judged.
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++counts.killed;
    counts.acknowledged += static_cast<long long>(done.size());
    const Verdict verdict = judge(file, done);
    counts.unreadable += verdict.readable ? 0 : 1;
    counts.lost += verdict.lost;
    std::filesystem::remove_all(here);
  }
  std::printf("%s: %d rounds, %d writers killed, %lld acknowledged writes, %d unreadable files, %d lost\n", name,
              rounds, counts.killed, counts.acknowledged, counts.unreadable, counts.lost);
  return counts;
}

}  // namespace testing_support
