// What one room server accepts. Past a limit the request is refused with a
// clear answer; nothing is truncated.
#pragma once

#include <cstddef>
#include <cstdint>

namespace game::server {

inline constexpr std::size_t kMaxClients = 1000;
inline constexpr std::size_t kMaxRooms = 500;
inline constexpr std::size_t kMaxRoomNameBytes = 64;
inline constexpr int kMaxPlayersPerRoom = 16;
inline constexpr std::int32_t kMaxPlayerTtlMs = 60 * 60 * 1000;
inline constexpr std::size_t kMaxKeysPerRoom = 64;  // room properties, and each player's
inline constexpr std::size_t kMaxKeyBytes = 64;
inline constexpr std::size_t kMaxPropertyValueBytes = 2048;
inline constexpr std::size_t kMaxEventBytes = 16 * 1024;
inline constexpr int kMaxMessagesPerSecond = 200;
inline constexpr std::size_t kMaxUserIdBytes = 128;
inline constexpr std::size_t kMaxNicknameBytes = 64;
inline constexpr std::size_t kMaxSecretBytes = 256;
inline constexpr std::size_t kMaxGameVersionBytes = 32;
inline constexpr std::size_t kMaxFriendsPerLookup = 256;

// Room list updates to a lobby member are at least this far apart.
inline constexpr std::int64_t kRoomListIntervalMs = 1000;
// A connection silent for this long is taken as dropped.
inline constexpr std::uint32_t kClientTimeoutMs = 10000;

}  // namespace game::server
