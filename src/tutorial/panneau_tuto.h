// The tutorial panel's widgets as scene data: the 27 elements of
// `UIMessage` spawned from the panel's templates on their own canvas, drawn
// backdrop first, then the frames, then what they hold; each button bound
// to its operation; the control demonstration beside the panel with its
// pictures. Sizes and places come from the panel's own layout.
#pragma once

namespace game {

class MessagesTuto;

class PanneauTuto {
 public:
  PanneauTuto() = delete;

  static constexpr int kOrdreCanvas = 10;  // above the tutorial's screen

  static void Build(MessagesTuto& messages);
};

}  // namespace game
