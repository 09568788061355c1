/*
 * Chooses the starting platform at compile time and gives each platform a printable name.
 */
#include "engine/platform/platform_identity.h"

namespace engine {

Platform PlatformIdentity::Built() {
#if defined(__linux__) && !defined(__ANDROID__)
  // Android compilers define __linux__ as well, so Android has to be excluded by name.
  return Platform::DesktopDevelopment;
#else
  return Platform::Other;
#endif
}

const char* PlatformIdentity::Name(Platform platform) {
  switch (platform) {
    case Platform::Android: return "Android";
    case Platform::IOS: return "iOS";
    case Platform::DesktopDevelopment: return "Desktop";
    case Platform::Other: break;
  }
  // Values outside the enum end here too.
  return "Other";
}

}  // namespace engine
