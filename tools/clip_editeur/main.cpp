// Records the terrain editor's help clip: scene 4 played headless at the
// clip's size through scripted mouse input, the pointer drawn over the
// screen, every other frame encoded (VP9 in WebM, 15 frames a second).
// Usage: clip_editeur OUTPUT.webm
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "app/scene_table.h"
#include "app/ui_input_bridge.h"
#include "editor/pipette.h"
#include "editor/ui_photo.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/png_file.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/services/camera_system.h"
#include "engine/services/pictures_source.h"
#include "engine/services/video_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "field/capture.h"
#include "field/choix_image.h"
#include "field/creation_terrain.h"
#include "field/peinture_decors.h"
#include "play/dessins_panneau.h"
#include "profile/device_services.h"
#include "profile/fader.h"

namespace {

using engine::Vec2;

// Portrait 1:1.44, as the help shows it.
constexpr int kW = 500, kH = 720;
constexpr int kFps = 15;
constexpr int kPas = 2;  // engine frames (30 a second) per clip frame

class Tournage {
 public:
  Tournage(const std::filesystem::path& dossier, engine::Window& fenetre)
      : device_(engine_.AddSystem<game::DeviceServices>(engine::AppData(dossier / "data", dossier / "state"))) {
    engine_.AddSystem<engine::CameraSystem>(std::make_unique<engine::PicturesSource>(dossier / "images"));
    engine::InputOptions options;
    options.readDevices = false;
    engine_.AddSystem<engine::Input>(options).SetScript(script_);
    renderer_ = &engine_.AddSystem<engine::Renderer>(&fenetre);
    renderer_->SetScreenSize(kW, kH);
    renderer_->SetDrawEveryFrame(false);
    engine_.AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<app::UiInputBridge>(engine_));
    engine_.AddSystem<engine::AudioSystem>(engine::AudioDevice::Silent());
    game::Fader::Fading = false;
    app::RegisterScenes(engine_);
  }

  bool Ouvre(const std::string& sortie) {
    writer_ = engine::VideoWriter::Open(sortie, kW, kH, kFps);
    return writer_ != nullptr;
  }
  bool Finit() { return writer_->Finish(); }

