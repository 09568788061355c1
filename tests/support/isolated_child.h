// Runs a piece of a test in a forked child, so that it can change what the
// whole process sees: its own mounts (a full tmpfs, a read-only bind mount)
// or another user id (files the player cannot read, folders he cannot write,
// when the tests run as root). The child's failed expectations print as usual
// and fail the case through its exit status.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

class IsolatedChild {
 public:
  enum class Result { Passed, Failed, Skipped };

  struct Setup {
    bool privateMounts = false;  // a mount namespace of its own
    int uid = -1;                // run as this user (and group) when >= 0
  };

  // Runs body in a child. Skipped when the system refuses the setup (no
  // right to make a mount namespace or to change user) or body returns a
  // reason to skip, with the reason.
  static Result Run(const Setup& setup, const std::function<std::string()>& body, std::string& why);

  // In a child with private mounts: a tmpfs of `bytes` on folder, or the
  // folder bound onto itself read-only. A tmpfs holds at most `inodes`
  // files when given. False (errno set) when refused.
  static bool MountTmpfs(const std::filesystem::path& folder, long long bytes, int inodes = 0);
  static bool ResizeTmpfs(const std::filesystem::path& folder, long long bytes, int inodes = 0);
  static bool BindReadOnly(const std::filesystem::path& folder);
  static bool Unmount(const std::filesystem::path& folder);

  // Fills the file system holding folder with one file until it is full; the
  // file's name.
  static std::filesystem::path FillDisk(const std::filesystem::path& folder);

  // The user id that owns nothing here.
  static constexpr int kNobody = 65534;
};

}  // namespace testing_support
