#include "engine/platform/platform_identity.h"

namespace engine {

Platform PlatformIdentity::Built() {
#if defined(__linux__) && !defined(__ANDROID__)
  return Platform::DesktopDevelopment;
#else
  return Platform::Other;
#endif
}

}  // namespace engine
