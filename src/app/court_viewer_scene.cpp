/*
 * Builds a court with one of four builders from choices kept in the settings store, and lets mouse
 * and keyboard orbit it. The store carries the choice from one court to the next: Orbit reads it,
 * changes one field, writes it back and reloads the scene, and Build reads it afresh. Build sets
 * the static decor and gravel fields and saves a sample decor if one is chosen, then places the
 * mode's builder. Builder sets off the construction in its Start and keeps the caption current.
 */
#include "app/court_viewer_scene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/png_file.h"
#include "engine/platform/settings_store.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "field/build_scene.h"
#include "field/build_scene_tuto.h"
#include "field/decor_manager.h"
#include "field/e_decor.h"
#include "field/m_decors.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"
#include "profile/progression.h"

namespace app {
namespace {

using engine::SceneObject;
using engine::Vec3;

struct Values {
  static constexpr Vec3 kTarget{0, 0.3f, 3};
  static constexpr float kDistance = 9, kYaw = 0, kPitch = 18;
  static constexpr const char* kModes[] = {"solo", "tutorial", "training", "multiplayer"};
  static constexpr int kLevels[] = {1, 6, 11, 16, 21, 30};
};

// Null when the engine has no DeviceServices; Read then returns the default choice and
// SetCourtViewerChoice does nothing.
engine::SettingsStore* Store(engine::Engine& e) {
  game::DeviceServices* d = game::DeviceServices::Of(e);
  return d ? &d->store() : nullptr;
}

CourtViewerChoice Read(engine::Engine& e) {
  CourtViewerChoice c;
  if (engine::SettingsStore* s = Store(e)) {
    // Stored values are forced into range because they are used directly: mode indexes kModes in
    // the caption, so a stored 7 must become 3.
    c.mode = std::clamp(s->GetInt("viewerMode"), 0, 3);
    c.decor = std::clamp(s->GetInt("viewerDecor"), 0, 4);
    c.level = std::max(s->GetInt("level"), 1);
    c.grav = std::clamp(s->GetInt("Grav"), 0, 5);
    // A missing key has to mean -1, no custom decor, since 0 is a real border type.
    c.custom = std::clamp(s->HasKey("viewerCustom") ? s->GetInt("viewerCustom") : -1, -1, 5);
  }
  return c;
}

// A sample photo: a warm wall with a doorway and a tree, taller than wide.
engine::Image SamplePhoto() {
  engine::Image im(300, 400);
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      const float u = static_cast<float>(x) / 300, v = static_cast<float>(y) / 400;
      engine::Color c = v < 0.45f ? engine::Color{0.55f, 0.75f, 0.95f, 1} : engine::Color{0.86f, 0.72f, 0.52f, 1};
      if (v > 0.6f && u > 0.4f && u < 0.6f) c = {0.35f, 0.22f, 0.14f, 1};
      // The distance is in fractions of each side, so the tree is an ellipse: a radius of about
      // 0.141 gives 42 pixels across and 57 along the height.
      const float dx = u - 0.2f, dy = v - 0.35f;
      if (dx * dx + dy * dy < 0.02f) c = {0.25f, 0.45f, 0.2f, 1};
      im.SetPixel(x, y, c);
    }
  return im;
}

void StoreSample(engine::Engine& e, const CourtViewerChoice& c) {
  game::DeviceServices* d = game::DeviceServices::Of(e);
  if (!d) return;
  // The manager is needed just for its defaults and for saving; its object is destroyed at the end
  // of this function.
  game::DecorManager& dm = e.CreateObject("SampleScene").AddComponent<game::DecorManager>();
  game::DecorManager::Boulodrome b = dm.Defauts();
  // One number varies several settings at once: custom 3 gives border 3, shadow 3 and ground 3,
  // while custom 5, the photo, gives border 4, shadow 0 and ground 5.
  b.typeBordures = std::min(c.custom, 4);
  b.typeOmbres = c.custom % 5;
  b.CouleurVeget = {0.55f, 0.8f, 0.45f, 1};
  b.CouleurGraviers = {0.85f, 0.8f, 0.7f, 1};
  b.texSol = c.custom % 6;
  b.vent = 0.6f;
  b.densite = 1;
  if (c.custom == 5) {
    b.texture = -1;
    b.taille = 2.5f;
    b.rotation = 0;  // the photo stands upright unturned
    b.quartTours = 0;
    engine::PngFile::Write(d->appData().DataFolder() / "photo.png", SamplePhoto());
  }
  // Nouveau is static and would outlive this scene, so it is filled for SaveAll and emptied
  // straight after.
  game::DecorManager::Nouveau = b;
  dm.SaveAll();
  game::DecorManager::Nouveau.reset();
  engine::PngFile::Write(d->appData().DataFolder() / "apercu.png", SamplePhoto());
  e.Destroy(dm.object());
}

// Orbits the camera about the court, changes the choices and rebuilds.
class Orbit : public engine::Component {
 public:
  // Each reload creates a new Orbit, so the view returns to these values whenever a choice
  // changes.
  float yaw = Values::kYaw, pitch = Values::kPitch, distance = Values::kDistance;

