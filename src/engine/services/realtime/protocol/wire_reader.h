// Reads message fields in wire order, checking every length, count, range
// and text before it is used. The first fault stops the read and is kept as
// a sentence naming the field; fields read after it are left empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/messages.h"
#include "engine/services/realtime/protocol/value.h"

namespace engine::realtime {

class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  void Fail(std::string error);

  void U8(std::uint8_t& v, const char* what);
  void U16(std::uint16_t& v, const char* what);
  void I32(std::int32_t& v, const char* what, std::int32_t min, std::int32_t max);
  void Bool(bool& v, const char* what);
  void OptionalBool(std::optional<bool>& v, const char* what);
  void Text(std::string& v, const char* what);
  template <typename E> void Enum(E& v, const char* what) {
    std::uint8_t raw = 0;
    U8(raw, what);
    if (!ok()) return;
    if (raw >= kEnumCount<E>) return OutOfRange(what, raw);
    v = static_cast<E>(raw);
  }
  void Props(Properties& v, const char* what);
  void Args(std::vector<Value>& v, const char* what);
  void TextList(std::vector<std::string>& v, const char* what);
  void BytesList(std::vector<Bytes>& v, const char* what);
  template <typename T> void Struct(T& v) { T::Fields(*this, v); }
  template <typename T> void List(std::vector<T>& v, const char* what) {
    std::size_t n = Count(what);
    for (std::size_t i = 0; i < n && ok(); ++i) Struct(v.emplace_back());
  }

 private:
  bool Take(std::size_t n, const char* what);
  std::uint32_t BigEndian(std::size_t n);
  std::size_t Count(const char* what);
  void Blob(Bytes& v, const char* what);
  void Val(Value& v, const char* what);
  void OutOfRange(const char* what, long long value);

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace engine::realtime
