/*
 * Turns the text of an input script into a list of steps. ReadInputSteps loads the file and hands
 * its text to ParseInputSteps, which cuts it into lines and passes those that hold a step to
 * ParseLine. An error comes back as text, gaining the line number and then the path on its way up;
 * nullopt means success.
 */
#include "app/input_steps.h"

#include <SDL.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace app {

namespace {

struct Verb {
  const char* word;
  InputStep::Kind kind;
};

// A new kind of step needs a row here, and a case of its own in ParseLine when its value is not a
// single name.
constexpr Verb kVerbs[] = {{"screen", InputStep::Kind::Screen}, {"press", InputStep::Kind::Press},
                           {"type", InputStep::Kind::Type},     {"key", InputStep::Kind::Key},
                           {"wait", InputStep::Kind::Wait},     {"screenshot", InputStep::Kind::Screenshot},
                           {"log", InputStep::Kind::Log}};

// A wait longer than an hour is a typing mistake, as for --after.
bool ParseSeconds(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character it cannot use, so the end is checked too: "2.5"
  // passes, "2.5s" does not. A NaN fails the range test.
  return ec == std::errc() && p == s.data() + s.size() && out >= 0 && out <= 3600;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The step of one line that is not blank nor a comment, or the reason it is not one.
std::optional<std::string> ParseLine(std::string_view line, InputStep& step) {
  const std::size_t space = line.find_first_of(" \t");
  // With no separator, space is npos and the word is the whole line.
  const std::string_view word = line.substr(0, space);
  // Typed text keeps its inner and trailing spaces but one separator.
  const std::string_view rest = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
  const Verb* verb = nullptr;
  for (const Verb& v : kVerbs)
    if (word == v.word) verb = &v;
  if (!verb) return "unknown step \"" + std::string(word) + "\"";
  step.kind = verb->kind;
  const std::string_view argument = Trim(rest);
  // Tested on the trimmed value, so a type step holding only spaces is refused as well.
  if (argument.empty()) return std::string(verb->word) + " needs a value";
  switch (step.kind) {
    case InputStep::Kind::Type:
      // Taken from rest, not argument: "type  hi " with two spaces after the word gives " hi ".
      step.text = std::string(rest);
      return std::nullopt;
    case InputStep::Kind::Log:
      step.text = std::string(argument);
      return std::nullopt;
    case InputStep::Kind::Wait:
      if (!ParseSeconds(argument, step.seconds)) return "wait takes seconds, 0 to 3600";
      return std::nullopt;
    case InputStep::Kind::Key:
      step.key = SDL_GetKeyFromName(std::string(argument).c_str());
      if (step.key == SDLK_UNKNOWN) return "no key named \"" + std::string(argument) + "\"";
      break;
    default:
      // Screen, press and screenshot come here, so a screenshot's file name cannot hold a space.
      if (argument.find_first_of(" \t") != std::string_view::npos)
        return std::string(verb->word) + " takes one name";
      break;
  }
  step.text = std::string(argument);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseInputSteps(std::string_view script, std::vector<InputStep>& out) {
  std::vector<InputStep> steps;
  int number = 0;
  // An empty script still goes round once, as one blank line, and gives an empty list.
  while (!script.empty() || number == 0) {
    const std::size_t end = script.find('\n');
    const std::string_view raw = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    // Counted before blank lines and comments are skipped, so errors give the line an editor
    // shows.
    ++number;
    std::string_view line = raw;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (Trim(line).empty() || line.front() == '#') continue;
    InputStep step;
    step.line = number;
    if (auto error = ParseLine(line, step)) return "line " + std::to_string(number) + ": " + *error;
    steps.push_back(std::move(step));
  }
  // Reached only when the whole script is good: after an error the caller's list is as it was.
  out = std::move(steps);
  return std::nullopt;
}

std::optional<std::string> ReadInputSteps(const std::string& path, std::vector<InputStep>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the input script " + path;
  std::stringstream text;
  text << in.rdbuf();
  if (auto error = ParseInputSteps(text.str(), out)) return path + ", " + *error;
  return std::nullopt;
}

}  // namespace app
