// Writes a picture as a PNG file (until the platform's PNG files land).
#pragma once

#include <string>

#include "engine/core/image.h"

namespace app {

// False, with a log line, when the file cannot be written.
bool WritePng(const std::string& path, const engine::Image& image);

}  // namespace app
