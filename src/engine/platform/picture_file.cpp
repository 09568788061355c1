/*
 * Reads a PNG or JPEG into an RGBA image no longer than a given side. PictureFile::Read tells the
 * format from the first bytes, not from the name, and passes the same FileReader on, already past
 * those bytes, to ReadPng or ReadJpeg. Both check the picture's sides before decoding its pixels
 * and feed the rows to a PictureReducer. Their failures come back as text in problem, which Read
 * logs once.
 */
#include "engine/platform/picture_file.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/file_reader.h"
#include "engine/platform/picture_reducer.h"
#include "engine/platform/png_rows.h"

namespace engine {

namespace {

constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegStart[3] = {0xFF, 0xD8, 0xFF};

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown";
}

// Both limits count: a picture of 8192x8192 passes, one of 8193x10 does not.
bool FitsSides(int width, int height) {
  return width > 0 && height > 0 && width <= PictureFile::kMaxSide && height <= PictureFile::kMaxSide;
}

std::string TooLarge(int width, int height) {
  return "too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
}

std::optional<Image> ReadPng(FileReader& file, int longSide, std::string& problem) {
  PngRows png(file);
  if (!png.ok()) {
    problem = png.problem();
    return std::nullopt;
  }
  if (!FitsSides(png.width(), png.height())) {
    problem = TooLarge(png.width(), png.height());
    return std::nullopt;
  }
  PictureReducer reducer(png.width(), png.height(), longSide);
  // When a row fails to decode, the rows reduced so far are dropped, so a half-read picture is
  // never returned.
  if (!png.Read([&](const std::uint8_t* row) { reducer.AddRow(row); })) {
    problem = png.problem();
    return std::nullopt;
  }
  return reducer.Take();
}

// stb decodes a JPEG whole; its rows go to the reducer without another copy.
std::optional<Image> ReadJpeg(FileReader& file, std::vector<std::uint8_t> bytes, int longSide, std::string& problem) {
  // The bytes read to tell the format cannot be read again from the file, so they come in as the
  // start of the buffer and the rest is put after them.
  const std::size_t head = bytes.size();
  bytes.resize(file.size());
  // The second resize cuts the buffer to what was really read, in case the file shrank after it
  // was opened.
  bytes.resize(head + file.Read(bytes.data() + head, bytes.size() - head));
  if (!file.problem().empty()) {
    problem = file.problem();
    return std::nullopt;
  }
  // The int that stb wants cannot overflow here: the reader refuses files above kMaxBytes, 64 MiB.
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // This reads only the header, so an oversized picture is refused before stb allocates its
  // pixels. At the largest sides these take 8192 * 8192 * 4 bytes, or 256 MiB.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    problem = "damaged picture (" + StbReason() + ")";
    return std::nullopt;
  }
  if (!FitsSides(width, height)) {
    problem = TooLarge(width, height);
    return std::nullopt;
  }
  // The last argument makes stb give four channels whatever the file holds, as AddRow needs;
  // channels still tells the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!pixels) {
    problem = "damaged picture (" + StbReason() + ")";
    return std::nullopt;
  }
  bytes = {};
  PictureReducer reducer(width, height, longSide);
  for (int y = 0; y < height; ++y) reducer.AddRow(pixels + static_cast<std::size_t>(y) * width * 4);
  stbi_image_free(pixels);
  return reducer.Take();
}

}  // namespace

bool PictureFile::HasPictureName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // The character passes as unsigned char because tolower is undefined for negative values, which
  // bytes of non-ASCII names can be.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

std::optional<Image> PictureFile::Read(const std::filesystem::path& path, int longSide) {
  auto refuse = [&](const std::string& why) -> std::optional<Image> {
    Log::Warning("no picture from ", path.string(), ": ", why);
    return std::nullopt;
  };
  FileReader file(path, kMaxBytes);
  if (!file.open()) return refuse(file.problem());
  std::vector<std::uint8_t> head(sizeof kPngSignature);
  // A file shorter than the signature shrinks head. The PNG test then fails on the differing
  // lengths, and the JPEG test checks for its three bytes first.
  head.resize(file.Read(head.data(), head.size()));
  std::string problem;
  std::optional<Image> image;
  if (std::equal(std::begin(kPngSignature), std::end(kPngSignature), head.begin(), head.end()))
    image = ReadPng(file, longSide, problem);
  else if (head.size() >= sizeof kJpegStart && std::equal(std::begin(kJpegStart), std::end(kJpegStart), head.begin()))
    image = ReadJpeg(file, std::move(head), longSide, problem);
  else
    problem = file.problem().empty() ? "neither PNG nor JPEG" : file.problem();
  if (!image) return refuse(problem);
  return image;
}

}  // namespace engine
