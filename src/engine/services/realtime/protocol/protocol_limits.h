// Sizes past which a decoder refuses a message. The server has tighter limits
// of its own; these only keep a decoder from trusting a length it cannot hold.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::realtime {

inline constexpr std::uint16_t kProtocolVersion = 1;

inline constexpr std::size_t kMaxMessageBytes = 64 * 1024;
inline constexpr std::size_t kMaxTextBytes = 4096;
inline constexpr std::size_t kMaxBytesLength = 32 * 1024;
inline constexpr std::size_t kMaxListCount = 1024;

// ENet channels: everything goes over the reliable ordered one; the other is
// kept for the match's observed positions.
inline constexpr std::uint8_t kReliableChannel = 0;
inline constexpr std::uint8_t kSequencedChannel = 1;
inline constexpr std::size_t kChannelCount = 2;

}  // namespace engine::realtime
