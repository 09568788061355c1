/*
 * Encodes typed fields into one growing byte buffer, in the form WireReader reads back. Compound
 * writers such as Props and Args put out a count and then hand each entry to Text, Val or Blob,
 * which end in the integer writers. Nothing is checked or reported here. The unnamed parameters
 * match the reader's field names and ranges, so one T::Fields can drive both classes.
 */
#include "engine/services/realtime/protocol/wire_writer.h"

#include <bit>

namespace engine::realtime {

// High byte first: 258 goes out as 01 02.
void WireWriter::U16(std::uint16_t v, const char*) {
  out_.push_back(static_cast<std::uint8_t>(v >> 8));
  out_.push_back(static_cast<std::uint8_t>(v));
}

void WireWriter::U32(std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(v >> shift));
}

void WireWriter::I32(std::int32_t v, const char*, std::int32_t, std::int32_t) { U32(static_cast<std::uint32_t>(v)); }

// Unset is 0, false is 1, true is 2, as the reader's OptionalBool expects.
void WireWriter::OptionalBool(const std::optional<bool>& v, const char*) { U8(v ? (*v ? 2 : 1) : 0); }

// Counts and lengths are written as they are; a sender past the decoder's
// limits is refused by the receiver, never truncated here.
void WireWriter::Text(const std::string& v, const char*) {
  U16(static_cast<std::uint16_t>(v.size()));
  out_.insert(out_.end(), v.begin(), v.end());
}

void WireWriter::Blob(const Bytes& v) {
  U32(static_cast<std::uint32_t>(v.size()));
  out_.insert(out_.end(), v.begin(), v.end());
}

void WireWriter::Val(const Value& v) {
  // The variant index is the tag. A std::monostate matches no branch below, so "no value" is this
  // one byte and nothing more.
  U8(static_cast<std::uint8_t>(v.index()));
  if (auto* b = std::get_if<bool>(&v)) Bool(*b);
  else if (auto* i = std::get_if<std::int32_t>(&v)) I32(*i);
  else if (auto* f = std::get_if<float>(&v)) U32(std::bit_cast<std::uint32_t>(*f));
  else if (auto* s = std::get_if<std::string>(&v)) Text(*s);
  else if (auto* bytes = std::get_if<Bytes>(&v)) Blob(*bytes);
  else if (auto* p = std::get_if<PlayerRef>(&v)) I32(p->actor);
}

void WireWriter::Props(const Properties& v, const char*) {
  U16(static_cast<std::uint16_t>(v.size()));
  // The map gives each key once and in sorted order; the reader refuses a message with a repeated
  // key.
  for (const auto& [key, value] : v) {
    Text(key);
    Val(value);
  }
}

void WireWriter::Args(const std::vector<Value>& v, const char*) {
  U16(static_cast<std::uint16_t>(v.size()));
  for (const Value& value : v) Val(value);
}

void WireWriter::TextList(const std::vector<std::string>& v, const char*) {
  U16(static_cast<std::uint16_t>(v.size()));
  for (const std::string& s : v) Text(s);
}

void WireWriter::BytesList(const std::vector<Bytes>& v, const char*) {
  U16(static_cast<std::uint16_t>(v.size()));
  for (const Bytes& b : v) Blob(b);
}

}  // namespace engine::realtime
