/*
 * Maps a sign-in result to its fixed name, with "Failed" for a value outside the enum.
 */
#include "engine/services/games_service.h"

namespace engine {

const char* SignInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Failed: return "Failed";
    case SignInStatus::Disabled: return "Disabled";
  }
  return "Failed";
}

}  // namespace engine
