// How the device reaches the internet. On Linux: mobile data when the default
// route (the one with the lowest metric in /proc/net/route) goes through a
// mobile broadband interface (named ww*, a WWAN or cdc-wdm device, or a raw-IP
// link); a local network when any other interface but loopback is up; else
// none. Read afresh at each call; tests give fake /sys and /proc roots or set
// the answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReach { None, MobileData, LocalNetwork };

class Reachability {
 public:
  explicit Reachability(std::filesystem::path sysRoot = "/sys", std::filesystem::path procRoot = "/proc");

  NetworkReach Current() const;
  static const char* Name(NetworkReach reach);
  // From now on Current() answers this.
  void Set(NetworkReach answer) { forced_ = answer; }

 private:
  std::optional<std::string> DefaultRouteInterface() const;
  bool IsMobile(const std::string& name) const;
  bool IsLoopback(const std::string& name) const;
  bool IsUp(const std::string& name) const;
  std::filesystem::path Interface(const std::string& name) const;

  std::filesystem::path sys_;
  std::filesystem::path proc_;
  std::optional<NetworkReach> forced_;
};

}  // namespace engine
