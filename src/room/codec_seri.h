// The one byte codec under every payload record: signed 32-bit integers
// big-endian at fixed offsets, then at most one text field taking the rest of
// the array, 7-bit ASCII stored last character first with no length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Octets = std::vector<std::uint8_t>;

void EcrireEntier(Octets& out, std::int32_t value);
// The caller has checked that four bytes are there.
std::int32_t LireEntier(std::span<const std::uint8_t> bytes, std::size_t offset);
// One "?" for each code point outside ASCII.
void EcrireTexte(Octets& out, std::string_view utf8);
// Reversed back and read as UTF-8; malformed bytes become U+FFFD.
std::string LireTexte(std::span<const std::uint8_t> bytes);
Octets Joindre(std::span<const Octets> parts);

// A record lists its integer fields in wire order with a static `Entiers()`
// and, if it has one, its text field with `Texte()`.
template <class R>
concept AvecTexte = requires { R::Texte(); };

template <class R>
Octets EncoderRecord(const R& record) {
  constexpr auto entiers = R::Entiers();
  Octets out;
  out.reserve(4 * entiers.size());
  for (auto field : entiers) EcrireEntier(out, record.*field);
  if constexpr (AvecTexte<R>) EcrireTexte(out, record.*R::Texte());
  return out;
}

template <class R>
std::optional<R> DecoderRecord(std::span<const std::uint8_t> bytes) {
  constexpr auto entiers = R::Entiers();
  if (bytes.size() < 4 * entiers.size()) return std::nullopt;
  R record;
  for (std::size_t i = 0; i < entiers.size(); ++i) record.*entiers[i] = LireEntier(bytes, 4 * i);
  if constexpr (AvecTexte<R>) record.*R::Texte() = LireTexte(bytes.subspan(4 * entiers.size()));
  return record;
}

// The three operations every record offers.
template <class R>
struct SeriOps {
  static Octets Serialize(const R& record) { return EncoderRecord(record); }
  // No record when the array is shorter than the fixed part.
  static std::optional<R> Deserialie(std::span<const std::uint8_t> bytes) { return DecoderRecord<R>(bytes); }
  static Octets JoinBytes(std::span<const Octets> parts) { return Joindre(parts); }

  bool operator==(const SeriOps&) const = default;
};

}  // namespace game
