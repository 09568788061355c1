// A fresh folder for one benchmark's files, removed with everything in it
// when the benchmark is done.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

class BenchFolder {
 public:
  explicit BenchFolder(const std::string& prefix,
                       const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    // Without a folder of its own a benchmark would write, and remove, elsewhere.
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "no folder for the benchmark under %s\n", parent.c_str());
      std::exit(1);
    }
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
