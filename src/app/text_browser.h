// Shows one row of one text table in the four languages, for checking the
// translations: the table is picked from a dropdown, rows are stepped with
// buttons, a row number field or the left and right arrow keys, always
// within the table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "profile/text_table.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace app {

class TextBrowser : public engine::Component {
 public:
  struct Table {
    std::string name;
    game::TextTable texts;
  };
  // The widgets it writes to; any may be missing.
  struct View {
    std::array<engine::Ref<engine::Text>, game::TextTable::kLanguages> cells;  // by language number
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::InputField> rowField;
    engine::Ref<engine::Dropdown> tables;
  };

  // The seven tables built into the game, by name; one that does not parse
  // is left out (its error is logged).
  static std::vector<Table> EmbeddedTables();

  // Browses these tables in these widgets, from the first table's first row.
  void Open(std::vector<Table> tables, View view);

  int tableCount() const { return static_cast<int>(tables_.size()); }
  const Table* table() const { return tables_.empty() ? nullptr : &tables_[table_]; }
  int tableIndex() const { return table_; }
  int row() const { return row_; }
  int rowCount() const;

  // Opens a table (clamped to the list) at its first row.
  void ShowTable(int table);
  // Shows a row, clamped to the table's rows.
  void ShowRow(int row);
  void Step(int delta) { ShowRow(row_ + delta); }
  // A row number typed in the field; anything else than a number is ignored.
  void ShowTypedRow(const std::string& typed);

 protected:
  void Update() override;

 private:
  void Refresh();

  std::vector<Table> tables_;
  View view_;
  int table_ = 0;
  int row_ = 0;
};

}  // namespace app
