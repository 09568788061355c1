// The editor screen's own pictures, drawn in code: the menu switch's
// chevrons, the close cross of the video help, the tab icons, the tools'
// icons and the eyedropper swatch's sheen.
#pragma once

#include <memory>

namespace engine {
struct Sprite;
}

namespace game {

class ArtEditeur {
 public:
  ArtEditeur() = delete;
  using Sprite = std::shared_ptr<const engine::Sprite>;

  // A white chevron pointing down (`bas`) or up.
  static Sprite Chevron(bool bas);
  // A white cross in a dark disc.
  static Sprite Croix();
  // A curved arrow turning a quarter clockwise.
  static Sprite QuartDeTour();
  // An eyedropper, white on transparent.
  static Sprite Pipette();
  // A soft white sheen, strongest along its top edge and gone at its bottom:
  // laid over the eyedropper's swatch it leaves the colour readable.
  static Sprite Reflet();
  // The icon of tab 0 (photo) to 6 (save), white on transparent.
  static Sprite Onglet(int tab);
};

}  // namespace game