  void Charge() {
    engine_.LoadSceneNow(4);
    Attend(0.2);
    ui_ = engine_.FindComponent<game::UIPhoto>();
    // The pointer over everything.
    engine::SceneObject& toile = engine::UiBuilder::Canvas(engine_, "Pointeur");
    toile.GetComponent<engine::Canvas>()->SetSortingOrder(32000);
    // Still drawn over the menu the save goes back to.
    engine_.DontDestroyOnLoad(toile);
    engine::RectTransform& r = engine::UiBuilder::Rect(toile, "Fleche", {36, 36});
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0.15f, 0.85f});
    auto& image = r.object().AddComponent<engine::UiImage>();
    image.SetSprite(game::DessinsPanneau::Pointeur());
    image.SetRaycastTarget(false);
    pointeur_ = &r;
  }

  game::UIPhoto& ui() { return *ui_; }

  void Attend(double secondes) { Images(static_cast<int>(secondes * 30), souris_, false); }

  // Moves to the widget's centre in half a second, presses and lets go.
  void Clique(engine::SceneObject& o) {
    Va(Centre(o), 0.5);
    Images(3, souris_, true);
    Images(2, souris_, false);
    Attend(0.6);
  }

  // Clicks a point of the widget given in fractions of its size.
  void Clique(engine::SceneObject& o, Vec2 fraction) {
    const engine::Rect r = engine::RectTransform::Of(o).worldRect();
    Va({r.x + r.width * fraction.x, r.y + r.height * fraction.y}, 0.5);
    Images(3, souris_, true);
    Images(2, souris_, false);
    Attend(0.6);
  }

  // Drags the slider's handle to a fraction of its length.
  void Tire(engine::SceneObject& o, float fraction) {
    const auto* slider = o.GetComponent<engine::Slider>();
    if (!slider || !slider->handleRect()) return;
    const engine::Rect r = engine::RectTransform::Of(o).worldRect();
    const Vec2 de = slider->handleRect()->worldRect().center();
    Glisse(de, {r.x + r.width * fraction, de.y}, 0.8);
  }

  // Opens the dropdown and picks its option.
  void Choisit(engine::SceneObject& o, int option) {
    Clique(o);
    engine::SceneObject* liste = engine_.Find(engine::Dropdown::kListName);
    engine::Transform* items = liste ? liste->transform().Find("Viewport/Content") : nullptr;
    // Child 0 is the item's template.
    if (items && option + 1 < items->childCount()) Clique(items->GetChild(option + 1)->object());
  }

  // Runs until `fini`, for ten seconds at most.
  void AttendQue(const std::function<bool()>& fini) {
    for (int i = 0; i < 300 && !fini(); ++i) Images(1, souris_, false);
  }

  static engine::SceneObject& Partie(engine::SceneObject& o, const char* nom) {
    engine::Transform* t = o.transform().Find(nom);
    return t ? t->object() : o;
  }

  // Presses at `de`, drags to `vers` in `secondes`, lets go.
  void Glisse(Vec2 de, Vec2 vers, double secondes) {
    Va(de, 0.4);
    Images(2, de, true);
    const int n = static_cast<int>(secondes * 30);
    for (int i = 1; i <= n; ++i) Images(1, de + (vers - de) * (static_cast<float>(i) / static_cast<float>(n)), true);
    Images(2, vers, false);
    Attend(0.6);
  }

  static Vec2 Centre(engine::SceneObject& o) { return engine::RectTransform::Of(o).worldRect().center(); }
  bool ok() const { return ok_; }

 private:
  void Va(Vec2 vers, double secondes) {
    const Vec2 de = souris_;
    const int n = static_cast<int>(secondes * 30);
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      const float lisse = t * t * (3 - 2 * t);
      Images(1, de + (vers - de) * lisse, false);
    }
  }

  void Images(int n, Vec2 p, bool bouton) {
    souris_ = p;
    for (int i = 0; i < n; ++i) {
      engine::InputFrame f;
      f.mousePosition = p;
      f.mouseLeft = bouton;
      script_->Push(f);
      if (pointeur_) pointeur_->SetAnchoredPosition(p);
      engine_.RunFrame(1.0 / 30);
      if (++frame_ % kPas == 0 && writer_) ok_ = writer_->Add(renderer_->RenderAndCapture(true)) && ok_;
    }
  }

  engine::Engine engine_;
  game::DeviceServices& device_;
  std::shared_ptr<engine::InputScript> script_ = std::make_shared<engine::InputScript>();
  engine::Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::VideoWriter> writer_;
  game::UIPhoto* ui_ = nullptr;
  engine::RectTransform* pointeur_ = nullptr;
  Vec2 souris_{kW * 0.8f, kH * 0.3f};
  long frame_ = 0;
  bool ok_ = true;
};