 protected:
  void Start() override { Place(); }
  void Update() override {
    const engine::Input* in = engine().GetSystem<engine::Input>();
    if (!in) return;
    // Unscaled time keeps the orbit's speed independent of the game's time scale.
    const float dt = time().unscaledDeltaTime;
    if (in->GetMouseButton(0)) {
      const engine::Vec2 p = in->mousePosition();
      // The first frame of a drag just records the position; otherwise the view would jump by the
      // distance from where the last drag ended. After that, 100 pixels turn the camera by 30
      // degrees.
      if (dragging_) {
        yaw += (p.x - last_.x) * 0.3f;
        // From 2 to 85 degrees the camera stays above its target and short of looking straight
        // down, where LookAt would have no clear upward direction.
        pitch = std::clamp(pitch - (p.y - last_.y) * 0.3f, 2.0f, 85.0f);
      }
      last_ = p;
      dragging_ = true;
    } else {
      dragging_ = false;
    }
    yaw += (in->GetKey(SDLK_RIGHT) - in->GetKey(SDLK_LEFT)) * 60 * dt;
    pitch = std::clamp(pitch + (in->GetKey(SDLK_UP) - in->GetKey(SDLK_DOWN)) * 40 * dt, 2.0f, 85.0f);
    // Zoom multiplies the distance, so a step feels alike near and far: one wheel unit takes 9 to
    // 8.1, or 40 to 36.
    distance = std::clamp(distance * (1 - in->mouseScrollDelta().y * 0.1f) *
                              (1 + (in->GetKey(SDLK_MINUS) - in->GetKey(SDLK_EQUALS)) * dt), 1.5f, 40.0f);
    Place();
    CourtViewerChoice c = Read(engine());
    // The chain below handles one key per frame; its last branch clears the flag when none was
    // pressed.
    bool change = true;
    if (in->GetKeyDown(SDLK_m)) c.mode = (c.mode + 1) % 4;
    else if (in->GetKeyDown(SDLK_d)) c.decor = (c.decor + 1) % 5;
    else if (in->GetKeyDown(SDLK_l)) c.level = Next(c.level);
    else if (in->GetKeyDown(SDLK_g)) c.grav = (c.grav + 1) % 6;
    else if (in->GetKeyDown(SDLK_c)) c.custom = c.custom == 5 ? -1 : c.custom + 1;
    else change = false;
    if (change) {
      // Stored before the load, because Build takes the choice from the store and from nowhere
      // else.
      SetCourtViewerChoice(engine(), c);
      engine().LoadScene(kCourtViewerScene);
    }
  }

 private:
  // The first listed level above the current one, wrapping at the end: 6 gives 11, a stored 8 also
  // gives 11, and 30 gives 1.
  static int Next(int level) {
    for (int l : Values::kLevels)
      if (l > level) return l;
    return Values::kLevels[0];
  }
  void Place() {
    // Angles to a point on a sphere about the target. At yaw 0, pitch 18 and distance 9 the offset
    // is about (0, 2.78, -8.56), which puts the camera at (0, 3.08, -5.56).
    const float y = yaw * 3.14159265f / 180, p = pitch * 3.14159265f / 180;
    const Vec3 offset{std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
    transform().SetPosition(Values::kTarget + offset * distance);
    transform().LookAt(Values::kTarget);
  }
  bool dragging_ = false;
  engine::Vec2 last_;
};

// Builds the court one frame after the scene starts, as the match does, and
// writes what it set in the caption.
class Builder : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> caption;

