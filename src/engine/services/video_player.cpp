/*
 * Keeps a clip in step with real time by comparing the seconds played with the time the next frame
 * is due. Play() shows the first frame at once, Update() decodes the frames that have fallen due,
 * and Montre() uploads the latest image. A clip that fails to open or ends goes through Fin() in
 * Update(), so listeners are not called from inside Play().
 */
#include "engine/services/video_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/services/video_clip.h"
#include "engine/ui/raw_image.h"

namespace engine {

namespace {
// A stalled frame catches up this much clip at most, rather than decoding a burst.
constexpr double kRattrapageMax = 0.25;
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  clip_ = VideoClip::Open(url);
  playing_ = true;
  position_ = 0;
  if (!clip_) return;  // ends at the next update
  if (!clip_->Next(image_)) {
    // playing_ stays true without a clip, which is what makes the next Update() call Fin().
    clip_.reset();
    return;
  }
  Montre();
  prochaine_ = clip_->frameDuration();
}

void VideoPlayer::Stop() {
  playing_ = false;
  clip_.reset();
}

void VideoPlayer::Update() {
  if (!playing_) return;
  if (!clip_) {
    Fin();
    return;
  }
  position_ += std::min<double>(time().unscaledDeltaTime, kRattrapageMax);
  bool nouvelle = false;
  // With 0.04 s frames and a first step of 0.1 s, the frames due at 0.04 and 0.08 are both
  // decoded, only the second is uploaded, and the next is due at 0.12.
  while (position_ >= prochaine_) {
    if (!clip_->Next(image_)) {
      if (nouvelle) Montre();
      Fin();
      return;
    }
    nouvelle = true;
    prochaine_ += clip_->frameDuration();
  }
  if (nouvelle) Montre();
}

void VideoPlayer::Montre() {
  if (!texture_ || texture_->width() != image_.width || texture_->height() != image_.height) {
    texture_ = std::make_shared<Texture>(image_);
    texture_->wrap = TextureWrap::Clamp;
    texture_->mipmaps = false;
    if (RawImage* ecran = GetComponent<RawImage>()) ecran->SetTexture(texture_);
  } else {
    texture_->SetPixels(0, 0, image_);
  }
}

void VideoPlayer::Fin() {
  // Stopping comes before the notification, so a listener may call Play() to loop without its new
  // clip being closed here.
  Stop();
  fin_.Invoke(*this);
}

}  // namespace engine
