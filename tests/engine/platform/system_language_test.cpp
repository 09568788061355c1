/*
 * Checks how SystemLanguage picks a two-letter code from the environment, running one table row at
 * a time with its own ScopedEnv. LANGUAGE goes before LC_ALL, then LC_MESSAGES, then LANG. An
 * empty value is passed over, but "C" in LC_ALL ends the search with no code even when LANG is
 * fr_FR.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/scoped_env.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;
using Value = std::optional<std::string>;

// {} is an absent value and "" an empty one; they are separate inputs, and the failure message
// prints "-" only for the first.
struct Case {
  Value language, all, messages, lang;
  std::string code;
};

TEST(SystemLanguageTest, CodeComesFromTheLocaleVariables) {
  const Case cases[] = {
      {{}, {}, {}, "fr_FR.UTF-8", "fr"},
      {{}, {}, {}, "en_US", "en"},
      {{}, {}, {}, "th_TH.UTF-8", "th"},
      {{}, {}, {}, "es_ES", "es"},
      {{}, {}, {}, "de_DE", "de"},
      {{}, {}, {}, "pt", "pt"},
      {{}, {}, {}, "FR_fr", "fr"},
      {{}, {}, {}, "C", ""},
      {{}, {}, {}, "C.UTF-8", ""},
      {{}, {}, {}, "POSIX", ""},
      {{}, {}, {}, "", ""},
      {{}, {}, {}, {}, ""},
      {{}, {}, {}, "fil_PH", ""},
      {{}, {}, {}, "_FR", ""},
      {{}, {}, "th_TH", "fr_FR", "th"},
      {{}, "es_ES", "th_TH", "fr_FR", "es"},
      {{}, "C", {}, "fr_FR", ""},
      {{}, "", "", "de_DE", "de"},
      {"en_GB:fr", "es_ES", {}, "fr_FR", "en"},
      {":th", {}, {}, "fr_FR", "th"},
      {"", {}, {}, "fr_FR", "fr"},
  };
  for (const Case& c : cases) {
    ScopedEnv env;
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.all);
    env.Set("LC_MESSAGES", c.messages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(SystemLanguage().code(), c.code)
        << c.language.value_or("-") << " " << c.all.value_or("-") << " " << c.messages.value_or("-") << " "
        << c.lang.value_or("-");
  }
}

}  // namespace
}  // namespace engine
