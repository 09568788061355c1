/*
 * Packs an object's values into a byte sample and unpacks them again. The constructor opens a
 * stream for writing, view id first; Lire wraps a received sample for reading, and lu_ moves
 * forward through it. A sample carries no types or counts, so the reader must ask for the same
 * values in the order they were sent.
 */
#include "engine/services/realtime/observation.h"

#include <bit>

namespace engine::realtime {

namespace {
// Highest byte first: 258 is written as 0, 0, 1, 2.
void Ecrit(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
std::uint32_t Lit(const Bytes& in, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | in[at + k];
  return v;
}
}  // namespace

ObservationStream::ObservationStream(std::int32_t view) : view_(view) {
  Ecrit(bytes_, static_cast<std::uint32_t>(view));
}

std::optional<ObservationStream> ObservationStream::Lire(Bytes sample) {
  if (sample.size() < kEntete) return std::nullopt;
  ObservationStream s;
  s.writing_ = false;
  s.view_ = static_cast<std::int32_t>(Lit(sample, 0));
  // Moved last, because the view id is read from sample just above.
  s.bytes_ = std::move(sample);
  return s;
}

void ObservationStream::Float(float f) { Ecrit(bytes_, std::bit_cast<std::uint32_t>(f)); }

std::optional<float> ObservationStream::Float() {
  if (writing_ || lu_ + 4 > bytes_.size()) return std::nullopt;
  const float f = std::bit_cast<float>(Lit(bytes_, lu_));
  lu_ += 4;
  return f;
}

void ObservationStream::SendNext(Vec3 v) {
  if (!writing_) return;
  Float(v.x);
  Float(v.y);
  Float(v.z);
}

void ObservationStream::SendNext(Quat q) {
  if (!writing_) return;
  Float(q.x);
  Float(q.y);
  Float(q.z);
  Float(q.w);
}

std::optional<Vec3> ObservationStream::ReceiveVec3() {
  // Checked for all three at once, so a short sample consumes nothing and the dereferences below
  // hold.
  if (writing_ || lu_ + 12 > bytes_.size()) return std::nullopt;
  const float x = *Float(), y = *Float(), z = *Float();
  return Vec3{x, y, z};
}

std::optional<Quat> ObservationStream::ReceiveQuat() {
  if (writing_ || lu_ + 16 > bytes_.size()) return std::nullopt;
  const float x = *Float(), y = *Float(), z = *Float(), w = *Float();
  return Quat{x, y, z, w};
}

}  // namespace engine::realtime
