// A message panel as a table: a row per message type gives the display
// number, the widgets shown and the texts and button labels they take, by
// index into the scene's text table. A mode's panel is its table plus the
// few messages whose content is decided at the time.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct RangeePanneau {
  std::string_view type;
  int affichage = 0;
  std::vector<int> widgets;
  std::vector<std::pair<int, int>> textes;  // widget, text index
  std::vector<std::pair<int, int>> labels;  // button, text index of its label
};

using TablePanneau = std::vector<RangeePanneau>;

// The row of a message type; null when the table has none.
inline const RangeePanneau* Rangee(const TablePanneau& table, std::string_view type) {
  for (const RangeePanneau& r : table)
    if (r.type == type) return &r;
  return nullptr;
}

}  // namespace game
