#include "engine/platform/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/errno_text.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> FileBytes::Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& problem) {
  problem.clear();
  // Without blocking: a pipe in place of the file would wait for a writer.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = ErrnoText();
    return std::nullopt;
  }
  struct stat st;
  std::vector<std::uint8_t> data;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "not a regular file";
  } else if (st.st_size == 0) {
    problem = "empty file";
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    problem = "too large (" + std::to_string(st.st_size) + " bytes)";
  } else {
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
      ssize_t n = read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) problem = ErrnoText();
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    data.resize(got);  // a file that shrank meanwhile is judged by its decoding
  }
  close(fd);
  if (!problem.empty()) return std::nullopt;
  return data;
}

}  // namespace engine
