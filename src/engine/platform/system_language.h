// The device's preferred language as a two-letter lower-case code ("fr",
// "th"), read once from the locale environment: the first preference in
// LANGUAGE, else the first of LC_ALL, LC_MESSAGES, LANG that is set and not
// empty. The "C" and "POSIX" locales, nothing set, or a value that does not
// start with a two-letter code give "". Tests set the code.
#pragma once

#include <string>
#include <utility>

namespace engine {

class SystemLanguage {
 public:
  SystemLanguage();

  const std::string& code() const { return code_; }
  void Set(std::string code) { code_ = std::move(code); }

 private:
  std::string code_;
};

}  // namespace engine
