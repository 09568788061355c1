/*
 * Checks how TextTable::Parse turns tab-separated text into a table of four languages, and how
 * that table answers reads. Parse gives back an optional: filled when the whole text is valid,
 * empty at a fault, which is then logged as one error naming the table and mostly the line or the
 * offending text. Reads outside a parsed table return empty results and log an error too. The
 * tests therefore look at both the return value and the captured log, with Errors() separating
 * error lines from other messages.
 */
#include "profile/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace game {
namespace {

// The error lines among those captured.
std::vector<std::string> Errors(const testing_support::LogCapture& log) {
  std::vector<std::string> errors;
  for (const auto& line : log.lines()) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  }
  return errors;
}

// The column order is part of the format: the same names with "es" before "th" are refused below.
// Each row after it needs five cells, the index and one text per language.
const std::string kHeader = "index\tfr\ten\tth\tes\n";

TEST(TextTable, DecodesEscapesAndKeepsSpacesExactly) {
  // Two levels of escaping are at work. "\t" and "\n" in these literals are real separators in the
  // text, while "\\n" reaches the parser as a backslash and an n, which it must decode itself. Row
  // 2 has four empty cells, and row 3 has spaces at the edges that must not be trimmed.
  std::string tsv = kHeader +
                    "0\tUn joueur\tSingle Player\tผู้เล่นคนเดียว\tUn jugador\n"
                    "1\tRegles de \\nconfidentialité\tA\\tB\ta\\\\nb\t\\\\\n"
                    "2\t\t\t\t\n"
                    "3\tResolution   X \t About  \\n\t\\n\\nx\t e \n";
  testing_support::LogCapture log;
  std::optional<TextTable> table = TextTable::Parse("test", tsv);
  ASSERT_TRUE(table);
  EXPECT_FALSE(log.HasLevel(engine::LogLevel::Error));
  // Fatal on purpose: the reads below go up to row 3 and mean nothing in a shorter table.
  ASSERT_EQ(table->size(), 4);
  EXPECT_EQ(table->Text(0, TextTable::kThai), "ผู้เล่นคนเดียว");
  EXPECT_EQ(table->Text(1, TextTable::kFrench), "Regles de \nconfidentialité");
  EXPECT_EQ(table->Text(1, TextTable::kEnglish), "A\tB");
  // An escaped backslash followed by n is a backslash and an n, not a line break.
  EXPECT_EQ(table->Text(1, TextTable::kThai), "a\\nb");
  EXPECT_EQ(table->Text(1, TextTable::kSpanish), "\\");
  for (int language = 0; language < TextTable::kLanguages; ++language) {
    EXPECT_EQ(table->Text(2, language), "");
  }
  EXPECT_EQ(table->Text(3, TextTable::kFrench), "Resolution   X ");
  EXPECT_EQ(table->Text(3, TextTable::kEnglish), " About  \n");
  EXPECT_EQ(table->Text(3, TextTable::kThai), "\n\nx");
  EXPECT_EQ(table->Text(3, TextTable::kSpanish), " e ");
  // A column holds one decoded text per row in index order, and the empty cell of row 2 keeps its
  // place.
  EXPECT_EQ(table->Column(TextTable::kSpanish),
            (std::vector<std::string>{"Un jugador", "\\", "", " e "}));
}

TEST(TextTable, LastRowNeedsNoFinalLineFeed) {
  std::optional<TextTable> table = TextTable::Parse("test", kHeader + "0\ta\tb\tc\td");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Text(0, TextTable::kSpanish), "d");
  // A header alone is a table without rows.
  std::optional<TextTable> empty = TextTable::Parse("test", kHeader);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 0);
}

TEST(TextTable, MalformedInputIsRefusedWithTheLineAtFault) {
  struct Case {
    const char* what;
    std::string tsv;
    std::string expected;  // part of the error line
  };
  const std::string row0 = "0\ta\tb\tc\td\n";
  // A blank line counts as a row with one empty cell, hence "found 1". The index is judged by its
  // characters, so "-0" is refused although its value would be 0. In the first invalid UTF-8 case,
  // the byte C3 announces a second byte but a tab follows.
  const std::vector<Case> cases = {
      {"empty file", "", "line 1: the header"},
      {"wrong header", "index\tfr\ten\tes\tth\n" + row0, "line 1: the header"},
      {"four cells", kHeader + "0\ta\tb\tc\n", "line 2: expected 5 cells"},
      {"six cells", kHeader + row0 + "1\ta\tb\tc\td\te\n", "line 3: expected 5 cells (index and four languages), found 6"},
      {"blank line", kHeader + row0 + "\n1\ta\tb\tc\td\n", "line 3: expected 5 cells (index and four languages), found 1"},
      {"gap in the indices", kHeader + row0 + "2\ta\tb\tc\td\n", "line 3: index 2 where 1"},
      {"repeated index", kHeader + row0 + "0\ta\tb\tc\td\n", "line 3: index 0 where 1"},
      {"first index not 0", kHeader + "1\ta\tb\tc\td\n", "line 2: index 1 where 0"},
      {"index not a number", kHeader + "x\ta\tb\tc\td\n", "\"x\" is not a number"},
      {"index with a sign", kHeader + "-0\ta\tb\tc\td\n", "\"-0\" is not a number"},
      {"index with a space", kHeader + "0 \ta\tb\tc\td\n", "\"0 \" is not a number"},
      {"empty index", kHeader + "\ta\tb\tc\td\n", "\"\" is not a number"},
      {"unknown escape", kHeader + "0\ta\\qb\tb\tc\td\n", "unknown escape \\q"},
      {"lone backslash", kHeader + "0\ta\tb\tc\td\\\n", "backslash at the end"},
      {"carriage return", kHeader + "0\ta\tb\tc\td\r\n", "carriage return"},
      {"invalid UTF-8", kHeader + "0\ta\t\xC3\tc\td\n", "invalid UTF-8"},
      {"overlong UTF-8", kHeader + "0\ta\t\xC0\xAF\tc\td\n", "invalid UTF-8"},
      {"UTF-16 surrogate", kHeader + "0\ta\t\xED\xA0\x80\tc\td\n", "invalid UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture log;
    EXPECT_FALSE(TextTable::Parse("menu", c.tsv));
    std::vector<std::string> errors = Errors(log);
    // Exactly one error per bad text, so one fault must not set off further messages. The check is
    // fatal because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("text table menu"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  }
}

TEST(TextTable, ReadsOutOfRangeGiveEmptyTextAndAnError) {
  std::optional<TextTable> table = TextTable::Parse("solo", kHeader + "0\ta\tb\tc\td\n");
  ASSERT_TRUE(table);
  // The table has one row and four languages, so 0 is the only valid row and 0 to 3 are the valid
  // languages. The pairs step just past each end. A new capture in each pass ties one error to one
  // read.
  for (auto [index, language] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 4}, {0, -1}}) {
    testing_support::LogCapture log;
    EXPECT_EQ(table->Text(index, language), "");
    std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("text table solo"), std::string::npos);
  }
  testing_support::LogCapture log;
  EXPECT_TRUE(table->Column(4).empty());
  EXPECT_EQ(Errors(log).size(), 1u);
}

}  // namespace
}  // namespace game
