/*
 * Plays solo matches with a scripted mouse on an engine set up without real input devices. Mouse
 * actions go through Souris, which queues input frames and steps the engine by as many, so the
 * game has reacted when a call returns. Joue is the main loop: on each pass it looks at the
 * message shown and the static state of Principal, then answers, throws or lets one frame go by.
 * The last methods ask the local games service for scores and achievements, stepping the engine
 * until the answer arrives.
 */
#include "joueur_solo.h"

#include <sstream>
#include <vector>

#include "app/scene_table.h"
#include "app/ui_input_bridge.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/app_data.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "field/build_scene.h"
#include "match/boule.h"
#include "match/camera_cible.h"
#include "match/principal.h"
#include "match/scene_solo.h"
#include "profile/fader.h"

namespace app {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using game::Principal;

// Without pictures there is no window at all. Data goes under the player's own temporary folder
// unless `dossier` is given, which lets two players work on the same saved data. The service takes
// its folder from `device`, so that member has to be initialised first.
JoueurSolo::JoueurSolo(int w, int h, bool pictures, const std::filesystem::path* dossier)
    : window_(pictures ? std::make_unique<engine::Window>(engine::WindowOptions::Headless(w, h)) : nullptr),
      device(te->AddSystem<game::DeviceServices>(engine::AppData((dossier ? *dossier : dir.path()) / "data",
                                                                 (dossier ? *dossier : dir.path()) / "state"))),
      service(te->AddSystem<engine::LocalGamesService>(settings.LocalService(device.appData().DataFolder()))),
      width(w),
      height(h) {
  te->AddSystem<engine::Physics>();
  engine::InputOptions options;
  options.readDevices = false;
  te->AddSystem<engine::Input>(options).SetScript(script);
  engine::Window* fenetre = window_ && window_->Ok() ? window_.get() : nullptr;
  renderer_ = &te->AddSystem<engine::Renderer>(fenetre);
  renderer_->SetScreenSize(w, h);
  renderer_->SetDrawEveryFrame(false);
  te->AddSystem<engine::UiSystem>().SetInputSource(std::make_unique<UiInputBridge>(te.engine()));
  // These flags are static and outlive a player; left set by an earlier test, Fading alone would
  // keep AMoi false.
  game::Fader::Fading = false;
  game::CameraCible::Vise = game::CameraCible::ZoomOK = false;
  RegisterScenes(te.engine());
}

JoueurSolo::~JoueurSolo() = default;

game::Message& JoueurSolo::message() { return *eng().FindComponent<game::Message>(); }
bool JoueurSolo::drawing() const { return renderer_->drawing(); }
engine::Image JoueurSolo::Capture() { return renderer_->RenderAndCapture(true); }

std::string JoueurSolo::Ou() {
  std::ostringstream s;
  s << "frame " << frames << ", scene " << eng().activeScene().number;
  if (eng().FindComponent<game::Message>()) s << ", message " << message().Affichage;
  s << ", in hand " << (Principal::bec ? Principal::bec->name() : "nothing") << ", thrown " << Principal::Lancer
    << ", score " << Principal::ScoreBlanc << "-" << Principal::ScoreNoir << ", end " << Principal::Fin;
  return s.str();
}

// Holds one mouse state for n frames and plays them all before returning. The callback set by Joue
// runs after each frame.
void JoueurSolo::Souris(Vec2 p, bool bouton, int n) {
  engine::InputFrame f;
  f.mousePosition = p;
  f.mouseLeft = bouton;
  script->Hold(f, n);
  for (int i = 0; i < n; ++i) {
    te.Step();
    ++frames;
    if (chaqueImage_) chaqueImage_();
  }
}

bool JoueurSolo::Cliquable(int i) {
  SceneObject* w = message().UIMessage[static_cast<std::size_t>(i)].get();
  auto* b = w ? w->GetComponent<engine::Button>() : nullptr;
  return b && w->activeInHierarchy() && b->interactable();
}

void JoueurSolo::Clique(int i) { Clique(*message().UIMessage[static_cast<std::size_t>(i)]); }

// Four frames: the pointer arrives with the button up, presses for one frame, then stays released
// for two.
void JoueurSolo::Clique(SceneObject& bouton) {
  const Vec2 centre = engine::RectTransform::Of(bouton).worldRect().center();
  Souris(centre, false);
  Souris(centre, true);
  Souris(centre, false, 2);
}

Vec2 JoueurSolo::Ecran(Vec3 p) {
  const Vec3 s = eng().Find("Main Camera")->GetComponent<engine::Camera>()->WorldToScreenPoint(p);
  return {s.x, s.y};
}

// What is in hand decides which flag counts: Commence for the jack, known by "och" in its name,
// and MonTour for an object with a Boule component.
bool JoueurSolo::AMoi() {
  SceneObject* bec = Principal::bec.get();
  if (!bec || Principal::Lancer || Principal::TOS || Principal::Fin || Principal::AnimFin || game::Fader::Fading)
    return false;
  if (bec->name().find("och") != std::string::npos) return Principal::Commence;
  return bec->GetComponent<game::Boule>() && Principal::MonTour;
}

// The target is projected once, before the press, so the mouse stays put even if the view changes
// while aiming. The button is held until ZoomOK, for 91 frames at most, then three more; `tenu`
// runs while it is still down, and letting go makes the throw.
bool JoueurSolo::Lance(Vec3 cible, const std::function<void()>& tenu) {
  const Vec2 p = Ecran(cible);
  Souris(p, true);
  for (int i = 0; i < 90 && !game::CameraCible::ZoomOK; ++i) Souris(p, true);
  if (!game::CameraCible::ZoomOK) return false;
  Souris(p, true, 3);
  if (tenu) tenu();
  Souris(p, false);
  ++lancers;
  return true;
}

// A point on the court's top, where the aiming ray meets the ground.
Vec3 JoueurSolo::Cible() {
  constexpr float y = game::BuildScene::kHautSol;
  if (Principal::bec->name().find("och") != std::string::npos) return {0, y, 5.5f};
  SceneObject* coch = eng().FindComponent<Principal>()->TrouveBouchon();
  const Vec3 j = coch ? coch->transform().position() : Vec3{0, y, 5.5f};
  // Aims 0.95 short of the jack along z: with the jack at z 6 the target is z 5.05. If no jack is
  // found, the default spot gives 4.55.
  return {j.x, y, j.z - 0.95f};
}

// Returns true only once message 7 or 8 shows. Leaving the solo scene, a failed throw or reaching
// kMaxFrames gives false. `frames` is not reset here, so successive calls on one player share that
// limit.
bool JoueurSolo::Joue(const std::function<void()>& chaqueImage) {
  chaqueImage_ = chaqueImage;
  bool fini = false;
  while (!fini && frames < kMaxFrames) {
    // Checked before message(), which dereferences the component it finds.
    if (eng().activeScene().number != game::SceneSolo::kNumero) break;
    const int a = message().Affichage;
    if (a == 7 || a == 8) {
      fini = true;
    } else if (Repond()) {
    } else if (AMoi()) {
      if (!Lance(Cible())) break;
    } else {
      // Nothing to do yet: one idle frame moves the game on, without which the loop would see the
      // same state for ever.
      Souris(Repos(), false);
    }
  }
  chaqueImage_ = nullptr;
  return fini;
}

// True only if a click was made. While the button cannot be clicked yet, it returns false and Joue
// tries again on a later pass.
bool JoueurSolo::Repond() {
  const int a = message().Affichage;
  if (a == 3 && Cliquable(8)) {
    Clique(8);
    return true;
  }
  if ((a == 4 || a == 5 || a == 6) && Cliquable(11)) {
    Clique(11);
    return true;
  }
  return false;
}

// On a 1280 by 720 screen this is (640, 432).
Vec2 JoueurSolo::Repos() const { return {width / 2.0f, height * 0.6f}; }

// Taps `bouton` up to five times, with five frames after each tap for the message to change; no
// tap is made if `affichage` already shows.
bool JoueurSolo::Jusqua(int affichage, int bouton) {
  for (int i = 0; i < 5 && message().Affichage != affichage; ++i) {
    if (!Cliquable(bouton)) return false;
    Clique(bouton);
    Souris({0, 0}, false, 5);
  }
  return message().Affichage == affichage;
}

std::optional<std::int64_t> JoueurSolo::Meilleur() {
  std::optional<std::int64_t> best;
  bool lu = false;
  // `lu` ends the wait even when the answer holds no score; the result is then empty, as it is
  // when no answer comes within 30 frames.
  service.LoadPlayerScore(settings.soloLeaderboard, [&](std::optional<engine::ScoreRecord> r) {
    lu = true;
    if (r && r->valid && r->playerScore) best = r->playerScore->value;
  });
  te.RunUntil([&] { return lu; }, 30);
  return best;
}

bool JoueurSolo::Reussi(const std::string& id) {
  bool fait = false;
  service.LoadAchievements([&](std::vector<engine::AchievementState> all) {
    for (const auto& s : all)
      if (s.id == id) fait = s.completed;
  });
  // Waits for the achievement to be completed, not just for an answer, so one that is not
  // completed uses up all 30 frames before false is returned.
  te.RunUntil([&] { return fait; }, 30);
  return fait;
}

}  // namespace app
