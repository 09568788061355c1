/*
 * Turns the bytes of one message back into typed fields, checking lengths, ranges and text on the
 * way. A read asks Take whether enough bytes are left before it consumes them, so pos_ never
 * passes the end of the data. The first failure fills error_; from then on Take refuses, Count
 * gives 0, and later reads return without touching their output. The caller must read fields in
 * the order WireWriter wrote them and test ok() before using the result.
 */
#include "engine/services/realtime/protocol/wire_reader.h"

#include <bit>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/utf8.h"
#include "engine/services/realtime/protocol/protocol_limits.h"
#include "engine/services/realtime/protocol/wire_writer.h"

namespace engine::realtime {

// The tag on the wire is the variant index that the writer emits, so Value and ValueTag must list
// their types in the same order. These checks compare the count and the last entry; the order in
// between is up to whoever edits either list.
static_assert(std::variant_size_v<Value> == kValueTagCount);
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(ValueTag::Player), Value>, PlayerRef>);

namespace {
// ASCII, most of what travels, needs no sequence check.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    // A length of 0 marks a bad sequence; otherwise the whole sequence is skipped at once.
    std::size_t n = Utf8::SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}
}  // namespace

void WireReader::Fail(std::string error) {
  // Keeps the first error, since later ones would only follow from it.
  if (ok()) error_ = std::move(error);
}

void WireReader::OutOfRange(const char* what, long long value) {
  Fail(std::string(what) + " out of range (" + std::to_string(value) + ")");
}

// Tests without moving pos_. Comparing n with remaining(), not pos_ + n with the size, cannot
// overflow for a huge n.
bool WireReader::Take(std::size_t n, const char* what) {
  if (!ok()) return false;
  if (remaining() < n) {
    Fail(std::string("truncated ") + what);
    return false;
  }
  return true;
}

// Has no bounds check of its own: call Take(n) first. The bytes 01 02 give (1 << 8) | 2 = 258.
std::uint32_t WireReader::BigEndian(std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | data_[pos_++];
  return v;
}

void WireReader::U8(std::uint8_t& v, const char* what) {
  if (Take(1, what)) v = static_cast<std::uint8_t>(BigEndian(1));
}

void WireReader::U16(std::uint16_t& v, const char* what) {
  if (Take(2, what)) v = static_cast<std::uint16_t>(BigEndian(2));
}

void WireReader::I32(std::int32_t& v, const char* what, std::int32_t min, std::int32_t max) {
  if (!Take(4, what)) return;
  auto value = static_cast<std::int32_t>(BigEndian(4));
  // The output is written only after the range test, so a refused number never reaches the
  // caller's field.
  if (value < min || value > max) return OutOfRange(what, value);
  v = value;
}

void WireReader::Bool(bool& v, const char* what) {
  std::uint8_t raw = 0;
  U8(raw, what);
  if (!ok()) return;
  if (raw > 1) return OutOfRange(what, raw);
  v = raw == 1;
}

void WireReader::OptionalBool(std::optional<bool>& v, const char* what) {
  std::uint8_t raw = 0;
  U8(raw, what);
  if (!ok()) return;
  if (raw > 2) return OutOfRange(what, raw);
  // Three states in one byte: 0 is unset, 1 is false, 2 is true.
  v = raw == 0 ? std::nullopt : std::optional<bool>(raw == 2);
}

// Returns 0 on failure, so the callers' loops do not run. 1024 entries pass, 1025 are refused
// before anything is allocated for them.
std::size_t WireReader::Count(const char* what) {
  std::uint16_t n = 0;
  U16(n, what);
  if (!ok()) return 0;
  if (n > kMaxListCount) {
    Fail(std::string(what) + ": too many entries (" + std::to_string(n) + ")");
    return 0;
  }
  return n;
}

void WireReader::Text(std::string& v, const char* what) {
  std::uint16_t n = 0;
  U16(n, what);
  if (!ok()) return;
  if (n > kMaxTextBytes) return Fail(std::string(what) + " too long (" + std::to_string(n) + " bytes)");
  // The length is held against the limit first, then against the bytes really left, and only then
  // is the string built.
  if (!Take(n, what)) return;
  std::string text(reinterpret_cast<const char*>(data_.data() + pos_), n);
  if (!IsUtf8(text)) return Fail(std::string(what) + " is not valid UTF-8");
  pos_ += n;
  v = std::move(text);
}

void WireReader::Blob(Bytes& v, const char* what) {
  if (!Take(4, what)) return;
  // The length takes four bytes here, against two in Text.
  std::uint32_t n = BigEndian(4);
  if (n > kMaxBytesLength) return Fail(std::string(what) + " too long (" + std::to_string(n) + " bytes)");
  if (!Take(n, what)) return;
  v.assign(data_.begin() + static_cast<std::ptrdiff_t>(pos_), data_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
  pos_ += n;
}

// The type is set before its payload is read, so a failed read can leave a default value of that
// type in v. Only ok() tells the two apart.
void WireReader::Val(Value& v, const char* what) {
  std::uint8_t tag = 0;
  U8(tag, what);
  if (!ok()) return;
  switch (static_cast<ValueTag>(tag)) {
    case ValueTag::None: v = std::monostate{}; return;
    case ValueTag::Bool: Bool(v.emplace<bool>(), what); return;
    case ValueTag::Int32: I32(v.emplace<std::int32_t>(), what, INT32_MIN, INT32_MAX); return;
    case ValueTag::Float: {
      if (!Take(4, what)) return;
      float f = std::bit_cast<float>(BigEndian(4));
      if (!std::isfinite(f)) return Fail(std::string(what) + ": float is not finite");
      v = f;
      return;
    }
    case ValueTag::Text: Text(v.emplace<std::string>(), what); return;
    case ValueTag::Blob: Blob(v.emplace<Bytes>(), what); return;
    case ValueTag::Player: I32(v.emplace<PlayerRef>().actor, what, 1, INT32_MAX); return;
  }
  // Reached only by tags from 7 up, because each case above returns.
  Fail(std::string(what) + ": unknown value type " + std::to_string(tag));
}

void WireReader::Props(Properties& v, const char* what) {
  std::size_t n = Count(what);
  for (std::size_t i = 0; i < n && ok(); ++i) {
    std::string key;
    Text(key, what);
    Value value;
    Val(value, what);
    if (!ok()) return;
    // emplace does not overwrite, so a repeated key shows up as a failed insert and fails the
    // message.
    if (!v.emplace(std::move(key), std::move(value)).second) return Fail(std::string(what) + ": duplicate key");
  }
}

void WireReader::Args(std::vector<Value>& v, const char* what) {
  std::size_t n = Count(what);
  // The entry is appended before it is read; after a failure the last one may be a default.
  for (std::size_t i = 0; i < n && ok(); ++i) Val(v.emplace_back(), what);
}

void WireReader::TextList(std::vector<std::string>& v, const char* what) {
  std::size_t n = Count(what);
  for (std::size_t i = 0; i < n && ok(); ++i) Text(v.emplace_back(), what);
}

void WireReader::BytesList(std::vector<Bytes>& v, const char* what) {
  std::size_t n = Count(what);
  for (std::size_t i = 0; i < n && ok(); ++i) Blob(v.emplace_back(), what);
}

}  // namespace engine::realtime
