/*
 * Parses tab-separated text into rows of four strings and serves them by row and language. Parse
 * cuts the input into lines and cells that are only views of the caller's text, and Unescape turns
 * each text cell into an owned string. The first fault ends the parse with no table, so a parsed
 * table has complete rows whose position is their index.
 */
#include "profile/text_table.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace game {

namespace {

// Compared as a whole, which fixes the column order: cell 1 + language holds that language's text.
constexpr std::string_view kHeader = "index\tfr\ten\tth\tes";

// Splits on `separator`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // There is at least one piece, even for an empty text; "a\t\tb" gives "a", "" and "b". The
  // pieces point into `text`, which must outlive them.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Decodes one cell; on failure leaves a reason in `error`.
std::optional<std::string> Unescape(std::string_view cell, std::string& error) {
  std::string out;
  // Decoding never lengthens a cell: an escape takes two bytes and yields one.
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size();) {
    char c = cell[i];
    if (c == '\r') {
      error = "carriage return in a cell (the file must use plain line feeds)";
      return std::nullopt;
    }
    if (c != '\\') {
      // Copying the whole sequence keeps `i` at the start of a character, so a continuation byte
      // is never taken for one.
      size_t length = engine::Utf8::SequenceLength(cell, i);
      if (length == 0) {
        error = "invalid UTF-8";
        return std::nullopt;
      }
      out.append(cell.substr(i, length));
      i += length;
      continue;
    }
    // Without this test the switch would read past the end of the cell.
    if (i + 1 == cell.size()) {
      error = "backslash at the end of a cell";
      return std::nullopt;
    }
    switch (cell[i + 1]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default:
        error = std::string("unknown escape \\") + cell[i + 1];
        return std::nullopt;
    }
    i += 2;
  }
  return out;
}

}  // namespace

std::optional<TextTable> TextTable::Parse(std::string_view name, std::string_view tsv) {
  auto fail = [&](size_t line, std::string_view what) {
    engine::Log::Error("text table ", name, ", line ", line, ": ", what);
    return std::nullopt;
  };

  // A final line feed ends the last row; it does not start an empty one.
  if (!tsv.empty() && tsv.back() == '\n') tsv.remove_suffix(1);
  std::vector<std::string_view> lines = Split(tsv, '\n');
  if (lines[0] != kHeader) return fail(1, "the header must be \"index\\tfr\\ten\\tth\\tes\"");

  TextTable table{std::string(name)};
  table.rows_.reserve(lines.size() - 1);
  for (size_t n = 1; n < lines.size(); ++n) {
    size_t line = n + 1;
    std::vector<std::string_view> cells = Split(lines[n], '\t');
    if (cells.size() != 1 + kLanguages) {
      return fail(line, "expected 5 cells (index and four languages), found " +
                            std::to_string(cells.size()));
    }
    std::string_view index = cells[0];
    // The number of rows stored so far is the next index: after rows 0 and 1 only 2 is accepted,
    // which refuses gaps, repeats and rows out of order.
    size_t expected = table.rows_.size();
    size_t value = 0;
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" is caught by comparing
    // `end`; "-1" and a number too large are caught by `ec`.
    if (index.empty() || ec != std::errc() || end != index.data() + index.size()) {
      return fail(line, "the index \"" + std::string(index) + "\" is not a number");
    }
    if (value != expected) {
      return fail(line, "index " + std::to_string(value) + " where " + std::to_string(expected) +
                            " was expected");
    }
    Row row;
    for (int language = 0; language < kLanguages; ++language) {
      std::string error;
      std::optional<std::string> text = Unescape(cells[1 + language], error);
      if (!text) return fail(line, error);
      row[language] = std::move(*text);
    }
    table.rows_.push_back(std::move(row));
  }
  return table;
}

const std::string& TextTable::Text(int index, int language) const {
  // Static, so that the reference returned for a missing text stays valid after the call.
  static const std::string kNone;
  if (index < 0 || index >= size() || language < 0 || language >= kLanguages) {
    engine::Log::Error("text table ", name_, ": no text ", index, " in language ", language,
                       " (", size(), " rows)");
    return kNone;
  }
  // The reference points into the table and must not be used once the table is gone.
  return rows_[index][language];
}

std::vector<std::string> TextTable::Column(int language) const {
  std::vector<std::string> column;
  if (language < 0 || language >= kLanguages) {
    engine::Log::Error("text table ", name_, ": no language ", language);
    return column;
  }
  column.reserve(rows_.size());
  // These are copies, so the column can outlive the table.
  for (const Row& row : rows_) column.push_back(row[language]);
  return column;
}

}  // namespace game
