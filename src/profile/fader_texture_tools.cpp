// Fader::TextureTools: the crop and bilinear resample of the decor preview.
#include <algorithm>
#include <cmath>
#include <vector>

#include "profile/fader.h"

namespace game {

namespace {

// The two source rows (or columns) a result row (or column) falls between.
struct Tap {
  int lo, hi;
  float f;  // how far toward hi
};

Tap At(int offset, int index, float scale, int size) {
  const float v = std::clamp(static_cast<float>(offset) + static_cast<float>(index) / scale, 0.0f,
                             static_cast<float>(size - 1));
  const float lo = std::floor(v);
  return {static_cast<int>(lo), static_cast<int>(std::ceil(v)), v - lo};
}

}  // namespace

engine::Image Fader::TextureTools::ResampleAndCrop(const engine::Image& source, int targetWidth,
                                                   int targetHeight) {
  if (source.Empty() || targetWidth <= 0 || targetHeight <= 0) return {};
  const auto w = static_cast<float>(source.width);
  const auto h = static_cast<float>(source.height);
  const float r = static_cast<float>(targetWidth) / static_cast<float>(targetHeight);
  int ox = 0;
  int oy = 0;
  float s = 0;
  if (w / h > r) {  // wider than the target: keep the full height
    ox = static_cast<int>((w - r * h) * 0.5f);
    s = static_cast<float>(targetHeight) / h;
  } else {
    oy = static_cast<int>((h - w / r) * 0.5f);
    s = static_cast<float>(targetWidth) / w;
  }

  // The columns' taps are the same on every row.
  std::vector<Tap> colonnes(static_cast<std::size_t>(targetWidth));
  for (int j = 0; j < targetWidth; ++j) colonnes[static_cast<std::size_t>(j)] = At(ox, j, s, source.width);
  engine::Image out(targetWidth, targetHeight);
  for (int i = 0; i < targetHeight; ++i) {
    const Tap y = At(oy, i, s, source.height);
    for (int j = 0; j < targetWidth; ++j) {
      const Tap& x = colonnes[static_cast<std::size_t>(j)];
      const engine::Color a = engine::Color::Lerp(source.GetPixel(x.lo, y.lo), source.GetPixel(x.lo, y.hi), y.f);
      const engine::Color b = engine::Color::Lerp(source.GetPixel(x.hi, y.lo), source.GetPixel(x.hi, y.hi), y.f);
      out.SetPixel(j, i, engine::Color::Lerp(a, b, x.f));
    }
  }
  return out;
}

}  // namespace game
