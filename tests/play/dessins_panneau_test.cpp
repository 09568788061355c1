// The panel's drawn pictures: every picture of both control demonstrations
// shows the phone, the first ones of the touch gesture (the finger resting
// before it slides) included.
#include "play/dessins_panneau.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace game_test {
namespace {

int Opaques(const game::DessinsPanneau::Sprite& s) {
  const engine::Texture& t = *s->texture;
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) n += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
  return n;
}

TEST(DessinsPanneau, EveryPictureOfBothGesturesShowsThePhone) {
  for (const bool tactile : {true, false}) {
    const auto images = game::DessinsPanneau::Geste(tactile, 25);
    ASSERT_EQ(images.size(), 25u);
    for (std::size_t i = 0; i < images.size(); ++i)
      EXPECT_GT(Opaques(images[i]), 2000) << (tactile ? "touch " : "tilt ") << i;
  }
}

}  // namespace
}  // namespace game_test
