// A silent sound manager with the operations the solo match calls, until the
// real one (on the persistent "Sons") is built: every sound is a no-op and
// the two ambience channels stay absent.
#pragma once

#include <optional>

#include "engine/audio/audio_channel.h"
#include "engine/core/component.h"

namespace game {

class SonsManageur : public engine::Component {
 public:
  std::optional<engine::AudioChannel> CommentairesFondSource;
  std::optional<engine::AudioChannel> CigaleSource;

  void PlayCommentaires() {}
  void BaisseCommentairesFond() {}
  void PlayCigales() {}
  void CommentaireVictoire() {}
  void CommentaireDefaite() {}
  void PlayRoule() {}
  void PlayCarreau(float /*vitesse*/) {}
};

}  // namespace game
