// Scene 4 with its screen on a fresh store, for the editor screen's tests.
#pragma once

#include "editor/ui_photo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/scene_photo.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/services/camera_system.h"
#include "engine/services/camera_texture.h"
#include "engine/services/pictures_source.h"
#include "engine/services/video_player.h"
#include "engine/services/video_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "field/capture.h"
#include "field/creation_terrain.h"
#include "field/choix_image.h"
#include "field/decor_manager.h"
#include "profile/device_services.h"
#include "profile/fader.h"
#include "profile/profile_scenes.h"
#include "profile/sons_manageur.h"
#include "profile/sons_template.h"
#include "profile/source_audio.h"
#include "profile/traductions.h"
#include "support/fausse_webcam.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/picture_files.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace game {

using Etat = EcranEditeur::AfficheMessage;
using Record = DecorManager::Boulodrome;
using testing_support::LogCapture;

// Pixel size that expected layouts are computed from. Nothing here applies it to the engine, so it
// has to agree with the screen TestEngine starts with. The test view, for example, must be kW -
// 0.04 * kH = 1280 - 28.8 = 1251.2 wide.
constexpr float kW = 1280, kH = 720;

// What the store holds before scene 4 loads. The decor function receives the default record and
// changes only the fields a test cares about; left empty, no record is saved.
struct Options {
  std::function<void(Record&)> decor;  // stored before the editor opens
  bool apercu = false;                 // "/apercu.png" stored
  bool photo = false;                  // "/photo.png" stored
  int langue = -1;                     // the stored "lang", when 0 or more
};

// Scene 4 with its screen on a fresh store, started.
class Editeur {
 public:
  // Without a camera source unless one is given.
  explicit Editeur(const Options& o = {}, std::unique_ptr<engine::CameraSource> camera = nullptr) {
    // These are statics and outlive the engine of one test, so a record or flag left by an earlier
    // test in the same process would otherwise reach this one.
    DecorManager::Nouveau.reset();
    DecorManager::Ancien.reset();
    DecorManager::PresetOK = false;
    DecorManager::RetrouveOK = false;
    Capture::ratio = 1;
    Fader::Fading = false;
    te->AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    ProfileScenes::Register(te.engine());
    te->templates().Register("Sons", [](engine::Engine& e) -> engine::SceneObject& {
      return SonsTemplate::Build(e, nullptr);
    });
    const auto dossier = device.appData().DataFolder();
    if (o.photo) {
      EXPECT_TRUE(engine::PngFile::Write(dossier / "photo.png", engine::Image(40, 30)));
    }
    if (o.apercu) {
      EXPECT_TRUE(engine::PngFile::Write(dossier / "apercu.png", engine::Image(16, 16)));
    }
    if (o.decor) {
      // An inactive, throwaway object carries the DecorManager needed for writing. SaveAll takes
      // no argument, so the edited record is put in Nouveau before the call. The object is
      // destroyed at once so that it is gone when the scene loads.
      engine::SceneObject& stock = te->CreateObject("stock");
      stock.SetActive(false);
      DecorManager& dm = stock.AddComponent<DecorManager>();
      Record r = dm.Defauts();
      o.decor(r);
      DecorManager::Nouveau = r;
      dm.SaveAll();
      te->DestroyImmediate(stock);
    }
    if (o.langue >= 0) device.store().SetInt("lang", o.langue);
    // The camera system and the scene registration both have to come before LoadSceneNow.
    if (camera) te->AddSystem<engine::CameraSystem>(std::move(camera));
    ScenePhoto::Register(te.engine());
    te->LoadSceneNow(4);
    ui = te->FindComponent<UIPhoto>();
    // A gtest ASSERT cannot be used in a constructor, so a missing screen just leaves ui null.
    // Each test has to check ui before it uses the helpers.
    if (!ui) return;
    // A short tone for the click, so that it is heard playing.
    auto& sons = *te->Find("Sons")->GetComponent<SonsManageur>();
    // 4000 samples at 8000 per second last half a second, long enough for playing() to be still
    // true a frame or two after a click.
    sons.ClickClip = std::make_shared<const engine::AudioClip>("click", 8000, 1, std::vector<std::int16_t>(4000, 900));
    sons.ClickSource->channel().SetClip(sons.ClickClip);
    // A windowless engine draws no pictures: small square ones stand in.
    for (auto& t : ui->ct->Classiques)
      if (!t) t = std::make_shared<engine::Texture>(engine::Image(8, 8));
    te.Step(2);
  }

  // A null object counts as not shown, and so does an active one under an inactive parent.
  bool Montre(const UIPhoto::Objet& o) const { return o && o->activeInHierarchy(); }
  std::string Libelle(const UIPhoto::Objet& o) const {
    // The object's own text wins; failing that, the first child's, as on a button whose label is a
    // child. With neither, the result is empty.
    const engine::Text* t = o->GetComponent<engine::Text>();
    if (!t && o->transform().childCount() > 0) t = o->transform().GetChild(0)->object().GetComponent<engine::Text>();
    return t ? t->text() : "";
  }
  engine::AudioChannel& Clic() {
    return te->Find("Sons")->GetComponent<SonsManageur>()->ClickSource->channel();
  }
  float ContentX() const { return engine::RectTransform::Of(*ui->Content).anchoredPosition().x; }
  // Moves the strip's content as a drag would, and lets the strip report it.
  void Glisse(float x) {
    engine::RectTransform& r = engine::RectTransform::Of(*ui->Content);
    r.SetAnchoredPosition({x, r.anchoredPosition().y});
    te.Step();
  }
  // Leaves the intro for a new decor.
  void Nouveau() {
    ui->RetourCommence();
    te.Step();
  }

  // Declaration order matters: device takes its paths from folder and its engine from te.
  // Destruction runs backwards, so the engine is gone before the folder.
  testing_support::TempDir folder;
  testing_support::TestEngine te;
  DeviceServices& device = te->AddSystem<DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);
  UIPhoto* ui = nullptr;
};

}  // namespace game
