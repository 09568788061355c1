/*
 * Picks the language from environment variables: the constructor finds the first entry that holds
 * text and gives it to one parser, which returns a two-letter code or an empty string. The search
 * ends at that entry even when no code comes out of it.
 */
#include "engine/platform/system_language.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "fr_FR.UTF-8@euro" -> "fr"; "C", "POSIX", "C.UTF-8" and anything else -> "".
std::string LanguageOf(std::string_view locale) {
  std::string_view language = locale.substr(0, locale.find_first_of("_.@-"));
  if (language.size() != 2 || !IsAsciiLetter(language[0]) || !IsAsciiLetter(language[1])) return "";
  std::string code(language);
  // Setting bit 0x20 lower-cases an ASCII letter: 'F' (0x46) becomes 'f' (0x66).
  for (char& c : code) c = static_cast<char>(c | 0x20);
  return code;
}

}  // namespace

SystemLanguage::SystemLanguage() {
  // LANGUAGE is a list of preferences ("fr:en"); the first one counts.
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view rest(list);
    while (!rest.empty()) {
      std::string_view entry = rest.substr(0, rest.find(':'));
      if (!entry.empty()) {
        code_ = LanguageOf(entry);
        return;
      }
      // An empty entry means a colon is in front; dropping it turns ":fr" into "fr".
      rest.remove_prefix(1);
    }
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      code_ = LanguageOf(value);
      return;
    }
  }
}

}  // namespace engine
