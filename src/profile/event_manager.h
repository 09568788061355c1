// Usage events of the solo level: "V2level_start" when the component starts,
// "V2level_complete" on request, each with "V2level_index" = the level as
// text. Sent only while the device reaches the internet over mobile data.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class EventManager : public engine::Component {
 public:
  int lvl = 0;
  std::string niveau;

  void PostStart();
  void PostComplete();

 protected:
  void Start() override;

 private:
  void Post(const char* event);
};

}  // namespace game
