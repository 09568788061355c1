// The terrain editor's camera component: the photo file's path and its one
// decoder in the editor, with the statics that describe the photo decoded
// last. They outlive the editor scene.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace game {

class Capture : public engine::Component {
 public:
  // Height / width of the photo decoded last; the preview makes it 1 for a
  // square background picture.
  static inline float ratio = 1;
  // The app data folder followed by "/photo.png".
  static inline std::string path;

  // The photo decoded last.
  std::shared_ptr<engine::Texture> DernierePhoto;

  // The picture of `filePath`, setting `ratio`; none when the file is
  // missing or unusable (logged).
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);

 protected:
  void Awake() override;
};

}  // namespace game
