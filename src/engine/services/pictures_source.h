// A camera source without a camera: the player picks one of the pictures of
// a folder (the Pictures folder by default) and it becomes the frame.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/services/camera_source.h"

namespace engine {

class PicturesSource : public CameraSource {
 public:
  static constexpr int kMaxPictures = 200;
  // The long side of a picked picture: the texture size every GL ES 3.0 device takes.
  static constexpr int kLongSide = 2048;

  explicit PicturesSource(std::filesystem::path folder);

  // The user's Pictures folder: the XDG user-dirs setting, else ~/Pictures;
  // empty when there is no home folder.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& folder() const { return folder_; }
  // The folder's PNG and JPEG files, newest first, at most kMaxPictures.
  // Only names are looked at: a listed file may still fail to decode.
  std::vector<std::filesystem::path> List() const;
  // Makes the picture the frame, reduced to kLongSide; false, with a log
  // line, when it cannot be read (the frame is then unchanged).
  bool Pick(const std::filesystem::path& picture);

  Kind kind() const override { return Kind::Pictures; }
  bool Available() const override { return !List().empty(); }
  bool Start() override;
  void Stop() override { playing_ = false; }
  bool Playing() const override { return playing_; }

 private:
  std::filesystem::path folder_;
  bool playing_ = false;
};

}  // namespace engine
