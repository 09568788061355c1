// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Copies the folder beside itself (its name + "-kept"), which outlives the
  // test, and says where: `what` names its contents ("the games' folders").
  void Keep(const char* what) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
