// The court viewer: any mode's court built by its real builder, for looking
// at the courts. It is not one of the game's scenes. Keys: M the mode, D the
// decor choice, L the level, G the gravel, C a sample custom decor (each of
// the five border types, then a photo background); a drag or the arrows orbit
// the camera, the wheel or +/- zoom. The choices live in the viewer's own
// store, which is a throwaway data folder unless --data-dir names one.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

inline constexpr int kCourtViewerScene = 104;

struct CourtViewerChoice {
  int mode = 0;     // 0 solo, 1 tutorial, 2 training, 3 multiplayer
  int decor = 0;    // the player's decor choice, 0 to 4
  int level = 1;    // the stored solo level
  int grav = 3;     // the gravel setting
  int custom = -1;  // -1 none; 0 to 4 a sample custom decor of that border type; 5 with a photo
};

void RegisterCourtViewerScene(engine::Engine& engine);
// What the viewer shows next (written to the store the scene reads).
void SetCourtViewerChoice(engine::Engine& engine, const CourtViewerChoice& choice);
// The mode, the choices and the sun and ambient light the builder set.
std::string CourtViewerCaption(engine::Engine& engine);

}  // namespace app
