/*
 * Refuses an empty image before the encoder sees it; pixels go out as four-byte RGBA, rows width *
 * 4 bytes apart.
 */
#include "app/png_writer.h"

#include <stb_image_write.h>

#include "engine/core/log.h"

namespace app {

bool WritePng(const std::string& path, const engine::Image& image) {
  if (image.Empty() ||
      !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    engine::Log::Error("cannot write the picture ", path);
    return false;
  }
  return true;
}

}  // namespace app
