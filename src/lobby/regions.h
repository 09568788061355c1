// The service's regions as the lobby knows them: index 0..13 in the list's
// order, the code the service takes as its fixed region, and the lobby text
// that names it (CanRegion's texts from 106 on).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class Regions {
 public:
  Regions() = delete;

  // The code of region i; "" (no fixed region) for any index outside the table.
  static std::string Code(int index);
  // The region a code the service reports stands for: the code alone, or
  // followed by "/*" when the service chose it; none for any other code.
  static std::optional<int> DuCode(std::string_view code);
};

}  // namespace game
