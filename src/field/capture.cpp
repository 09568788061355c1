/*
 * Runs the terrain editor's camera, from the live picture behind the screen to the photo file on
 * disk. Lance starts the routine that makes the live texture, and Update then keeps the raw image
 * pointed at whatever texture that object currently holds. Photo reaches TakePhoto either directly
 * or through a pick in the picture picker; TakePhoto writes the source's frame to `path`, reads it
 * back through PhotoLue and only then notifies `ct`. Awake has to find a camera source first,
 * because Lance and Bascule do nothing without the permission it records.
 */
#include "field/capture.h"

#include <filesystem>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/png_file.h"
#include "engine/render/texture.h"
#include "engine/services/camera_system.h"
#include "engine/services/camera_texture.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/decor_manager.h"
#include "field/photo_decor.h"
#include "profile/traductions.h"

namespace game {

using engine::Log;

namespace {

constexpr int kTexteRetour = 27;

// An empty string stands for "no path": TakePhoto tests for it before writing and LoadPNG before
// reading.
std::string CheminPhoto(const engine::Engine& e) {
  const std::optional<std::filesystem::path> chemin = PhotoDecor::Chemin(e);
  return chemin ? chemin->string() : std::string();
}

}  // namespace

void Capture::Awake() {
  PermissionAcceptee = engine::CameraSystem::Available(engine()) != nullptr;
  if (!PermissionAcceptee) Log::Warning("Pas de permission...");
  if (FondVideo) FondVideo->SetActive(PermissionAcceptee);
  path = CheminPhoto(engine());
}

void Capture::Lance() {
  if (PermissionAcceptee) StartRoutine(SetFontVideo());
}

// Asks for the source again on each call instead of relying on PermissionAcceptee, so the answer
// follows the source in use at that moment.
bool Capture::ParChoix() const {
  const engine::CameraSource* source = engine::CameraSystem::Available(engine());
  return source && source->kind() == engine::CameraSource::Kind::Pictures;
}

void Capture::MontreImage() {
  if (!webCamTexture || !FondVideo) return;
  auto* image = FondVideo->GetComponent<engine::RawImage>();
  if (!image) return;
  const std::shared_ptr<engine::Texture>& texture = webCamTexture->texture();
  // Update comes here every frame; leaving when the texture is unchanged keeps the colour and the
  // layout from being set again each time.
  if (image->texture() == texture) return;
  image->SetTexture(texture);
  image->SetColor({1, 1, 1, texture ? 1.0f : 0.0f});  // nothing drawn before the first picture
  Dimensionne();  // a picture of another size came
}

void Capture::Dimensionne() {
  // On a screen 1080 high, a 1280 x 720 picture gives r = 0.5625 and a size of 1080 by 607.5. The
  // width test also keeps the division away from zero.
  const float h = engine().screen().size().y;
  // No frame yet (a folder before its first pick): square until one comes.
  const float r = webCamTexture && webCamTexture->width() > 0
                      ? static_cast<float>(webCamTexture->height()) / static_cast<float>(webCamTexture->width())
                      : 1.0f;
  if (auto* rt = FondVideo ? FondVideo->GetComponent<engine::RectTransform>() : nullptr)
    rt->SetSizeDelta({h, r * h});
}

void Capture::Update() { MontreImage(); }

engine::Routine Capture::SetFontVideo() {
  engine::CameraSource* source = engine::CameraSystem::Available(engine());
  if (!source) co_return;
  webCamTexture = std::make_shared<engine::CameraTexture>(*source);
  MontreImage();
  path = CheminPhoto(engine());
  webCamTexture->Play();
  if (!webCamTexture->isPlaying()) Log::Info("Desktop => pas de camra...");
  // Picks up a photo file already on disk, so DernierePhoto can be filled before the shutter is
  // used; without a file it is null.
  DernierePhoto = PhotoLue();
  // Two frame ends pass before the sizes are read, which gives the source time to deliver a
  // picture. If none has come, Dimensionne falls back to a square, and MontreImage sizes again
  // when the texture changes.
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  const engine::Vec2 ecran = engine().screen().size();
  Log::Warning("Screen: ", ecran.x, " x ", ecran.y);
  Log::Warning("Camera: ", webCamTexture->width(), " x ", webCamTexture->height());
  Dimensionne();
}

void Capture::PlayVideo() { Bascule(true); }

void Capture::StopVideo() { Bascule(false); }

// The raw image and the live texture are handled separately: if one is missing, that is logged and
// the other is still switched. The texture is not created here, so Lance must have run for Play or
// Stop to reach the camera.
void Capture::Bascule(bool marche) {
  const char* nom = marche ? "Play Video" : "Stop Video";
  if (!PermissionAcceptee) {
    Log::Warning(nom, " ==> Refusé !");
    return;
  }
  Log::Info(marche ? "Play Video" : "Stop");
  if (FondVideo)
    FondVideo->SetActive(marche);
  else
    Log::Info(nom, ": fond null");
  if (!webCamTexture)
    Log::Info(nom, ": webCamTexture null");
  else if (marche)
    webCamTexture->Play();
  else
    webCamTexture->Stop();
}

void Capture::Photo() {
  if (!ParChoix()) {
    StartRoutine(TakePhoto());
    return;
  }
  auto* source = dynamic_cast<engine::PicturesSource*>(engine::CameraSystem::Available(engine()));
  if (!choix || !source) {
    Log::Error("camera: no picture picker in this scene");
    return;
  }
  // The picker keeps this callback after Photo returns, so it holds a Ref that is tested at the
  // click, not a bare `this`.
  choix->surChoix = [moi = engine::Ref<Capture>(this)](const std::filesystem::path& image) {
    if (moi) moi->Choisi(image);
  };
  // Index 27 exists only when the table has at least 28 texts; otherwise the label is empty and
  // the picker draws a cross instead.
  choix->Ouvre(*source, Traductions::Textes().size() > kTexteRetour ? Traductions::Texte(kTexteRetour) : "");
}

void Capture::Choisi(const std::filesystem::path& image) {
  auto* source = dynamic_cast<engine::PicturesSource*>(engine::CameraSystem::Available(engine()));
  if (!source || !source->Pick(image)) return;  // logged; the picker stays open for another
  if (choix) choix->Ferme();
  // Reached only once the pick has succeeded, so a picture that cannot be used leaves the record's
  // background alone. -1 is the index PoseFondPerso reads as "the photo".
  if (auto* dm = GetComponent<DecorManager>()) dm->SetNewTex(-1);
  StartRoutine(TakePhoto());
}

engine::Routine Capture::TakePhoto() {
  co_await engine::EndOfFrame();
  engine::CameraSource* source = engine::CameraSystem::Available(engine());
  if (!source || source->frame().Empty()) {
    Log::Warning("TakePhoto: no camera picture");
    co_return;
  }
  // The frame as the source has it, upright, top row first; written as it
  // is, since a copy would hold the whole picture once more.
  const engine::Image& image = source->frame();
  Log::Info("TakePhoto x: ", image.width, " y: ", image.height);
  // The write ends before the next co_await, so the reference into the source's frame is not held
  // while the routine is suspended.
  if (path.empty() || !engine::PngFile::Write(path, image)) {
    Log::Error("TakePhoto: the photo could not be written to ", path);
    co_return;
  }
  Log::Info("Enregistre sous ", path);
  co_await engine::EndOfFrame();
  // Dropping the cached picture forces a decode even if the new file happens to have the same date
  // and size as the old one.
  lue_.reset();  // the file is new
  DernierePhoto = PhotoLue();
  co_await engine::EndOfFrame();
  // Comes last so that DernierePhoto and `ratio` already describe the new photo. The early exits
  // above skip it, so `ct` hears nothing of a failed shot.
  if (ct) ct->CaptureFin();
}

std::shared_ptr<engine::Texture> Capture::LoadPNG(const std::string& filePath) {
  std::error_code ec;
  if (filePath.empty() || !std::filesystem::exists(filePath, ec)) {
    Log::Info("Pas trouvé,  pathf: ", filePath);
    return nullptr;
  }
  std::shared_ptr<engine::Texture> photo = PhotoDecor::Decode(filePath);
  if (!photo) return nullptr;
  photo->keepPixels = false;  // only drawn: the screen's photo and the background
  Log::Info("Trouvé ", filePath, " dimensions: ", photo->width(), " - ", photo->height());
  // Set only after a successful decode; a missing or unusable file leaves the previous value in
  // place.
  ratio = static_cast<float>(photo->height()) / static_cast<float>(photo->width());
  return photo;
}

std::shared_ptr<engine::Texture> Capture::PhotoLue() {
  std::error_code ec;
  const auto date = std::filesystem::last_write_time(path, ec);
  // With the error_code overloads a missing file does not throw. It sets `ec`, which rules out the
  // cached picture and leads to LoadPNG, which logs and returns null.
  const std::uintmax_t taille = ec ? 0 : std::filesystem::file_size(path, ec);
  if (lue_ && !ec && photoDe_ == path && date == photoDate_ && taille == photoTaille_) {
    // `ratio` is static and may have been changed since the decode, for instance to 1 for a square
    // background, so a cache hit has to restore it.
    ratio = static_cast<float>(lue_->height()) / static_cast<float>(lue_->width());
    return lue_;
  }
  lue_ = LoadPNG(path);
  photoDe_ = path;
  photoDate_ = date;
  photoTaille_ = taille;
  return lue_;
}

}  // namespace game
