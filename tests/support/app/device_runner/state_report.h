// What the runner tells on its standard output: a "state" line whenever the
// device's state changes, as key=value fields (the scene and its fade, the
// room, its actor, the lobby's screen, seat codes and ready count, the
// match's state and totals, the points and card as stored, the favourites
// panel's list while it is open), and a "log" line for each log line of the
// room's messages sent and received, of the message panel's states and of
// the match's seating.
#pragma once

#include <ostream>
#include <string>

namespace engine {
class Engine;
}

namespace runner {

class StateReport {
 public:
  StateReport(engine::Engine& engine, std::ostream& out);
  ~StateReport();
  StateReport(const StateReport&) = delete;
  StateReport& operator=(const StateReport&) = delete;

  void AfterFrame();

 private:
  std::string State() const;

  engine::Engine& engine_;
  std::ostream& out_;
  int listener_ = 0;
  std::string last_;
};

}  // namespace runner
