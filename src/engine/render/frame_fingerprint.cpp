/*
 * Folds values into one 64-bit running hash, every overload ending in the 64-bit Add. Each round
 * starts from the previous result, so the same values in another order give another summary, and
 * callers must add them in a fixed order.
 */
#include "engine/render/frame_fingerprint.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

void FrameFingerprint::Clear() {
  hash_ = kStart;
  held_.clear();
}

void FrameFingerprint::Add(std::uint64_t v) {
  // One round of a multiply-rotate hash per value.
  hash_ = std::rotl(hash_ ^ (v * 0xC2B2AE3D27D4EB4Full), 31) * 0x9E3779B185EBCA87ull;
}

// Hashes the bit pattern, so 0.0 and -0.0 count as different although they compare equal.
void FrameFingerprint::Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }

void FrameFingerprint::Add(Vec2 v) {
  Add(v.x);
  Add(v.y);
}

void FrameFingerprint::Add(Vec3 v) {
  Add(v.x);
  Add(v.y);
  Add(v.z);
}

void FrameFingerprint::Add(Vec4 v) {
  Add(v.x);
  Add(v.y);
  Add(v.z);
  Add(v.w);
}

void FrameFingerprint::Add(Quat q) { Add(Vec4{q.x, q.y, q.z, q.w}); }

void FrameFingerprint::Add(Color c) { Add(Vec4{c.r, c.g, c.b, c.a}); }

void FrameFingerprint::Add(Rect r) { Add(Vec4{r.x, r.y, r.width, r.height}); }

void FrameFingerprint::Add(const Mat4& m) {
  for (const auto& row : m.m)
    for (float v : row) Add(v);
}

void FrameFingerprint::Add(std::string_view text) {
  // The length goes first so that "ab" then "c" differs from "a" then "bc".
  Add(static_cast<std::uint64_t>(text.size()));
  for (std::size_t i = 0; i < text.size(); i += 8) {
    // Zeroed because the last word may be partly filled: 11 characters give one full word and one
    // with 3 bytes.
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, std::min<std::size_t>(8, text.size() - i));
    Add(word);
  }
}

void FrameFingerprint::Add(std::span<const float> values) {
  Add(static_cast<std::uint64_t>(values.size()));
  for (float v : values) Add(v);
}

void FrameFingerprint::Add(const std::shared_ptr<const void>& object) {
  AddAddress(object.get());
  if (object) held_.push_back(object);
}

}  // namespace engine
