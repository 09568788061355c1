// One scene's texts in the four languages, read from the tab-separated form
// kept in data/texts: a header line "index\tfr\ten\tth\tes", then one line
// per row with its index (0, 1, 2, ... without gaps) and four cells. Cells
// write a line break as \n, a tab as \t and a backslash as \\, so that each
// row stays on one line; everything else, spaces included, is kept as is.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class TextTable {
 public:
  // Language numbers, the same as the stored "lang".
  static constexpr int kFrench = 0;
  static constexpr int kEnglish = 1;
  static constexpr int kThai = 2;
  static constexpr int kSpanish = 3;
  static constexpr int kLanguages = 4;
  // Their codes, by number.
  static constexpr std::array<std::string_view, kLanguages> kCodes{"fr", "en", "th", "es"};

  // Reads a whole table. A malformed one gives nothing and an error log that
  // names the table (`name`) and the line at fault.
  static std::optional<TextTable> Parse(std::string_view name, std::string_view tsv);

  int size() const { return static_cast<int>(rows_.size()); }

  // "" and an error log for an index or a language out of range.
  const std::string& Text(int index, int language) const;

  // Every row in one language, in index order; empty (and an error log) for a
  // language out of range.
  std::vector<std::string> Column(int language) const;

 private:
  using Row = std::array<std::string, kLanguages>;

  explicit TextTable(std::string name) : name_(std::move(name)) {}

  std::string name_;
  std::vector<Row> rows_;
};

}  // namespace game
