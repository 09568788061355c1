// Which platform the game runs on. The Linux desktop build is the desktop
// development run (mouse for one finger, the accepted platform at start-up);
// tests set the phone platforms to exercise their branches.
#pragma once

namespace engine {

enum class Platform { Android, IOS, DesktopDevelopment, Other };

class PlatformIdentity {
 public:
  Platform platform() const { return platform_; }
  // A phone or a tablet.
  bool mobile() const { return platform_ == Platform::Android || platform_ == Platform::IOS; }
  void Set(Platform platform) { platform_ = platform; }
  static const char* Name(Platform platform);

 private:
  static Platform Built();

  Platform platform_ = Built();
};

}  // namespace engine
