/*
 * Forks the test process, prepares the child as Setup asks, runs the body there and turns the
 * child's end into a Result. The exit status carries the verdict (0 passed, 77 skipped, others
 * failed) and a pipe carries the reason for a skip. The mount helpers are meant to be called from
 * the body, with privateMounts set, so that their effect ends with the child's namespace.
 */
#include "support/isolated_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

namespace {

// Exit statuses of the child besides 0 and 1.
constexpr int kSkipped = 77;

// _exit leaves out the exit handlers and destructors inherited from the parent. If the write fails
// only the reason is lost; the status still says skipped.
[[noreturn]] void Skip(int pipeFd, const std::string& why) {
  [[maybe_unused]] ssize_t n = write(pipeFd, why.data(), why.size());
  _exit(kSkipped);
}

}  // namespace

IsolatedChild::Result IsolatedChild::Run(const Setup& setup, const std::function<std::string()>& body,
                                         std::string& why) {
  int fds[2];
  if (pipe(fds) != 0) {
    why = std::strerror(errno);
    return Result::Skipped;
  }
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) {
    why = std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return Result::Skipped;
  }
  if (child == 0) {
    close(fds[0]);
    if (setup.privateMounts) {
      if (unshare(CLONE_NEWNS) != 0)
        Skip(fds[1], std::string("no mount namespace: ") + std::strerror(errno));
      // A new namespace may still share mount events with the one it was copied from; without this
      // step the child's mounts could show up outside.
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Skip(fds[1], std::string("mounts cannot be made private: ") + std::strerror(errno));
    }
    // Group before user, since once the user id is given up the right to change group is gone.
    // Both come after the mounts, which need the same privileges.
    if (setup.uid >= 0 && (setgid(static_cast<gid_t>(setup.uid)) != 0 || setuid(static_cast<uid_t>(setup.uid)) != 0))
      Skip(fds[1], std::string("cannot run as user ") + std::to_string(setup.uid) + ": " + std::strerror(errno));
    const std::string skip = body();
    // _exit does not flush stdio, so the messages of failed expectations would be lost.
    std::fflush(nullptr);
    if (!skip.empty()) Skip(fds[1], skip);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  // While the parent holds a write end, the read loop below never sees the end of the pipe.
  close(fds[1]);
  char buffer[256];
  ssize_t n;
  why.clear();
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) why.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) return Result::Skipped;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Result::Passed;
  // Replaces whatever was read; after a pass, why is left empty.
  why = WIFSIGNALED(status) ? "the child died of signal " + std::to_string(WTERMSIG(status))
                            : "the child's expectations failed";
  return Result::Failed;
}

namespace {
// For 65536 bytes and 4 inodes: "size=65536,mode=0777,nr_inodes=4"; with 0 inodes the last option
// is left out. The open mode lets a child under another user id write there.
std::string TmpfsOptions(long long bytes, int inodes) {
  std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
  return options;
}
}  // namespace

bool IsolatedChild::MountTmpfs(const std::filesystem::path& folder, long long bytes, int inodes) {
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, TmpfsOptions(bytes, inodes).c_str()) == 0;
}

// A remount changes the limits in place and keeps the files.
bool IsolatedChild::ResizeTmpfs(const std::filesystem::path& folder, long long bytes, int inodes) {
  return mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT, TmpfsOptions(bytes, inodes).c_str()) == 0;
}

// Two calls, because a first bind ignores the read-only flag.
bool IsolatedChild::BindReadOnly(const std::filesystem::path& folder) {
  return mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Detached, since files may still be open on it.
bool IsolatedChild::Unmount(const std::filesystem::path& folder) { return umount2(folder.c_str(), MNT_DETACH) == 0; }

// A short or refused write ends each pass. With 10,000 bytes free, two blocks fit whole, then
// single bytes take what the third leaves. The file stays, so the space is taken until the caller
// removes it.
std::filesystem::path IsolatedChild::FillDisk(const std::filesystem::path& folder) {
  const std::filesystem::path filler = folder / "filler";
  int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  std::vector<char> block(4096, 'f');
  // Big blocks first, then single bytes for the last partial page.
  for (std::size_t size : {std::size_t{4096}, std::size_t{1}})
    while (fd >= 0 && write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  if (fd >= 0) close(fd);
  return filler;
}

}  // namespace testing_support
