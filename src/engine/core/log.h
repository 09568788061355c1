// The engine log: three levels, written to stderr and to the log file, and
// passed to listeners (tests capture lines through one). Messages are built
// from any streamable values: Log::Info("Niveau ", 3). Numbers are written
// the same in every locale, floats as their shortest text.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/float_text.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);

  template <typename... Args>
  static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
  template <typename... Args>
  static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
  template <typename... Args>
  static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

  // Appends to this file from now on (its folder is created); empty path closes it.
  static void SetFile(const std::filesystem::path& path);
  static void SetStderr(bool on);
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

 private:
  template <typename... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (Put(out, args), ...);
    return out.str();
  }
  template <typename T>
  static void Put(std::ostringstream& out, const T& v) {
    if constexpr (std::is_floating_point_v<T>) {
      out << FloatText::Shortest(v);
    } else {
      out << v;
    }
  }
};

}  // namespace engine
