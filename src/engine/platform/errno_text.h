// The message of an errno value, for the platform files' logs.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

// The current errno unless told otherwise.
inline std::string ErrnoText(int err = errno) { return std::error_code(err, std::generic_category()).message(); }

}  // namespace engine
