// The carousel of modes on page 0: seven entries, one of them centred; the
// others stand above and below it, placed, scaled and faded by their offset
// from the centre. Scrolling or tapping an entry that is not centred only
// changes the centred entry; tapping the centred entry opens its mode through
// the navigation table.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ScrollMenu : public engine::Component {
 public:
  static constexpr int kEntrees = 7;

  engine::Ref<engine::SceneObject> Main;
  int Position = 0;
  std::array<engine::Ref<engine::SceneObject>, kEntrees> Boutons;
  // By offset from the centred slot, -6 to +6: height as a fraction of H.
  std::array<float, 2 * kEntrees - 1> hauteurs{};
  // By distance from the centred slot, 0 to 6.
  std::array<float, kEntrees> echelles{};
  std::array<float, kEntrees> fades{};

  void Set();
  void UpdateScroll();
  void RetourClic(int but);
  void Change();
  void DisableButtons();

  // The slot a vertical scroll position y (1 top, 0 bottom) centres:
  // |(1 - y) x 6| rounded half to even; 7 past the bottom.
  static int Slot(float y);
  // The 8-bit alphas of an entry's four children at opacity level f.
  static std::array<int, 4> Alphas(float f);

 protected:
  void Awake() override;

 private:
  engine::ScrollRect* Vue() const;
  void Clic() const;
};

}  // namespace game
