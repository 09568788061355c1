// A summary of everything a frame would draw, so that a frame that would
// look exactly like the last one is not drawn again. Values are mixed in
// one by one (never raw struct bytes, whose padding is undefined); what is
// known by its address is also held, so that no new object can take that
// address while the summary is compared against.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/mat4.h"
#include "engine/core/quat.h"
#include "engine/core/rect.h"
#include "engine/core/vec.h"

namespace engine {

class FrameFingerprint {
 public:
  void Clear();

  void Add(std::uint64_t v);
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
  void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(float v);
  void Add(Vec2 v);
  void Add(Vec3 v);
  void Add(Vec4 v);
  void Add(Quat q);
  void Add(Color c);
  void Add(Rect r);
  void Add(const Mat4& m);
  void Add(std::string_view text);
  void Add(std::span<const float> values);
  // An object known by its address, kept alive with the summary.
  void Add(const std::shared_ptr<const void>& object);
  // An object known by its address that lives as long as its owner, which
  // is held instead.
  void AddAddress(const void* address) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address))); }

  std::uint64_t value() const { return hash_; }
  bool operator==(const FrameFingerprint& o) const { return hash_ == o.hash_; }

 private:
  std::uint64_t hash_ = kStart;
  std::vector<std::shared_ptr<const void>> held_;
  static constexpr std::uint64_t kStart = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
