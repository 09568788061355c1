// The words of the notice shown where a scene is not built yet,
// in the four languages (0 French, 1 English, 2 Thai, 3 Spanish; any other
// number reads as French).
#pragma once

#include <string_view>

namespace game {

class TextesAVenir {
 public:
  TextesAVenir() = delete;

  static std::string_view Scene(int langue);
  static std::string_view Retour(int langue);
};

}  // namespace game
