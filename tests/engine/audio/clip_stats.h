// Measures on clip samples (full scale 1) shared by the audio tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio_test {

inline float Sample(const std::vector<std::int16_t>& s, std::size_t i) {
  return static_cast<float>(s[i]) / 32767.0f;
}

// Root mean square of samples [from, to).
inline float Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  to = std::min(to, s.size());
  if (from >= to) return 0.0f;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(Sample(s, i)) * Sample(s, i);
  return static_cast<float>(std::sqrt(sum / double(to - from)));
}

inline float Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i)
    peak = std::max(peak, std::fabs(Sample(s, i)));
  return peak;
}

// Mean step between neighbouring samples: what a seamless join must not exceed by much.
inline float MeanStep(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(Sample(s, i) - Sample(s, i - 1));
  return static_cast<float>(sum / double(s.size() - 1));
}

}  // namespace audio_test
