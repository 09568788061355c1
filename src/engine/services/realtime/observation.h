// Observed objects: the room's master writes each object's state into a
// stream once a frame, and the others read it. Samples travel on the
// unreliable sequenced channel, so a late one is dropped rather than
// replayed: the newest pose wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/quat.h"
#include "engine/core/vec.h"
#include "engine/services/realtime/protocol/value.h"

namespace engine::realtime {

// One object's sample: its view id, then its values as 32-bit floats.
class ObservationStream {
 public:
  // A stream to write for `view`.
  explicit ObservationStream(std::int32_t view);
  // A received sample to read; none when it has no view id.
  static std::optional<ObservationStream> Lire(Bytes sample);

  bool IsWriting() const { return writing_; }
  std::int32_t view() const { return view_; }
  // Writing: nothing written means nothing is sent for the object this time.
  void SendNext(Vec3 v);
  void SendNext(Quat q);
  bool Empty() const { return bytes_.size() <= kEntete; }
  const Bytes& bytes() const { return bytes_; }
  // Reading: none when the sample holds fewer values than asked.
  std::optional<Vec3> ReceiveVec3();
  std::optional<Quat> ReceiveQuat();

 private:
  static constexpr std::size_t kEntete = 4;
  ObservationStream() = default;
  void Float(float f);
  std::optional<float> Float();

  bool writing_ = true;
  std::int32_t view_ = 0;
  Bytes bytes_;
  std::size_t lu_ = kEntete;
};

class ObservedObject {
 public:
  virtual ~ObservedObject() = default;
  // Writing on the master, reading elsewhere; between frames.
  virtual void OnObservation(ObservationStream& stream) = 0;
};

}  // namespace engine::realtime
