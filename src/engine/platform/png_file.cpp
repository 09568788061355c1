/*
 * Reads and writes PNG pictures as RGBA images. Read streams a file through PngRows, while Decode
 * hands bytes already in memory to stb; both check the signature, the byte count and the sides
 * before any pixels are decoded. Write encodes in memory first and then replaces the file through
 * AppData::WriteFileAtomic. Failures are logged where they occur and come back as an empty result
 * or false.
 */
#include "engine/platform/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/app_data.h"
#include "engine/platform/file_reader.h"
#include "engine/platform/png_rows.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Bounds on what is decoded, so a damaged header cannot ask for gigabytes.
constexpr std::size_t kMaxBytes = std::size_t{64} << 20;
constexpr int kMaxSide = 16384;
// A tighter bound than the sides alone: 16384x4096 is exactly this many pixels and passes, while
// 16384x16384 has four times as many and is refused. As RGBA the limit comes to 256 MiB.
constexpr long long kMaxPixels = 8192LL * 8192;
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown";
}

// The sides come as long long so that their product is not worked out in int.
bool PlausibleSize(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// source only names the origin in the log lines.
std::optional<Image> DecodeFrom(std::span<const std::uint8_t> bytes, const std::string& source) {
  if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
    Log::Warning("no picture from ", source, ": not a PNG file");
    return std::nullopt;
  }
  if (bytes.size() > kMaxBytes) {
    Log::Warning("no picture from ", source, ": too large (", bytes.size(), " bytes)");
    return std::nullopt;
  }
  // The size check above keeps the length within the int that stb takes.
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Only the header is read here, so the sides can be judged before stb allocates memory for the
  // pixels.
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    Log::Warning("no picture from ", source, ": damaged PNG (", StbReason(), ")");
    return std::nullopt;
  }
  if (!PlausibleSize(width, height)) {
    Log::Warning("no picture from ", source, ": implausible size ", width, "x", height);
    return std::nullopt;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (!pixels) {
    Log::Warning("no picture from ", source, ": damaged PNG (", StbReason(), ")");
    return std::nullopt;
  }
  Image image(width, height);
  // stb returns width * height * 4 bytes because four channels were asked for; the copy relies on
  // the image's buffer having that same size.
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

}  // namespace

std::optional<Image> PngFile::Read(const fs::path& path) {
  const std::string source = path.string();
  // Row by row: the file's bytes and the inflated picture are never whole in
  // memory beside the result.
  FileReader file(path, kMaxBytes);
  if (!file.open()) {
    Log::Warning("no picture from ", source, ": ", file.problem());
    return std::nullopt;
  }
  std::uint8_t head[sizeof kSignature] = {};
  // This also moves the reader past the signature, where PngRows takes over. A file shorter than
  // eight bytes is reported as not a PNG.
  if (file.Read(head, sizeof head) != sizeof head || !std::equal(std::begin(kSignature), std::end(kSignature), head)) {
    Log::Warning("no picture from ", source, ": not a PNG file");
    return std::nullopt;
  }
  PngRows png(file);
  if (!png.ok()) {
    Log::Warning("no picture from ", source, ": ", png.problem());
    return std::nullopt;
  }
  if (!PlausibleSize(png.width(), png.height())) {
    Log::Warning("no picture from ", source, ": implausible size ", png.width(), "x", png.height());
    return std::nullopt;
  }
  Image image(png.width(), png.height());
  int y = 0;
  // Rows go into the image in the order they arrive. The buffer's size divided by the height is
  // one row, width * 4 bytes; the height cannot be 0 after the size check.
  if (!png.Read(
          [&](const std::uint8_t* row) { std::memcpy(image.Pixel(0, y++), row, image.rgba.size() / image.height); })) {
    Log::Warning("no picture from ", source, ": ", png.problem());
    return std::nullopt;
  }
  return image;
}

bool PngFile::Write(const fs::path& path, const Image& image) {
  std::vector<std::uint8_t> bytes = Encode(image);
  // An empty result means that encoding failed and was logged, so the file at path is left as it
  // was.
  return !bytes.empty() && AppData::WriteFileAtomic(path, bytes);
}

std::optional<Image> PngFile::Decode(std::span<const std::uint8_t> bytes) { return DecodeFrom(bytes, "PNG data"); }

std::vector<std::uint8_t> PngFile::Encode(const Image& image) {
  std::vector<std::uint8_t> out;
  // stb gets a bare pointer and reads height rows of width * 4 bytes, so a buffer of another size
  // must be refused first. A 10x10 picture needs exactly 400 bytes.
  if (!PlausibleSize(image.width, image.height) ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("cannot encode a PNG picture of ", image.width, "x", image.height, " from ", image.rgba.size(),
               " bytes");
    return out;
  }
  // stb hands over the output through this callback, with &out as the context; appending keeps the
  // result whole however many pieces it comes in.
  auto append = [](void* context, void* data, int size) {
    auto* sink = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    sink->insert(sink->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    Log::Error("cannot encode a PNG picture of ", image.width, "x", image.height);
    // Cleared so that a partial encoding is not taken for a picture, since callers know failure by
    // the empty result.
    out.clear();
  }
  return out;
}

}  // namespace engine
