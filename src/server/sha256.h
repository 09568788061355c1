// SHA-256 (FIPS 180-4), for the identity bindings: no Debian library we
// already depend on offers it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game::server {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  void Add(std::span<const std::uint8_t> data);
  Digest Finish();
  static Digest Of(std::span<const std::uint8_t> data);

 private:
  void Block(const std::uint8_t* block);

  std::array<std::uint32_t, 8> h_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes added
};

}  // namespace game::server
