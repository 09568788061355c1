// The games-service link as far as the end of a solo match uses it, until
// the service is built: it only says what it would post.
#pragma once

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace game {

class SocialHandeler : public engine::Component {
 public:
  void ReussiteParNiveau(int level) { engine::Log::Info("ReussiteParNiveau ", level); }
  void PostToLeaderboardSolo() { engine::Log::Info("PostToLeaderboardSolo"); }
};

}  // namespace game
