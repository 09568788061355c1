/*
 * Opens a file, checks its kind and size, then hands out its bytes in order from one call of Read
 * to the next. A refused file leaves fd_ at -1, which makes open() false and Read return 0.
 */
#include "engine/platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/errno_text.h"

namespace engine {

FileReader::FileReader(const std::filesystem::path& path, std::size_t maxBytes) {
  // Without blocking: a pipe in place of the file would wait for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    problem_ = ErrnoText();
    return;
  }
  struct stat st;
  // fstat asks about the descriptor already open, so the checks hold for the very file that is
  // read, even if the path is replaced meanwhile.
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
    problem_ = "not a regular file";
  else if (st.st_size == 0)
    problem_ = "empty file";
  else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
    problem_ = "too large (" + std::to_string(st.st_size) + " bytes)";
  else
    size_ = static_cast<std::size_t>(st.st_size);
  if (!problem_.empty()) {
    close(fd_);
    fd_ = -1;
  }
}

FileReader::~FileReader() {
  if (fd_ >= 0) close(fd_);
}

std::size_t FileReader::Read(std::uint8_t* into, std::size_t count) {
  std::size_t got = 0;
  while (fd_ >= 0 && got < count) {
    // One read may return fewer bytes than asked, so the loop goes on until count is met, the file
    // ends or an error is noted.
    const ssize_t n = ::read(fd_, into + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem_ = ErrnoText();
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace engine
