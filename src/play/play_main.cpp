/*
 * Runs each picture loop as a chain of one-step routines that wait, advance an index, show a
 * picture and start the next step while the loop's flag is set. Starting a loop sets its flag and
 * launches the first step; hiding it only clears the flag. The indices live in the component, so
 * they outlast the routines.
 */
#include "play/play_main.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_image.h"

namespace game {

namespace {
constexpr int kDernierGeste = 24;  // pictures 0 to 24 of an aiming loop
constexpr int kDernierEffet = 42;  // pictures 0 to 42 of a spin loop

// A missing target or an index past the end of the list changes nothing, so a short list holds its
// last picture until the loop wraps.
void Montre(const engine::Ref<engine::SceneObject>& cible, const PlayMain::Images& images, int index) {
  if (!cible || index < 0 || index >= static_cast<int>(images.size())) return;
  if (auto* image = cible->GetComponent<engine::UiImage>()) image->SetSprite(images[static_cast<std::size_t>(index)]);
}
}  // namespace

// Pas advances before it shows, so picture 1 comes first and picture 0 only after the wrap. Other
// modes start nothing.
void PlayMain::Affiche(int mode) {
  if (mode == 0) {
    afficheTactile = true;
    indexTactile = 0;
    StartRoutine(Pas(Boucle::Tactile));
  } else if (mode == 1) {
    afficheGyro = true;
    indexGyro = 0;
    StartRoutine(Pas(Boucle::Gyro));
  }
}

// Both control loops stop, whichever is named.
void PlayMain::Cache(bool /*tactile*/) { afficheTactile = afficheGyro = false; }

void PlayMain::SetTuto(bool tac) { tutoTactile = tac; }

// The index is not reset, so a tutorial loop resumes where it stopped.
void PlayMain::AfficheTuto(bool premiere) {
  if (premiere) {
    afficheTuto1 = true;
    StartRoutine(Pas(Boucle::Tuto1));
  } else {
    afficheTuto2 = true;
    StartRoutine(Pas(Boucle::Tuto2));
  }
}

void PlayMain::CacheTuto(bool /*premiere*/) { afficheTuto1 = afficheTuto2 = false; }

// One picture of a loop; the next step is a new routine, so a loop started
// again before its last step ends runs twice as fast.
engine::Routine PlayMain::Pas(Boucle boucle) {
  // A zero or negative rate falls back to one picture a second.
  co_await engine::RealSeconds(ips > 0 ? 1.0 / ips : 1.0);
  const bool effet = boucle == Boucle::Tuto2;
  int& index = boucle == Boucle::Tactile ? indexTactile
               : boucle == Boucle::Gyro  ? indexGyro
               : boucle == Boucle::Tuto1 ? indexTuto1
                                         : indexTuto2;
  index = index < (effet ? kDernierEffet : kDernierGeste) ? index + 1 : 0;
  switch (boucle) {
    case Boucle::Tactile: Montre(Ui_tactile, imgTactile, index); break;
    case Boucle::Gyro: Montre(Ui_Gyro, imgGyro, index); break;
    // The choice is read at each step, so SetTuto takes effect on the next picture without a
    // restart.
    case Boucle::Tuto1: Montre(Ui_Tuto, tutoTactile ? imgTactile : imgGyro, index); break;
    case Boucle::Tuto2: Montre(Ui_Tuto, tutoTactile ? imgEffetTactile : imgEffetGyro, index); break;
  }
  const bool suite = boucle == Boucle::Tactile ? afficheTactile
                     : boucle == Boucle::Gyro  ? afficheGyro
                     : boucle == Boucle::Tuto1 ? afficheTuto1
                                               : afficheTuto2;
  if (suite) StartRoutine(Pas(boucle));
}

}  // namespace game
