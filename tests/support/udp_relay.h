// A UDP relay between one device and the room server, both on 127.0.0.1:
// the device connects to the relay's port and the relay forwards each
// datagram to the server and the server's answers back to the device. On
// command it passes everything, drops a share of the datagrams each way, or
// cuts the device off (nothing passes). It runs on a thread of its own that
// never allocates, so the test may still fork device processes.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace testing_support {

class UdpRelay {
 public:
  explicit UdpRelay(std::uint16_t serverPort);
  ~UdpRelay();
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;

  // 0 when it could not open its sockets.
  std::uint16_t Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

  void Pass() { dropPerMille_ = 0; }
  // Each datagram, either way, lost with this chance (0..1).
  void Drop(double share) { dropPerMille_ = static_cast<int>(share * 1000); }
  void Cut() { dropPerMille_ = 1000; }

  // Datagrams forwarded and lost so far, both ways together.
  long passed() const { return passed_; }
  long dropped() const { return dropped_; }

 private:
  void Run();
  // Forwards what waits on `from` to `to` (the device's address when null).
  void Forward(int from, bool towardServer);

  int deviceSide_ = -1;  // bound to the relay's port, where the device sends
  int serverSide_ = -1;  // connected to the server
  std::uint16_t port_ = 0;
  std::atomic<int> dropPerMille_{0};
  std::atomic<long> passed_{0}, dropped_{0};
  std::atomic<bool> running_{true};
  // The relay thread's own: where the device last sent from (network
  // order; the answers go there) and its draws.
  std::uint32_t deviceHost_ = 0;
  std::uint16_t devicePort_ = 0;
  unsigned random_ = 12345;
  std::thread thread_;
};

}  // namespace testing_support
