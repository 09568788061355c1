// The steps of an --input-script file, one a line: the game plays them as
// mouse and keyboard frames of its input, as a player would.
//   screen NAME       wait until the lobby draws its screen NAME (as the log names it)
//   press NAME        a click on the middle of the active widget NAME, or of
//                     one found by a path from it: NAME/CHILD/2/* (2: the third child,
//                     *: the first child below which the rest of the path is active),
//                     pressed again if the click reached nothing (the widget
//                     was built again under the mouse, as a list at an update)
//   type TEXT         TEXT typed (the rest of the line, spaces included)
//   key NAME          the key NAME pressed and released (Return, Escape, Backspace, A ...)
//   wait SECONDS      nothing done for that long
//   screenshot FILE   the frame written to FILE as a PNG
//   log TEXT          wait until the game logs a line holding TEXT, after the
//                     line the last log step waited for (what another game did)
// Empty lines and lines starting with # are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct InputStep {
  enum class Kind { Screen, Press, Type, Key, Wait, Screenshot, Log };
  Kind kind = Kind::Wait;
  int line = 0;        // in the file, from 1
  std::string text;    // the screen, widget, text, key name, file or logged text
  int key = 0;         // the key's code
  double seconds = 0;  // how long a wait lasts
};

// The steps of a script's text; the error names the first bad line.
std::optional<std::string> ParseInputSteps(std::string_view script, std::vector<InputStep>& out);

// The steps of a script file, or the error (the file unreadable, or a bad line).
std::optional<std::string> ReadInputSteps(const std::string& path, std::vector<InputStep>& out);

}  // namespace app
