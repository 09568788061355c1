// Runs a fuzz target as an ordinary test: its committed corpus and its seeds,
// then seeded random inputs and mutations of every entry, each in a buffer of
// exactly its size so that the sanitizers see any read past the end. When an
// input brings the process down it is left in NAME-crash-input.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature. That test is
// nested because a preprocessor without __has_feature could not parse the call.
#define PETANQUE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PETANQUE_ASAN 1
#endif
#endif
#ifdef PETANQUE_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

#include "fuzz/fuzz_seeds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// With 3 entries the total is 3 + 4000 + 3 * 400 = 5203 runs.
constexpr int kRandomInputs = 4000;
constexpr int kMutationsPerEntry = 400;
constexpr std::size_t kMaxRandomSize = 96;

// What the crash handlers need: the input running now and where to leave it.
struct Current {
  // Borrowed from the buffer Run owns, for the length of the target's call.
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  // A fixed array filled in at startup, so that the handlers need not allocate.
  char path[512] = {};
};
Current current;

// Uses write() because it may be called from a signal handler, which stdio may not.
void WriteAll(int fd, const void* data, std::size_t size) {
  [[maybe_unused]] const ssize_t written = write(fd, data, size);
}

void LeaveCrashInput() {
  const int fd = open(current.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    WriteAll(fd, current.data, current.size);
    close(fd);
  }
  static constexpr char kNote[] = "\nfuzz: the failing input is in ";
  WriteAll(2, kNote, sizeof kNote - 1);
  WriteAll(2, current.path, std::strlen(current.path));
  WriteAll(2, "\n", 1);
}

void OnSignal(int signal) {
  LeaveCrashInput();
  // The default action is restored before raising again, so the process still dies of the same
  // signal and its parent sees that, instead of this handler running again.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const FuzzInput& input) {
  // A vector may hold spare capacity that would hide a read past the end. For an empty input the
  // pointer is still not null.
  auto exact = std::make_unique<std::uint8_t[]>(input.size());
  std::copy(input.begin(), input.end(), exact.get());
  current.data = exact.get();
  current.size = input.size();
  LLVMFuzzerTestOneInput(exact.get(), input.size());
}

std::vector<FuzzInput> ReadCorpus(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty corpus instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified, and an entry's place decides which random numbers its
  // mutations draw.
  std::sort(files.begin(), files.end());
  std::vector<FuzzInput> corpus;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return corpus;
}

FuzzInput RandomInput(std::mt19937& random) {
  FuzzInput input(std::uniform_int_distribution<std::size_t>(0, kMaxRandomSize)(random));
  for (auto& b : input) b = static_cast<std::uint8_t>(random());
  return input;
}

// A few byte-level edits of the kinds libFuzzer makes, so that inputs stay
// close to a valid one and reach past the length checks.
FuzzInput Mutate(FuzzInput input, std::mt19937& random) {
  static constexpr std::uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xC0, 0xED, 0xF4, 0x3F};
  // n must not be 0: n - 1 would wrap to the largest size. Hence the checks for an empty input
  // below.
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::size_t edits = 1 + below(4);
  for (std::size_t e = 0; e < edits; ++e) {
    // Drawn anew for each edit, as the one before may have changed the size.
    const std::size_t at = input.empty() ? 0 : below(input.size());
    switch (below(6)) {
      case 0:
        // Flips one bit: bit 5 turns 0x41 into 0x61.
        if (!input.empty()) input[at] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
      case 1:
        if (!input.empty()) input[at] = kEdges[below(std::size(kEdges))];
        break;
      case 2:
        // Also works on an empty input, where at is 0 and begin() is the end.
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
        break;
      case 3:
        if (!input.empty()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 4:
        // The new length runs from 0 to the present size, both included.
        input.resize(input.empty() ? 0 : below(input.size() + 1));
        break;
      default:
        for (std::size_t k = below(8); k > 0; --k) input.push_back(static_cast<std::uint8_t>(random()));
        break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s NAME CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  // Made absolute now, so the file's place no longer depends on the working folder.
  const std::string crash_path = std::filesystem::absolute(name + "-crash-input").string();
  std::snprintf(current.path, sizeof current.path, "%s", crash_path.c_str());
  std::signal(SIGABRT, OnSignal);
  std::signal(SIGSEGV, OnSignal);
#ifdef PETANQUE_ASAN
  // AddressSanitizer can end the process without either signal above, so it gets the same function
  // as a callback.
  __sanitizer_set_death_callback(LeaveCrashInput);
#endif

  std::vector<FuzzInput> entries = ReadCorpus(argv[2]);
  const std::size_t corpus_count = entries.size();
  // A weak function the target does not define has a null address.
  if (FuzzSeeds) {
    for (auto& seed : FuzzSeeds()) entries.push_back(std::move(seed));
  }
  // Seeded from the name and not the clock, so a failure can be met again. The loops below share
  // this generator: changing kRandomInputs also changes the mutations.
  std::mt19937 random(static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
  long runs = 0;
  for (const auto& entry : entries) Run(entry), ++runs;
  for (int i = 0; i < kRandomInputs; ++i) Run(RandomInput(random)), ++runs;
  for (const auto& entry : entries)
    for (int i = 0; i < kMutationsPerEntry; ++i) Run(Mutate(entry, random)), ++runs;

  std::printf("fuzz %s: %ld inputs clean (%zu corpus files, %zu seeds)\n", name.c_str(), runs, corpus_count,
              entries.size() - corpus_count);
  return 0;
}
