/*
 * Shows the live camera picture, the last photo taken and a shutter button on one canvas. Build
 * creates the capture object and the widgets and hands them to VerifCamera, which starts the
 * capture and then looks each frame for a texture it has not shown yet. The button just asks the
 * capture for a photo; the result reaches the screen when VerifCamera finds a new DernierePhoto
 * there.
 */
#include "app/camera_check_scene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/ui_screen.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/services/camera_system.h"
#include "engine/services/camera_texture.h"
#include "engine/services/pictures_source.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_sprites.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/scene_editeur.h"
#include "profile/device_services.h"
#include "profile/traductions.h"

namespace app {

namespace {

using engine::Ref;
using engine::Vec2;

// Keeps the live picture fitted to the screen and the last photo in its corner.
class VerifCamera : public engine::Component {
 public:
  Ref<game::Capture> cap;
  Ref<engine::RawImage> direct;
  Ref<engine::RawImage> derniere;
  Ref<engine::Text> etat;

 protected:
  void Start() override {
    if (cap) cap->Lance();
  }

  void Update() override {
    const Vec2 ecran = engine().screen().size();
    if (cap && cap->webCamTexture && direct) {
      const std::shared_ptr<engine::Texture>& t = cap->webCamTexture->texture();
      // Compared by pointer, so the image is set and fitted once per texture object and not on
      // each frame. A new size is noticed when it comes with a new texture.
      if (t && direct->texture() != t) {
        direct->SetTexture(t);
        direct->SetColor({1, 1, 1, 1});
        Ajuste(*direct, *t, ecran, 1.0f);
        if (etat) etat->SetText(std::to_string(t->width()) + " x " + std::to_string(t->height()));
      }
    }
    if (cap && derniere && cap->DernierePhoto && derniere->texture() != cap->DernierePhoto) {
      derniere->SetTexture(cap->DernierePhoto);
      derniere->SetColor({1, 1, 1, 1});
      Ajuste(*derniere, *cap->DernierePhoto, ecran, 0.25f);
      engine::Log::Info("camera check: photo of ", cap->DernierePhoto->width(), " x ",
                        cap->DernierePhoto->height(), " shown");
    }
  }

 private:
  // The whole picture within `part` of the screen, its proportions kept.
  static void Ajuste(engine::RawImage& image, const engine::Texture& t, Vec2 ecran, float part) {
    // The smaller ratio wins, so neither side overflows. A 640 x 480 picture on a 1280 x 720
    // screen gives min(2, 1.5) = 1.5, hence 960 x 720; with `part` at 0.25 it is 240 x 180.
    const float echelle = part * std::min(ecran.x / t.width(), ecran.y / t.height());
    image.rectTransform().SetSizeDelta({t.width() * echelle, t.height() * echelle});
  }
};

void Build(engine::Engine& e) {
  const Vec2 ecran = UiScreen::Open(e);
  // The editor's texts, for the picker's cancel button.
  if (game::DeviceServices* device = game::DeviceServices::Of(e))
    game::Traductions::SetTextes(device->store(), game::SceneEditeur::kNom);
  engine::SceneObject& objet = e.CreateObject("Camera");
  game::Capture& cap = objet.AddComponent<game::Capture>();
  cap.choix = &objet.AddComponent<game::ChoixImage>();
  VerifCamera& verif = objet.AddComponent<VerifCamera>();
  verif.cap = &cap;

  engine::UiBuilder build(engine::UiSprites::Style());
  engine::SceneObject& toile = engine::UiBuilder::Canvas(e, "Verification");
  engine::RectTransform& direct = engine::UiBuilder::Rect(toile, "Direct", ecran);
  verif.direct = &direct.object().AddComponent<engine::RawImage>();
  // Fully transparent until Update has a texture to show, so no blank rectangle covers the screen
  // meanwhile.
  verif.direct->SetColor({1, 1, 1, 0});
  // The picture fills the screen and must not take the clicks meant for the button.
  verif.direct->SetRaycastTarget(false);

  engine::RectTransform& coin = engine::UiBuilder::Rect(toile, "Derniere", {0, 0});
  // Anchor and pivot share the same corner, so the photo keeps its place there whatever size
  // Ajuste gives it. Both margins come from the screen's height, which makes them equal.
  coin.SetAnchors({1, 0}, {1, 0});
  coin.SetPivot({1, 0});
  coin.SetAnchoredPosition({-0.02f * ecran.y, 0.02f * ecran.y});
  verif.derniere = &coin.object().AddComponent<engine::RawImage>();
  verif.derniere->SetColor({1, 1, 1, 0});
  verif.derniere->SetRaycastTarget(false);

  // Null when the run has no camera: the label then says so and the button is disabled. Otherwise
  // the label names the kind of source until Update replaces it with the picture's size.
  const engine::CameraSource* source = engine::CameraSystem::Available(e);
  const std::string quoi = !source ? "no camera: see --camera and --pictures-dir"
                           : source->kind() == engine::CameraSource::Kind::Webcam ? "webcam"
                                                                                 : "pictures";
  engine::Text& etat = build.Label(toile, "Etat", quoi, {0.6f * ecran.x, 0.06f * ecran.y});
  etat.SetFontSize(UiScreen::FontSize(ecran, 0.03f));
  etat.SetColor({1, 1, 1, 1});
  etat.rectTransform().SetAnchoredPosition({0, 0.45f * ecran.y});
  verif.etat = &etat;

  engine::Button& photo = build.MakeButton(toile, "Photo", "Photo", {0.2f * ecran.x, 0.09f * ecran.y});
  photo.object().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -0.42f * ecran.y});
  photo.SetInteractable(source != nullptr);
  // Holds a Ref, tested at each click, because the listener belongs to the button and not to the
  // capture's object.
  photo.onClick().AddListener([c = Ref<game::Capture>(&cap)] {
    if (c) c->Photo();
  });
}

}  // namespace

void RegisterCameraCheckScene(engine::Engine& engine) {
  engine.scenes().Register(kCameraCheckScene, "camera", Build);
}

}  // namespace app
