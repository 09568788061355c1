// Writes message fields in wire order: integers big-endian, texts and byte
// arrays with their length first, values with their type tag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/realtime/protocol/value.h"

namespace engine::realtime {

// Type tags as they travel. The order must follow the alternatives of Value, because the writer
// sends the variant's index and the reader casts it back to a ValueTag.
enum class ValueTag : std::uint8_t { None, Bool, Int32, Float, Text, Blob, Player };
// Goes up with each new tag; the reader's static_assert compares it with the size of Value.
inline constexpr std::uint8_t kValueTagCount = 7;

// Append-only: a field once written cannot be changed, so the order of calls is the order on the
// wire.
class WireWriter {
 public:
  // Refers to the writer's own buffer; copy it if it must outlive the writer.
  const Bytes& bytes() const { return out_; }

  void U8(std::uint8_t v, const char* = nullptr) { out_.push_back(v); }
  void U16(std::uint16_t v, const char* = nullptr);
  void U32(std::uint32_t v);
  void I32(std::int32_t v, const char* = nullptr, std::int32_t = 0, std::int32_t = 0);
  void Bool(bool v, const char* = nullptr) { U8(v ? 1 : 0); }
  void OptionalBool(const std::optional<bool>& v, const char* = nullptr);
  void Text(const std::string& v, const char* = nullptr);
  void Blob(const Bytes& v);
  // One byte per enum, which the reader checks against kEnumCount.
  template <typename E> void Enum(E v, const char* = nullptr) { U8(static_cast<std::uint8_t>(v)); }
  void Val(const Value& v);
  void Props(const Properties& v, const char* = nullptr);
  void Args(const std::vector<Value>& v, const char* = nullptr);
  void TextList(const std::vector<std::string>& v, const char* = nullptr);
  void BytesList(const std::vector<Bytes>& v, const char* = nullptr);
  // T::Fields names the fields once for both directions, which keeps writer and reader in the same
  // order.
  template <typename T> void Struct(const T& v) { T::Fields(*this, v); }
  template <typename T> void List(const std::vector<T>& v, const char* = nullptr) {
    U16(static_cast<std::uint16_t>(v.size()));
    for (const T& item : v) Struct(item);
  }

 private:
  Bytes out_;
};

}  // namespace engine::realtime
