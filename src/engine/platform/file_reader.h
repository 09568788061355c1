// A file opened for reading safely: never blocking on a pipe, only a regular,
// non-empty file of at most a size bound. For reading a large file in pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class FileReader {
 public:
  // Not open, with the reason in problem(), when the file is missing, not a
  // regular file, empty or larger than maxBytes.
  FileReader(const std::filesystem::path& path, std::size_t maxBytes);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool open() const { return fd_ >= 0; }
  const std::string& problem() const { return problem_; }
  // The size when opened; a file that shrinks meanwhile reads short.
  std::size_t size() const { return size_; }
  // Up to `count` bytes; fewer only at the end of the file or on an error
  // (then problem() says it).
  std::size_t Read(std::uint8_t* into, std::size_t count);

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
  std::string problem_;
};

}  // namespace engine
