/*
 * Works out the kind of connection from the routing table under proc_ and the interface attributes
 * under sys_. Current asks first whether the best default route runs over a mobile interface, and
 * only then looks for another interface that is up. Files that are missing or unreadable read as
 * empty text, which matches nothing, so errors lean towards "none" instead of being reported.
 * Interface names become path parts, so they pass SafeName before any attribute is read.
 */
#include "engine/platform/reachability.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP
constexpr long kLinkLoopback = 772;      // ARPHRD_LOOPBACK
constexpr long kLinkRawIp = 519;         // ARPHRD_RAWIP, used by mobile modems
constexpr std::size_t kMaxRead = 4096;   // sysfs attributes are far smaller

// At most kMaxRead bytes of a file; empty when it cannot be read.
std::string ReadSmall(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text(kMaxRead, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open or read leaves gcount at 0, so the result is empty.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string_view FirstLine(std::string_view text) {
  // With no newline, find gives npos and the whole text is the line. "up\n" becomes "up".
  text = text.substr(0, text.find('\n'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool HasLine(std::string_view text, std::string_view wanted) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // Compares whole lines, so "DEVTYPE=wwan" does not match "DEVTYPE=wwan2".
    if (FirstLine(text) == wanted) return true;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return false;
}

template <typename T>
std::optional<T> Number(std::string_view text, int base) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be digits: "", " 1" and "0x1" all give nullopt, which compares unequal to
  // any link type.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Interface names come from files: never let one walk out of the folder.
bool SafeName(std::string_view name) {
  // Linux interface names have at most 15 characters. The explicit length 2 keeps the zero byte in
  // the set of refused characters.
  return !name.empty() && name.size() <= 15 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

}  // namespace

Reachability::Reachability(fs::path sysRoot, fs::path procRoot)
    : sys_(std::move(sysRoot)), proc_(std::move(procRoot)) {}

const char* Reachability::Name(NetworkReach reach) {
  switch (reach) {
    case NetworkReach::None: return "none";
    case NetworkReach::MobileData: return "mobile data";
    case NetworkReach::LocalNetwork: return "local network";
  }
  return "";
}

NetworkReach Reachability::Current() const {
  if (forced_) return *forced_;
  // Mobile data wins even when Wi-Fi is also up, provided the mobile route has the lowest metric.
  if (std::optional<std::string> route = DefaultRouteInterface(); route && IsMobile(*route))
    return NetworkReach::MobileData;
  std::error_code ec;
  // The error_code forms do not throw on a file system error; a missing folder ends the loop at
  // once and gives None.
  for (fs::directory_iterator it(sys_ / "class/net", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    // A mobile interface that is up but does not carry the default route is not counted.
    if (SafeName(name) && !IsLoopback(name) && !IsMobile(name) && IsUp(name)) return NetworkReach::LocalNetwork;
  }
  return NetworkReach::None;
}

// The interface of the usable default route with the lowest metric.
std::optional<std::string> Reachability::DefaultRouteInterface() const {
  std::ifstream in(proc_ / "net/route");
  std::string line;
  std::getline(in, line);  // column titles
  std::optional<std::string> best;
  unsigned long bestMetric = std::numeric_limits<unsigned long>::max();
  // If the file cannot be opened, no line is read and there is no route.
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name, destination, gateway, flags, refCount, use, metric, mask;
    if (!(fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
    auto dest = Number<unsigned long>(destination, 16);
    auto flagBits = Number<unsigned long>(flags, 16);
    auto maskBits = Number<unsigned long>(mask, 16);
    auto cost = Number<unsigned long>(metric, 10);
    if (!dest || !flagBits || !maskBits || !cost || !SafeName(name)) continue;
    // Destination 0 with mask 0 matches every address, which makes a route the default. Flags are
    // hexadecimal: "0003" has the up bit, "0002" does not.
    if (*dest != 0 || *maskBits != 0 || !(*flagBits & kRouteUp)) continue;
    // On equal metrics the earlier line stays. With eth0 at 100 and wwan0 at 700, eth0 is chosen.
    if (!best || *cost < bestMetric) {
      best = name;
      bestMetric = *cost;
    }
  }
  return best;
}

bool Reachability::IsMobile(const std::string& name) const {
  // Tests run from cheapest to dearest, and one match is enough; the name alone needs no file.
  if (name.starts_with("ww")) return true;
  fs::path dir = Interface(name);
  if (Number<long>(FirstLine(ReadSmall(dir / "type")), 10) == kLinkRawIp) return true;
  if (HasLine(ReadSmall(dir / "uevent"), "DEVTYPE=wwan")) return true;
  std::error_code ec;
  // The link's target is not followed, only its last part compared, as in "../../class/wwan". A
  // failure here leaves ec set, but the directory_iterator below sets it anew.
  fs::path subsystem = fs::read_symlink(dir / "device/subsystem", ec);
  if (!ec && subsystem.filename() == "wwan") return true;
  // A USB modem's control channel (cdc-wdm) sits beside its network function.
  for (fs::directory_iterator it(dir / "device/usbmisc", ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (it->path().filename().string().starts_with("cdc-wdm")) return true;
  }
  return false;
}

bool Reachability::IsLoopback(const std::string& name) const {
  return name == "lo" || Number<long>(FirstLine(ReadSmall(Interface(name) / "type")), 10) == kLinkLoopback;
}

bool Reachability::IsUp(const std::string& name) const {
  fs::path dir = Interface(name);
  // Some drivers leave operstate at "unknown", so a carrier of 1 counts too.
  return FirstLine(ReadSmall(dir / "operstate")) == "up" || FirstLine(ReadSmall(dir / "carrier")) == "1";
}

// The name must have passed SafeName: joining an absolute name such as "/etc" would replace the
// whole path.
fs::path Reachability::Interface(const std::string& name) const { return sys_ / "class/net" / name; }

}  // namespace engine