// The walk: the intro, a new decor on a picture of the folder, fitted; a
// ground; a border with its vegetation's colour; the light and a shadow;
// gravel with its colour taken from the picture by the eyedropper; the save.
void Visite(Tournage& t) {
  game::UIPhoto& ui = t.ui();
  t.Attend(1.5);
  t.Clique(*ui.IntroCommencer);
  t.Attend(0.5);
  t.Clique(*ui.But1);
  game::ChoixImage* choix = ui.ct && ui.ct->cap ? ui.ct->cap->choix.get() : nullptr;
  t.AttendQue([&] { return choix && choix->ouvert() && choix->complet(); });
  t.Attend(0.5);
  if (choix && !choix->vignettes().empty()) t.Clique(choix->vignettes()[0].bouton->object());
  t.AttendQue([&] { return ui.afficheMessage == game::EcranEditeur::kCapture2; });
  t.Attend(0.5);
  t.Clique(*ui.But1);
  t.Attend(0.5);

  t.Tire(*ui.sl1, 0.62f);
  t.Tire(*ui.sl4, 0.42f);

  t.Clique(*ui.Tabs[2]);
  t.Clique(*ui.fleche_droite);
  t.Tire(*ui.SliderEchelle, 0.35f);

  t.Clique(*ui.Tabs[3]);
  t.Choisit(*ui.DropBordures, 1);
  t.Clique(*ui.ButCouleurVeget);
  t.Clique(t.Partie(*ui.Picker, "PickSlider"), {0.36f, 0.5f});
  t.Clique(t.Partie(*ui.Picker, "PickMain"), {0.7f, 0.55f});
  t.Attend(0.5);
  t.Clique(*ui.ButRetourPicker);
  t.Tire(*ui.slDensite, 0.8f);

  t.Clique(*ui.Tabs[4]);
  t.Tire(*ui.slIntensite, 0.6f);
  t.Choisit(*ui.DropOmbres, 2);

  t.Clique(*ui.Tabs[5]);
  t.Tire(*ui.slGraviers, 0.6f);
  t.Clique(*ui.ButCouleurGraviers);
  t.Clique(*ui.ButPipette);
  game::Pipette* pipette = ui.pipette.get();
  t.AttendQue([&] { return pipette && pipette->run; });
  // Across the picture and down onto the court's light ground, then onto the swatch's OK.
  t.Glisse({kW * 0.5f, kH * 0.42f}, {kW * 0.3f, kH * 0.5f}, 1);
  t.Glisse({kW * 0.3f, kH * 0.5f}, {kW * 0.62f, kH * 0.22f}, 1);
  if (pipette && pipette->ImageApercu) t.Clique(pipette->ImageApercu->object());
  t.Attend(0.8);
  t.Clique(*ui.ButRetourPicker);
  t.Attend(0.5);

  t.Clique(*ui.Tabs[6]);
  t.Attend(0.5);
  t.Clique(*ui.ButSave);
  t.Attend(1);
}

// A picture for the folder: a built-in backdrop under its sky.
engine::Image Photo() {
  constexpr int kCote = 1024;
  engine::Image fond = game::PeintureDecors::Fond(2, kCote, 0.7f);
  const engine::ProceduralSky ciel = game::PeintureDecors::Ciel(2);
  for (int y = 0; y < kCote; ++y)
    for (int x = 0; x < kCote; ++x) {
      const float t = static_cast<float>(y) / kCote;
      const engine::Color c = fond.GetPixel(x, y);
      auto melange = [&](float zenith, float horizon, float devant) {
        const float haut = zenith + (horizon - zenith) * t;
        return haut + (devant - haut) * c.a;
      };
      fond.SetPixel(x, y, {melange(ciel.zenith.r, ciel.horizon.r, c.r), melange(ciel.zenith.g, ciel.horizon.g, c.g),
                           melange(ciel.zenith.b, ciel.horizon.b, c.b), 1});
    }
  return fond;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.webm\n", argv[0]);
    return 2;
  }
  std::error_code ec;
  const auto dossier = std::filesystem::temp_directory_path() / ("clip_editeur-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dossier, ec);
  // The visit logs every drawing; a build's output wants only the result.
  engine::Log::SetStderr(false);
  int code = 1;
  {
    engine::Window fenetre(engine::WindowOptions::Headless(kW, kH));
    if (!fenetre.Ok()) {
      engine::Log::Error("clip: no headless window");
    } else {
      std::filesystem::create_directories(dossier / "images", ec);
      Tournage t(dossier, fenetre);
      if (engine::PngFile::Write(dossier / "images" / "jardin.png", Photo()) && t.Ouvre(argv[1])) {
        t.Charge();
        Visite(t);
        code = t.Finit() && t.ok() ? 0 : 1;
      }
    }
  }
  std::filesystem::remove_all(dossier, ec);
  std::fprintf(code == 0 ? stdout : stderr, code == 0 ? "clip: %s written\n" : "clip: %s failed\n", argv[1]);
  return code;
}