 protected:
  void Start() override {
    // Either lookup may find nothing, as the object carries just the chosen mode's builder.
    if (auto* b = GetComponent<game::BuildScene>()) b->Build();
    if (auto* t = GetComponent<game::BuildSceneTuto>()) t->Build();
    if (caption) caption->text = CourtViewerCaption(engine());
  }
  void Update() override {
    // Written again each frame so that the light figures follow changes made after Start.
    if (caption) caption->text = CourtViewerCaption(engine());
  }
};

void Build(engine::Engine& e) {
  const CourtViewerChoice c = Read(e);
  // A custom decor overrides the stored decor choice, which is kept for when custom goes back to
  // -1. These statics and the sample's files must be ready before Builder::Start runs.
  game::Progression::Decor = c.custom >= 0 ? -1 : c.decor;
  game::Progression::Grav = c.grav;
  if (c.custom >= 0) StoreSample(e, c);
  game::TerrainScene::Register(e);
  game::BuildScene::RegisterTemplates(e);

  SceneObject& cam = e.CreateObject("Main Camera");
  engine::Camera& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.nearClipPlane = 0.05f;
  cam.AddComponent<Orbit>();
  // A child of the camera, one unit in front of it, so the caption stays put on the screen while
  // the view orbits.
  SceneObject& texte = e.CreateObject("caption", &cam);
  texte.transform().SetLocalPosition({-0.62f, 0.34f, 1});
  engine::TextMesh& caption = texte.AddComponent<engine::TextMesh>();
  caption.layout.lineHeight = 0.028f;
  caption.color = {1, 1, 0.85f, 1};

  SceneObject& main = e.CreateObject("Main");
  Builder& builder = main.AddComponent<Builder>();
  builder.caption = &caption;
  switch (c.mode) {
    case 0: game::TerrainScene::Pose(e, main.AddComponent<game::BuildScene>()); break;
    case 1: game::TerrainScene::Pose(e, main.AddComponent<game::BuildSceneTuto>()); break;
    case 2: game::TerrainScene::Pose(e, main.AddComponent<game::EDecor>()); break;
    default: game::TerrainScene::Pose(e, main.AddComponent<game::MDecors>());
  }
}

}  // namespace

void RegisterCourtViewerScene(engine::Engine& engine) { engine.scenes().Register(kCourtViewerScene, "terrains", Build); }

void SetCourtViewerChoice(engine::Engine& e, const CourtViewerChoice& c) {
  engine::SettingsStore* s = Store(e);
  if (!s) return;
  // "level" and "Grav" have no viewer prefix: they are the keys the solo court builder reads as
  // well.
  s->SetInt("viewerMode", c.mode);
  s->SetInt("viewerDecor", c.decor);
  s->SetInt("level", c.level);
  s->SetInt("Grav", c.grav);
  s->SetInt("viewerCustom", c.custom);
}

// Reads the store again rather than taking a choice, so it describes what is stored at the time of
// the call. The sun and ambient parts are left out when there is no such light or no renderer.
std::string CourtViewerCaption(engine::Engine& e) {
  const CourtViewerChoice c = Read(e);
  std::ostringstream out;
  out.precision(3);
  out << Values::kModes[c.mode] << "  decor choice " << c.decor << "  level " << c.level << "  gravel " << c.grav;
  if (c.custom >= 0) out << "  custom " << (c.custom == 5 ? "photo" : "border " + std::to_string(c.custom));
  out << "\n";
  if (SceneObject* sun = e.Find("Directional Light"))
    if (const auto* l = sun->GetComponent<engine::Light>()) {
      const Vec3 a = sun->transform().eulerAngles();
      out << "sun " << l->color.r << " " << l->color.g << " " << l->color.b << "  x" << l->intensity << "  ("
          << a.x << ", " << a.y << ", " << a.z << ")" << (l->softShadows ? "  soft" : "  hard") << "\n";
    }
  if (const engine::Renderer* r = e.GetSystem<engine::Renderer>()) {
    const engine::AmbientLight& a = const_cast<engine::Renderer*>(r)->environment().ambient;
    out << "ambient " << (a.mode == engine::AmbientMode::Flat ? "flat " : "gradient ") << a.sky.r << " " << a.sky.g
        << " " << a.sky.b;
  }
  return out.str();
}

}  // namespace app
