// Plays an animation clip on its object: from the start each time it is
// enabled, one step of game time a frame, raising each event once as the
// play passes its time, and stopping at the clip's end in its last pose.
// The clip belongs to the animator and dies with its object.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  // An enabled animator plays a new clip from its start.
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* clip() const { return clip_.get(); }
  // Enabled, with a clip not yet at its end.
  bool playing() const { return playing_ && clip_ && isActiveAndEnabled(); }
  // Seconds into the clip.
  float playTime() const { return time_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
  bool playing_ = false, first_ = false;
  std::size_t nextEvent_ = 0;
};

}  // namespace engine
