/*
 * Opens two loopback sockets, one facing the device and one connected to the server, and starts a
 * thread that polls both. Each datagram read is either counted as dropped or sent out through the
 * other socket. The test thread steers the loss rate and reads the counters through atomics, while
 * the device's address stays with the relay thread.
 */
#include "support/udp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

}  // namespace

UdpRelay::UdpRelay(std::uint16_t serverPort) {
  deviceSide_ = socket(AF_INET, SOCK_DGRAM, 0);
  serverSide_ = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in any = Loopback(0);
  const sockaddr_in server = Loopback(serverPort);
  if (deviceSide_ < 0 || serverSide_ < 0 || bind(deviceSide_, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0 ||
      connect(serverSide_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
    return;
  socklen_t size = sizeof any;
  // Port 0 let the system choose, so the bound port is read back here.
  if (getsockname(deviceSide_, reinterpret_cast<sockaddr*>(&any), &size) != 0) return;
  port_ = ntohs(any.sin_port);
  thread_ = std::thread([this] { Run(); });
}

UdpRelay::~UdpRelay() {
  // The thread must end before its sockets close; the poll timeout lets it see the flag within
  // about 20 ms when idle.
  running_ = false;
  if (thread_.joinable()) thread_.join();
  for (int fd : {deviceSide_, serverSide_})
    if (fd >= 0) close(fd);
}

void UdpRelay::Run() {
  while (running_) {
    pollfd fds[2] = {{.fd = deviceSide_, .events = POLLIN, .revents = 0},
                     {.fd = serverSide_, .events = POLLIN, .revents = 0}};
    if (poll(fds, 2, 20) <= 0) continue;
    if (fds[0].revents & POLLIN) Forward(deviceSide_, true);
    if (fds[1].revents & POLLIN) Forward(serverSide_, false);
  }
}

void UdpRelay::Forward(int from, bool towardServer) {
  unsigned char datagram[65536];
  sockaddr_in sender{};
  socklen_t size = sizeof sender;
  const ssize_t n = recvfrom(from, datagram, sizeof datagram, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&sender), &size);
  if (n < 0) return;
  if (towardServer) {
    // Noted before the draw, so even a dropped datagram tells where answers go.
    deviceHost_ = sender.sin_addr.s_addr;
    devicePort_ = sender.sin_port;
  }
  random_ = random_ * 1103515245u + 12345u;
  // The draw is 0 to 999: a rate of 0 drops nothing, 250 about a quarter, 1000 everything.
  if (static_cast<int>((random_ >> 8) % 1000) < dropPerMille_) {
    ++dropped_;
    return;
  }
  if (towardServer) {
    send(serverSide_, datagram, static_cast<std::size_t>(n), 0);
  } else if (devicePort_ != 0) {
    sockaddr_in device{};
    device.sin_family = AF_INET;
    device.sin_port = devicePort_;
    device.sin_addr.s_addr = deviceHost_;
    sendto(deviceSide_, datagram, static_cast<std::size_t>(n), 0, reinterpret_cast<const sockaddr*>(&device), sizeof device);
  }
  ++passed_;
}

}  // namespace testing_support
