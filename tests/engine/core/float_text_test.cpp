/*
 * Checks the text written for floating-point numbers, both in the shortest form and with two
 * decimals. The same table of expectations runs twice, first under the locale in force and then
 * under one with a decimal comma and grouped thousands, so a result that follows the global locale
 * fails. The second run also checks numbers passed to the log.
 */
#include "engine/core/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "engine/core/log.h"
#include "support/log_capture.h"

namespace engine {
namespace {

// A locale that writes "1.234,5", as many players' systems do.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character of value 3 asks for groups of three digits: 1234567 would read 1.234.567.
  std::string do_grouping() const override { return "\3"; }
};

// Installs the locale globally for its own lifetime and puts the previous one back, so later tests
// are unaffected. The std::locale owns the facet made with new and deletes it with its last copy.
class CommaLocale {
 public:
  CommaLocale() : before_(std::locale::global(std::locale(std::locale::classic(), new CommaPunct))) {}
  ~CommaLocale() { std::locale::global(before_); }

 private:
  std::locale before_;
};

void ExpectTexts() {
  // 0.3f * 3 is not the float nearest 0.9, so it needs all its digits to stay distinct from it.
  struct Shortest {
    float v;
    const char* text;
  } shortest[] = {{0.1f, "0.1"},   {1.03f, "1.03"}, {-2.5f, "-2.5"},         {100, "100"}, {0, "0"},
                  {0.015f, "0.015"}, {3.7f, "3.7"}, {0.3f * 3, "0.90000004"}, {1234567, "1234567"}};
  for (const Shortest& c : shortest) EXPECT_EQ(FloatText::Shortest(c.v), c.text);
  EXPECT_EQ(FloatText::Shortest(0.1), "0.1");
  EXPECT_EQ(FloatText::Shortest(NAN), "nan");
  EXPECT_EQ(FloatText::Shortest(-INFINITY), "-inf");

  // 0.125 and 0.375 are exact ties and go to the even hundredth, 0.12 and 0.38. -0.001 rounds to
  // zero and loses its sign.
  struct Hundredths {
    float v;
    const char* text;
  } hundredths[] = {{0.125f, "0.12"}, {0.375f, "0.38"}, {-0.125f, "-0.12"}, {1.5f, "1.50"},   {-0.001f, "0.00"},
                    {0, "0.00"},       {9.999f, "10.00"}, {-3.14159f, "-3.14"}, {1234.5f, "1234.50"}};
  for (const Hundredths& c : hundredths) EXPECT_EQ(FloatText::Hundredths(c.v), c.text) << c.v;
}

TEST(FloatText, ShortestAndHundredths) { ExpectTexts(); }

TEST(FloatText, APointAndNoGroupingUnderACommaLocale) {
  CommaLocale comma;
  ExpectTexts();
  testing_support::LogCapture log;
  Log::Info("jauge ", 0.92f, " masse ", 1.03, " points ", 1234567);
  EXPECT_TRUE(log.Contains("jauge 0.92 masse 1.03 points 1234567"));
}

}  // namespace
}  // namespace engine
