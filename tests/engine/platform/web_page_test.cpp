// Which addresses the browser is asked to open, and that a run without a
// display only logs.
#include "engine/platform/web_page.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace {

TEST(WebPageTest, OnlyWebAndLocalFileAddressesWithoutControlCharactersAreOpened) {
  const struct {
    const char* adresse;
    bool ouverte;
  } kCas[] = {
      {"https://example.org/vie-privee", true},
      {"http://example.org/", true},
      {"file:///usr/share/petanque/confidentialite.html", true},
      {"https://example.org/a b;c&d", true},  // never reaches a shell
      {"file://machine/partage", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/\n--option", false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& c : kCas) {
    SCOPED_TRACE(c.adresse);
    EXPECT_EQ(engine::WebPage::Acceptable(c.adresse), c.ouverte);
  }
}

// Needs an environment without a display. The second address is reported as refused, not as
// lacking a display, so the address check has to come before the display check.
TEST(WebPageTest, WithoutADisplayNothingOpensAndTheLogSaysWhy) {
  testing_support::LogCapture log;
  EXPECT_FALSE(engine::WebPage::Open("https://example.org/"));
  EXPECT_TRUE(log.Contains("web page: no display to open https://example.org/"));
  EXPECT_FALSE(engine::WebPage::Open("javascript:alert(1)"));
  EXPECT_TRUE(log.Contains("web page: refused address"));
}

}  // namespace
