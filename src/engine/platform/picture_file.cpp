#include "engine/platform/picture_file.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/file_bytes.h"

namespace engine {

namespace {

constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

bool IsPng(const std::vector<std::uint8_t>& b) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), b.begin());
}

bool IsJpeg(const std::vector<std::uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

std::string Reason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "unknown";
}

// One side of a reduction: the source span [first, last) of destination index i.
void Span(int i, int source, int dest, int& first, int& last) {
  first = static_cast<int>(static_cast<long long>(i) * source / dest);
  last = std::max(first + 1, static_cast<int>(static_cast<long long>(i + 1) * source / dest));
}

}  // namespace

bool PictureFile::HasPictureName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

std::optional<Image> PictureFile::Read(const std::filesystem::path& path) {
  auto refuse = [&](const std::string& why) -> std::optional<Image> {
    Log::Warning("no picture from ", path.string(), ": ", why);
    return std::nullopt;
  };
  std::string problem;
  std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(path, kMaxBytes, problem);
  if (!bytes) return refuse(problem);
  if (!IsPng(*bytes) && !IsJpeg(*bytes)) return refuse("neither PNG nor JPEG");
  const int length = static_cast<int>(bytes->size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes->data(), length, &width, &height, &channels))
    return refuse("damaged picture (" + Reason() + ")");
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return refuse("too large (" + std::to_string(width) + "x" + std::to_string(height) + ")");
  stbi_uc* pixels = stbi_load_from_memory(bytes->data(), length, &width, &height, &channels, 4);
  if (!pixels) return refuse("damaged picture (" + Reason() + ")");
  Image image(width, height);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

Image PictureFile::Reduce(Image image, int longSide) {
  const int side = std::max(image.width, image.height);
  if (longSide <= 0 || side <= longSide || image.Empty()) return image;
  const int w = std::max(1, static_cast<int>(static_cast<long long>(image.width) * longSide / side));
  const int h = std::max(1, static_cast<int>(static_cast<long long>(image.height) * longSide / side));
  Image out(w, h);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(w) * 4);
  for (int y = 0; y < h; ++y) {
    int y0 = 0, y1 = 0;
    Span(y, image.height, h, y0, y1);
    std::fill(sums.begin(), sums.end(), 0);
    for (int sy = y0; sy < y1; ++sy) {
      const std::uint8_t* row = image.Pixel(0, sy);
      for (int x = 0; x < w; ++x) {
        int x0 = 0, x1 = 0;
        Span(x, image.width, w, x0, x1);
        std::uint64_t* s = &sums[static_cast<std::size_t>(x) * 4];
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) s[c] += row[sx * 4 + c];
      }
    }
    for (int x = 0; x < w; ++x) {
      int x0 = 0, x1 = 0;
      Span(x, image.width, w, x0, x1);
      const std::uint64_t count = static_cast<std::uint64_t>((x1 - x0) * (y1 - y0));
      const std::uint64_t* s = &sums[static_cast<std::size_t>(x) * 4];
      std::uint8_t* p = out.Pixel(x, y);
      for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>((s[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace engine
