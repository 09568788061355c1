// The terrain editor's camera component: the live camera picture behind the
// editor screen, the shutter that writes the photo file, and the editor's
// one decoder of that file, with the statics that describe the photo decoded
// last. The statics outlive the editor scene.
//
// The camera is whatever source the run has (a webcam, or the pictures of a
// folder picked in the picture picker); permitted means one is available.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class CameraTexture;
class Texture;
}  // namespace engine

namespace game {

class ChoixImage;
class CreationTerrain;

class Capture : public engine::Component {
 public:
  // A camera source is available; set at each start of the editor.
  static inline bool PermissionAcceptee = false;
  // Height / width of the photo decoded last; the preview makes it 1 for a
  // square background picture.
  static inline float ratio = 1;
  // The app data folder followed by "/photo.png".
  static inline std::string path;

  engine::Ref<CreationTerrain> ct;
  // The photo decoded last.
  std::shared_ptr<engine::Texture> DernierePhoto;
  // The raw image behind the editor screen that shows the live picture.
  engine::Ref<engine::SceneObject> FondVideo;
  // The live picture; made by SetFontVideo.
  std::shared_ptr<engine::CameraTexture> webCamTexture;
  // The picture picker the shutter opens when the source is a picture folder.
  engine::Ref<ChoixImage> choix;

  // Starts the live picture when the camera is permitted.
  void Lance();
  void PlayVideo();
  void StopVideo();
  // The shutter: with a webcam the photo is taken at once; with a picture
  // folder the picker opens, and a pick makes the record's background the
  // photo and is the shutter (a cancel changes nothing).
  void Photo();
  // Whether the shutter goes through the picture picker. Then the screen's
  // photo button only calls the preview's Clic, since the record's
  // background must stay as it was when the player cancels.
  bool ParChoix() const;

  // The picture of `filePath`, setting `ratio`; none when the file is
  // missing or unusable (logged).
  static std::shared_ptr<engine::Texture> LoadPNG(const std::string& filePath);
  // The photo of `path`, setting `ratio`: LoadPNG's, decoded again only when
  // the file changed, so the screen and the background share one copy.
  std::shared_ptr<engine::Texture> PhotoLue();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine SetFontVideo();
  engine::Routine TakePhoto();
  void Choisi(const std::filesystem::path& image);
  // PlayVideo and StopVideo.
  void Bascule(bool marche);
  // Points FondVideo at the live picture's current texture.
  void MontreImage();
  // FondVideo as wide as the screen is high, in the live picture's proportions.
  void Dimensionne();

  // PhotoLue's picture and what its file was when it was decoded.
  std::shared_ptr<engine::Texture> lue_;
  std::string photoDe_;
  std::filesystem::file_time_type photoDate_{};
  std::uintmax_t photoTaille_ = 0;
};

}  // namespace game
