// Plays a video clip into the raw image on its own object, at the clip's own
// frame rate in real time, decoding on the main thread as frames fall due.
// The end of the clip is notified once per play; a clip that cannot be
// opened or breaks off is logged and ends at the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Texture;
class VideoClip;

class VideoPlayer : public Component {
 public:
  std::string url;  // path of the clip file

  VideoPlayer();
  ~VideoPlayer() override;

  // Starts the clip from its beginning, also while it plays.
  void Play();
  // Stops without a notification; the last frame stays shown.
  void Stop();
  bool isPlaying() const { return playing_; }
  UiEvent<VideoPlayer&>& loopPointReached() { return fin_; }
  // The picture the frames are drawn into; none before the first frame.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 protected:
  void Update() override;

 private:
  void Montre();
  void Fin();

  std::unique_ptr<VideoClip> clip_;
  std::shared_ptr<Texture> texture_;
  Image image_;
  double position_ = 0;  // seconds of clip played
  double prochaine_ = 0;  // when the next frame falls due
  bool playing_ = false;
  UiEvent<VideoPlayer&> fin_;
};

}  // namespace engine
