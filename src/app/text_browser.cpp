/*
 * Keeps a current table and row and writes that row's texts into widgets, each tested before use.
 * Dropdown choices go through ShowTable, while typed numbers and arrow keys end in ShowRow; both
 * clamp the index and then call Refresh, which brings the widgets in line with the new state. Open
 * must run first, as it supplies the tables and the view.
 */
#include "app/text_browser.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "profile/embedded_texts.h"

namespace app {

std::vector<TextBrowser::Table> TextBrowser::EmbeddedTables() {
  using game::EmbeddedTexts;
  struct Source {
    const char* name;
    std::string_view tsv;
  };
  const Source sources[] = {
      {"menu", EmbeddedTexts::Menu()},
      {"solo", EmbeddedTexts::Solo()},
      {"tutorial", EmbeddedTexts::Tutorial()},
      {"training", EmbeddedTexts::Training()},
      {"lobby", EmbeddedTexts::Lobby()},
      {"terrain_editor", EmbeddedTexts::TerrainEditor()},
      {"multiplayer_match", EmbeddedTexts::MultiplayerMatch()},
  };
  std::vector<Table> tables;
  // A table that fails to parse is skipped, so an index in the result can differ from the place in
  // sources.
  for (const Source& s : sources)
    if (std::optional<game::TextTable> t = game::TextTable::Parse(s.name, s.tsv)) tables.push_back({s.name, *t});
  return tables;
}

void TextBrowser::Open(std::vector<Table> tables, View view) {
  tables_ = std::move(tables);
  view_ = std::move(view);
  // The listeners hold a Ref and test it, so a widget that calls after the browser is gone does
  // nothing.
  const engine::Ref<TextBrowser> self(this);
  if (engine::Dropdown* d = view_.tables.get()) {
    std::vector<std::string> names;
    for (const Table& t : tables_) names.push_back(t.name);
    d->ClearOptions();
    d->AddOptions(names);
    d->onValueChanged().AddListener([self](int t) {
      if (self) self->ShowTable(t);
    });
  }
  if (engine::InputField* f = view_.rowField.get())
    f->onEndEdit().AddListener([self](const std::string& typed) {
      if (self) self->ShowTypedRow(typed);
    });
  ShowTable(0);
}

int TextBrowser::rowCount() const { return tables_.empty() ? 0 : tables_[table_].texts.size(); }

void TextBrowser::ShowTable(int table) {
  // With no tables the upper bound is 0 rather than -1, since std::clamp needs a range that is not
  // reversed.
  table_ = std::clamp(table, 0, std::max(0, tableCount() - 1));
  row_ = 0;
  Refresh();
}

void TextBrowser::ShowRow(int row) {
  row_ = std::clamp(row, 0, std::max(0, rowCount() - 1));
  Refresh();
}

void TextBrowser::ShowTypedRow(const std::string& typed) {
  int row = 0;
  const char* end = typed.data() + typed.size();
  auto [last, ec] = std::from_chars(typed.data(), end, row);
  // The whole text must be a number: "12a" stops early, and an empty or overflowing one fails, so
  // the current row stays. "-3" does parse, and ShowRow clamps it to 0.
  if (typed.empty() || ec != std::errc() || last != end) {
    Refresh();  // the field shows the row again
    return;
  }
  ShowRow(row);
}

void TextBrowser::Update() {
  const engine::Input* input = engine().GetSystem<engine::Input>();
  if (!input) return;
  if (input->GetKeyDown(SDLK_LEFT)) Step(-1);
  if (input->GetKeyDown(SDLK_RIGHT)) Step(1);
}

void TextBrowser::Refresh() {
  const bool any = rowCount() > 0;
  for (int language = 0; language < game::TextTable::kLanguages; ++language)
    if (engine::Text* cell = view_.cells[language].get())
      cell->SetText(any ? tables_[table_].texts.Text(row_, language) : std::string());
  if (engine::Text* caption = view_.caption.get())
    caption->SetText(any ? tables_[table_].name + " : ligne " + std::to_string(row_) + " (0 à " +
                               std::to_string(rowCount() - 1) + ")"
                         : std::string("aucune table"));
  if (engine::InputField* f = view_.rowField.get()) f->SetText(std::to_string(row_));
  // A notifying set would come back through the listener to ShowTable, which puts row_ back to 0.
  if (engine::Dropdown* d = view_.tables.get()) d->SetValueWithoutNotify(table_);
}

}  // namespace app
