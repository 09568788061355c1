// One mode's court in a fresh headless engine, for the court builders'
// tests: the scene laid out by TerrainScene, a stored level, the player's
// decor choice and gravel, and optionally a stored custom decor.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "field/build_scene.h"
#include "field/build_scene_tuto.h"
#include "field/decor_manager.h"
#include "field/e_decor.h"
#include "field/m_decors.h"
#include "field/terrain_scene.h"
#include "profile/device_services.h"
#include "profile/progression.h"
#include "support/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace testing_support {

// A new mode also needs an entry in kModes, a name in Nom and a case in Cour's constructor;
// without that case no terrain is posed and build stays empty.
enum class Mode { Solo, Tuto, Entrainement, Multi };
inline constexpr Mode kModes[] = {Mode::Solo, Mode::Tuto, Mode::Entrainement, Mode::Multi};
inline const char* Nom(Mode m) {
  switch (m) {
    case Mode::Solo: return "solo";
    case Mode::Tuto: return "tutorial";
    case Mode::Entrainement: return "training";
    case Mode::Multi: return "multiplayer";
  }
  return "";
}

// This angle and the trace colour below are set before the build, so a test can tell whether the
// build changed them.
inline constexpr engine::Vec3 kSoleilScene{50, -30, 0};
inline constexpr engine::Color kTraceDepart{0.1f, 0.2f, 0.3f, 1};

struct Cour {
  using Record = game::DecorManager::Boulodrome;
  // perso wins over choix: with choix 3 and perso true, Progression::Decor becomes -1.
  struct Reglage {
    int level = 1;
    int choix = 0;
    int grav = 0;
    bool perso = false;  // a complete custom decor is stored and chosen (choice -1)
    bool soleil = true;  // the scene has its "Directional Light"
    std::function<void(Cour&)> avant = {};  // just before the build
  };

  // Runs the build itself, so a test finds the court finished. The light is looked up only once
  // the terrain is posed, and the stored level and custom decor are in place before build() reads
  // anything.
  Cour(Mode m, Reglage r, const std::function<void(Record&)>& decor = {}) : mode(m) {
    using namespace game;
    TerrainScene::Register(eng());
    BuildScene::RegisterTemplates(eng());
    if (r.perso) r.choix = -1;
    Progression::Decor = r.choix;
    Progression::Grav = r.grav;
    engine::SceneObject& main = eng().CreateObject("Main");
    engine::SceneObject& trace = eng().CreateObject("Traces");
    trace.AddComponent<engine::MeshRenderer>(nullptr, std::make_shared<engine::Material>()).material->color =
        kTraceDepart;
    switch (m) {
      case Mode::Solo: Prend(main.AddComponent<BuildScene>(), trace); break;
      case Mode::Entrainement: Prend(main.AddComponent<EDecor>(), trace); break;
      case Mode::Multi: Prend(main.AddComponent<MDecors>(), trace); break;
      // The tutorial fills tuto alone: champs and graviers stay null, which is why Decor() and
      // Ombre() test for it.
      case Mode::Tuto: {
        BuildSceneTuto& t = main.AddComponent<BuildSceneTuto>();
        TerrainScene::Pose(eng(), t);
        tuto = &t;
        boulodrome = t.Boulodrome2.get();
        build = [&t] { t.Build(); };
      }
    }
    soleilObjet = eng().Find("Directional Light");
    soleilObjet->transform().SetEulerAngles(kSoleilScene);
    soleil().softShadows = true;  // the scene's
    // soleilObjet still holds the old address after this, so soleil() must not be called when
    // Reglage::soleil is false.
    if (!r.soleil) eng().DestroyImmediate(*soleilObjet);
    if (r.perso) {
      DecorManager& dm = eng().CreateObject("SampleScene").AddComponent<DecorManager>();
      Record d = dm.Defauts();
      if (decor) decor(d);
      // Nouveau is static: it is set just for SaveAll and emptied again, so that the build starts
      // without a pending record.
      DecorManager::Nouveau = d;
      dm.SaveAll();
      DecorManager::Nouveau.reset();
      // Just the three letters, not a picture that decodes: enough for the preview file to exist.
      WriteAll(device.appData().DataFolder() / "apercu.png", "png");
    }
    device.store().SetInt("level", r.level);
    if (graviers) graviers->GraviersCote->SetActive(true);  // as the scene shows it
    // Comes after the defaults above, so avant can override any of them; what it logs is cleared
    // with the rest, leaving only the build's own lines in log.
    if (r.avant) r.avant(*this);
    log.Clear();
    build();
  }
  // These statics outlive the engine, so they go back to 0 for the next test in the process.
  ~Cour() {
    game::Progression::Decor = 0;
    game::Progression::Grav = 0;
  }
  Cour(const Cour&) = delete;
  Cour& operator=(const Cour&) = delete;

  // T must derive from ChampsDecor. Whether it has gravel is settled at compile time, and graviers
  // stays null for a mode without it. build refers to the component itself, so it may be called
  // again as long as that component lives.
  template <typename T>
  void Prend(T& t, engine::SceneObject& trace) {
    t.DiffuseTrace = &trace;
    game::TerrainScene::Pose(eng(), t);
    champs = &t;
    if constexpr (std::is_base_of_v<game::ChampsGraviers, T>) graviers = &t;
    boulodrome = t.Boulodrome2.get();
    build = [&t] { t.Build(); };
  }

  engine::Engine& eng() { return te.engine(); }
  engine::Light& soleil() { return *soleilObjet->GetComponent<engine::Light>(); }
  int Decor() const { return tuto ? tuto->Decor : champs->Decor; }
  // Looks at direct children only and returns the first of that name, or null. "Decors" itself
  // must exist.
  engine::SceneObject* Enfant(const char* nom) {
    for (engine::Transform* t : eng().Find("Decors")->transform().children())
      if (t->object().name() == nom) return &t->object();
    return nullptr;
  }
  // Passes null through, so Matiere(Enfant(nom)) is null for a missing child; an object that is
  // given must have a MeshRenderer.
  engine::Material* Matiere(engine::SceneObject* o) {
    return o ? o->GetComponent<engine::MeshRenderer>()->material.get() : nullptr;
  }
  const engine::Material& Trace() { return *Matiere(eng().Find("Traces")); }
  engine::SceneObject* Ombre() { return champs ? champs->PlaneOmbre.get() : nullptr; }

  Mode mode;
  // The order of these members counts: the folder is made before the engine and device that use
  // it, and removed after them.
  TempDir folder;
  TestEngine te;
  game::DeviceServices& device =
      te->AddSystem<game::DeviceServices>(engine::AppData(folder.path() / "d", folder.path() / "s"));
  engine::Renderer& renderer = te->AddSystem<engine::Renderer>(nullptr);
  game::ChampsDecor* champs = nullptr;
  game::ChampsGraviers* graviers = nullptr;
  game::BuildSceneTuto* tuto = nullptr;
  engine::SceneObject* boulodrome = nullptr;
  engine::SceneObject* soleilObjet = nullptr;
  std::function<void()> build;
  LogCapture log;
};

}  // namespace testing_support
